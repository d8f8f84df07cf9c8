#include "compiler/HelpWindow.h"

#include "toolkit/Error.h"

#include <algorithm>

namespace compiler {

namespace {

constexpr int option_height = 375;
constexpr int option_width = 3015;
constexpr int text_left = option_width + 240;
constexpr int text_width = 5535;

} // namespace

HelpWindow::HelpWindow(common::Context& context, std::string name, std::string caption, std::string first_text,
                       const std::vector<Topic>& topics)
    : toolkit::Form(context.app, std::move(name))
{
    set_caption(std::move(caption));
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::Manual);
    set_left(0);
    set_top(top_below_menu);

    const int rows = static_cast<int>(topics.size());
    const int text_height = std::max(rows * option_height, 2655);
    set_width(text_left + text_width + 240);
    set_height(text_height + 1200);

    Text1.set_multiline(true);
    Text1.set_scroll_bars(toolkit::ScrollBars::Vertical);
    Text1.set_locked(true);
    Text1.move(text_left, 120, text_width, text_height);
    Text1.set_text(std::move(first_text));

    for (int i = 0; i < rows; ++i) {
        const int number = i + 1;
        auto option = std::make_unique<toolkit::OptionButton>(*this, "Option" + std::to_string(number));
        option->set_caption(topics[static_cast<std::size_t>(i)].label);
        option->move(120, 120 + i * option_height, option_width, option_height - 30);
        option->on_click = [this, number] { Option_Click(number); };
        options_.push_back(std::move(option));

        auto text = std::make_unique<toolkit::TextBox>(*this, "Topic" + std::to_string(number));
        text->set_multiline(true);
        text->set_visible(false);
        text->set_text(topic_text(topics[static_cast<std::size_t>(i)]));
        topics_.push_back(std::move(text));
    }

    Command1.set_caption("Close");
    Command1.set_cancel(true);
    Command1.move(text_left + text_width - 1215, text_height + 240, 1215, 375);
    Command1.on_click = [this] { hide(); };
    end_design();
}

toolkit::OptionButton& HelpWindow::option(int number) const
{
    // Numbers start at 1 and the vector at 0, so 0 is refused here before it could become index
    // -1.
    if (number < 1 || number > topic_count())
        throw toolkit::Error(toolkit::Error::InvalidArrayIndex, "help option");
    return *options_[static_cast<std::size_t>(number - 1)];
}

toolkit::TextBox& HelpWindow::topic(int number) const
{
    // topic_count() counts the options, which serves here too because the constructor adds one
    // text box for each option.
    if (number < 1 || number > topic_count())
        throw toolkit::Error(toolkit::Error::InvalidArrayIndex, "help topic");
    return *topics_[static_cast<std::size_t>(number - 1)];
}

std::string HelpWindow::topic_text(const Topic& topic)
{
    // Starting from a std::string makes each + join text; two plain literals could not be added.
    return std::string("     ") + topic.heading + "\r\n \r\n" + topic.body;
}

void HelpWindow::Option_Click(int number) { Text1.set_text(topic(number).text()); }

} // namespace compiler
