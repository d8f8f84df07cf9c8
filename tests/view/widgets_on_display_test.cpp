// What the widgets make of the model on a real display (skipped without one): a multi-line text box
// breaks its lines at word boundaries within its width, as the old edit box did without a horizontal
// scroll bar, while a single-line box keeps its one line; a label's caption that our wider font would
// cut off, by the label or by the window's edge, is drawn smaller so that it fits.

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/TextBox.h"
#include "view/FormWindow.h"
#include "view/LabelView.h"
#include "view/Run.h"
#include "view/TextBoxView.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <FL/fl_draw.H>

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

// A window like the start-up window: no title bar, a frame, and a label across its bottom edge.
class EdgeForm final : public toolkit::Form {
public:
    explicit EdgeForm(toolkit::Application& app) : toolkit::Form(app, "Edge")
    {
        set_caption("");
        set_control_box(false);
        set_border_style(toolkit::FormBorder::FixedSingle);
        set_width(7425);
        set_height(3120);
        Label4.set_caption("Windows 9x detected");
        Label4.set_alignment(toolkit::Alignment::Right);
        Label4.move(4920, 2880, 2415, 255);
        Label1.set_caption("Room enough");
        Label1.move(120, 120, 2415, 255);
        Label2.set_caption("A caption far wider than its narrow label");
        Label2.move(120, 600, 1200, 255);
    }

    toolkit::Label Label1{*this, "Label1"};
    toolkit::Label Label2{*this, "Label2"};
    toolkit::Label Label4{*this, "Label4"};
};

TEST(LabelFit, ACaptionCutOffByItsLabelOrTheWindowsEdgeIsDrawnSmallerToFit)
{
    std::ostringstream why;
    if (!view::open_display(why))
        GTEST_SKIP() << why.str();
    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    EdgeForm form(app);
    view::View view{app};
    view.attach();
    form.show();
    view::FormWindow* window = view.window_of(form);
    ASSERT_NE(window, nullptr);
    auto label = [&](toolkit::Label& l) { return dynamic_cast<view::LabelView*>(window->view_of(&l)); };
    view::LabelView* roomy = label(form.Label1);
    view::LabelView* narrow = label(form.Label2);
    view::LabelView* edge = label(form.Label4);
    ASSERT_TRUE(roomy && narrow && edge);

    const int own_size = roomy->caption_style().font.size_px;
    auto line_height = [](const view::TextStyle& style) {
        return fl_height(style.font.face, style.font.size_px);
    };
    // The label's bottom lies past the window's client area; what shows of it is less than one line of
    // the label's own font.
    const int shown_h = edge->parent()->h() - edge->y();
    ASSERT_LT(shown_h, edge->h());
    view::TextStyle at_edge = edge->caption_style();
    EXPECT_LT(at_edge.font.size_px, own_size);
    EXPECT_LE(line_height(at_edge), shown_h);

    // A caption wider than its label shrinks; one that fits keeps the label's font.
    EXPECT_LT(narrow->caption_style().font.size_px, own_size);
    EXPECT_EQ(roomy->caption_style().font.size_px, view::font_of(form.Label1.font(), view::Scale(15)).size_px);
    form.hide();
}

} // namespace
