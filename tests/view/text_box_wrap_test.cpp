// A multi-line text box breaks its lines at word boundaries within its width, as the old edit box did
// without a horizontal scroll bar; a single-line box keeps its one line. Needs a display (skipped
// without one).

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/TextBox.h"
#include "view/FormWindow.h"
#include "view/Run.h"
#include "view/TextBoxView.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class TopicForm final : public toolkit::Form {
public:
    explicit TopicForm(toolkit::Application& app) : toolkit::Form(app, "Topics")
    {
        set_caption("Topics");
        set_width(4000);
        set_height(3000);
        Text1.move(120, 120, 3000, 1500);
        Text1.set_multiline(true);
        Text1.set_locked(true);
        Text1.set_text("    A heading\r\n \r\nA body far longer than the box is wide, which the box must break into "
                       "lines at its blanks.");
        Text2.move(120, 1800, 3000, 285);
        Text2.set_text("One line that is also longer than its box is wide, which scrolls sideways instead.");
    }

    toolkit::TextBox Text1{*this, "Text1"};
    toolkit::TextBox Text2{*this, "Text2"};
};

TEST(TextBoxWrap, AMultiLineBoxWrapsItsLinesAndASingleLineBoxDoesNot)
{
    std::ostringstream why;
    if (!view::open_display(why))
        GTEST_SKIP() << why.str();
    toolkit::Application app{"Bankwright", toolkit::ClockKind::Virtual};
    TopicForm form(app);
    view::View view{app};
    view.attach();
    form.show();

    view::FormWindow* window = view.window_of(form);
    ASSERT_NE(window, nullptr);
    auto* topic = dynamic_cast<view::TextBoxView*>(window->view_of(&form.Text1));
    auto* line = dynamic_cast<view::TextBoxView*>(window->view_of(&form.Text2));
    ASSERT_NE(topic, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(topic->wrap());
    EXPECT_EQ(topic->input_type(), FL_MULTILINE_INPUT);
    EXPECT_FALSE(line->wrap());
    EXPECT_EQ(line->input_type(), FL_NORMAL_INPUT);

    // The widget follows the model when a box becomes multi-line.
    form.Text2.set_multiline(true);
    EXPECT_TRUE(line->wrap());
    form.hide();
}

} // namespace
