// What the widgets make of the model on a real display (skipped without one): a multi-line text box
// breaks its lines at word boundaries within its width, as the old edit box did without a horizontal
// scroll bar, while a single-line box keeps its one line; a label's caption that our wider font would
// cut off, by the label or by the window's edge, is drawn smaller so that it fits; a multi-line box
// with a vertical scroll bar shows the bar when its wrapped lines do not fit, and the bar, the wheel and
// the keys scroll them, while the box keeps the model's text, caret and lock.

#include "toolkit/Application.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Form.h"
#include "toolkit/Frame.h"
#include "toolkit/Label.h"
#include "toolkit/OptionButton.h"
#include "toolkit/TextBox.h"
#include "view/CheckView.h"
#include "view/FormWindow.h"
#include "view/LabelView.h"
#include "view/Run.h"
#include "view/TextBoxView.h"
#include "view/View.h"

#include <gtest/gtest.h>

// After the toolkit's names: FLTK's text widgets bring X11's macros.
#include "view/ScrollingTextView.h"

#include <FL/Fl.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>

#include <sstream>

#include "support/PrivateDisplay.h"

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
    if (!support::private_display())
        GTEST_SKIP() << "no Xvfb to show real windows on";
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
    if (!support::private_display())
        GTEST_SKIP() << "no Xvfb to show real windows on";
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

// Topic buttons as a help window lays them out, one caption longer than its button, and check boxes.
class CheckForm final : public toolkit::Form {
public:
    explicit CheckForm(toolkit::Application& app) : toolkit::Form(app, "Checks")
    {
        set_caption("Checks");
        set_width(7000);
        set_height(3000);
        Short.set_caption("How to combine patchsets");
        Short.move(120, 120, 3015, 345);
        Long.set_caption("How to add patchset description and more");
        Long.move(120, 495, 3015, 345);
        Tick.set_caption("Enable the effects of every layer here");
        Tick.move(120, 870, 2000, 345);
        Face.set_caption("Caption far too long");
        Face.set_style(toolkit::ButtonStyle::Graphical);
        Face.move(3500, 120, 1200, 480);
        end_design();
    }

    toolkit::OptionButton Short{*this, "Short"};
    toolkit::OptionButton Long{*this, "Long"};
    toolkit::CheckBox Tick{*this, "Tick"};
    toolkit::CheckBox Face{*this, "Face"};
};

TEST(CheckFit, ACaptionWiderThanItsOptionButtonOrCheckBoxIsDrawnSmallerToFit)
{
    if (!support::private_display())
        GTEST_SKIP() << "no Xvfb to show real windows on";
    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    CheckForm form(app);
    view::View view{app};
    view.attach();
    form.show();
    view::FormWindow* window = view.window_of(form);
    ASSERT_NE(window, nullptr);
    auto check = [&](toolkit::Control& c) { return dynamic_cast<view::CheckView*>(window->view_of(&c)); };
    const int own_size = view::font_of(form.Short.font(), view::Scale(15)).size_px;

    view::CheckView* roomy = check(form.Short);
    ASSERT_NE(roomy, nullptr);
    EXPECT_EQ(roomy->caption_style().font.size_px, own_size);

    struct Case {
        const char* what;
        toolkit::Control& control;
        const char* caption;
    } cases[] = {
        {"option button", form.Long, "How to add patchset description and more"},
        {"check box", form.Tick, "Enable the effects of every layer here"},
        {"graphical check box", form.Face, "Caption far too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view::CheckView* v = check(c.control);
        ASSERT_NE(v, nullptr);
        view::TextStyle style = v->caption_style();
        view::CheckView::Area area = v->caption_area();
        int own_w = area.w, own_h = 0;
        view::TextStyle own = style;
        own.font.size_px = own_size;
        view::measure_text(c.caption, own_w, own_h, own);
        ASSERT_TRUE(own_w > area.w || own_h > area.h) << "fits at its own size";
        EXPECT_LT(style.font.size_px, own_size);
        int w = area.w, h = 0;
        view::measure_text(c.caption, w, h, style);
        EXPECT_LE(w, area.w);
        EXPECT_LE(h, area.h);
    }
    form.hide();
}

// A help window's topic box beside a Notepad-like editing box, both with a vertical bar, and a plain
// multi-line box without one.
class ScrollForm final : public toolkit::Form {
public:
    explicit ScrollForm(toolkit::Application& app) : toolkit::Form(app, "Scroll")
    {
        set_caption("Scroll");
        set_width(7000);
        set_height(3000);
        Topic.move(120, 120, 3000, 1500);
        Topic.set_multiline(true);
        Topic.set_scroll_bars(toolkit::ScrollBars::Vertical);
        Topic.set_locked(true);
        Topic.set_text(long_text());
        Editor.move(3240, 120, 3000, 1500);
        Editor.set_multiline(true);
        Editor.set_scroll_bars(toolkit::ScrollBars::Vertical);
        Editor.set_text("short\r\ntext");
        Plain.move(120, 1800, 3000, 900);
        Plain.set_multiline(true);
        Plain.set_text(long_text());
        Editor.on_change = [this] { ++editor_changes; };
        end_design();
    }

    static std::string long_text()
    {
        std::string text = "     A heading\r\n \r\n";
        for (int i = 1; i <= 40; ++i)
            text += "Sentence " + std::to_string(i) + " of a body that wraps at its blanks. ";
        return text + "\r\nThe last line";
    }

    toolkit::TextBox Topic{*this, "Topic"};
    toolkit::TextBox Editor{*this, "Editor"};
    toolkit::TextBox Plain{*this, "Plain"};
    int editor_changes = 0;
};

struct ScrollingTextBox : ::testing::Test {
    toolkit::Application app{"Bankwright", toolkit::ClockKind::Virtual};
    std::unique_ptr<ScrollForm> form;
    std::unique_ptr<view::View> view;
    view::FormWindow* window = nullptr;

    void SetUp() override
    {
        if (!support::private_display())
            GTEST_SKIP() << "no Xvfb to show real windows on";
        form = std::make_unique<ScrollForm>(app);
        view = std::make_unique<view::View>(app);
        view->attach();
        form->show();
        window = view->window_of(*form);
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override
    {
        if (form)
            form->hide();
    }

    view::ScrollingTextView* scrolling(toolkit::TextBox& box)
    {
        return dynamic_cast<view::ScrollingTextView*>(window->view_of(&box));
    }

    // A key as the window system delivers it to the focused box.
    void press(view::ScrollingTextView& box, int key, int state = 0)
    {
        static char nothing[] = "";
        Fl::e_keysym = key;
        Fl::e_state = state;
        Fl::e_text = nothing;
        Fl::e_length = 0;
        box.handle(FL_KEYBOARD);
    }
};

TEST_F(ScrollingTextBox, ABoxWithAVerticalBarShowsItWhenItsWrappedLinesDoNotFit)
{
    view::ScrollingTextView* topic = scrolling(form->Topic);
    view::ScrollingTextView* editor = scrolling(form->Editor);
    ASSERT_TRUE(topic && editor);
    // Without the bar a multi-line box stays the plain widget.
    EXPECT_EQ(scrolling(form->Plain), nullptr);
    EXPECT_NE(dynamic_cast<view::TextBoxView*>(window->view_of(&form->Plain)), nullptr);

    EXPECT_TRUE(topic->wraps());
    EXPECT_EQ(topic->shown(), view::TextBoxView::shown_text(ScrollForm::long_text()));
    EXPECT_GT(topic->line_count(), 20);
    EXPECT_TRUE(topic->vertical_bar().visible());
    // The thumb is as long as the part of the lines in view.
    EXPECT_LT(topic->vertical_bar().slider_size(), 0.5f);
    EXPECT_EQ(topic->top_line(), 1);
    EXPECT_FALSE(topic->idle_bar_shown());
    EXPECT_FALSE(topic->horizontal_bar_shown());
    // Text that fits shows the bar greyed, as the old box did.
    EXPECT_EQ(editor->shown(), "short\ntext");
    EXPECT_FALSE(editor->vertical_bar().visible());
    EXPECT_TRUE(editor->idle_bar_shown());

    // Font and colours as the plain box has them.
    auto* plain = dynamic_cast<view::TextBoxView*>(window->view_of(&form->Plain));
    EXPECT_EQ(topic->textfont(), plain->textfont());
    EXPECT_EQ(topic->textsize(), plain->textsize());
    EXPECT_EQ(topic->textcolor(), plain->textcolor());
    EXPECT_EQ(topic->color(), plain->color());
}

TEST_F(ScrollingTextBox, LinesWrapAlikeWithTheGreyedBarAndTheWorkingOneAndTheGreyedOneTakesNoClick)
{
    view::ScrollingTextView* editor = scrolling(form->Editor);
    ASSERT_NE(editor, nullptr);
    // A line a little wider than the room left of the bar, but narrower than the whole box.
    fl_font(editor->textfont(), editor->textsize());
    const int room = editor->w() - Fl::box_dw(editor->box()) - editor->scrollbar_width() - 6;
    std::string paragraph = "a";
    while (fl_width(paragraph.c_str()) <= room)
        paragraph += " a";
    ASSERT_LT(fl_width(paragraph.c_str()), room + editor->scrollbar_width() - 2);
    form->Editor.set_text(paragraph);
    ASSERT_TRUE(editor->idle_bar_shown());
    // Where the paragraph's last line begins tells how it wrapped: short of the greyed bar.
    const int last = static_cast<int>(paragraph.size()) - 1;
    const int idle_last_line = editor->line_start(last);
    EXPECT_GT(idle_last_line, 0);
    std::string longer = paragraph;
    for (int i = 0; i < 30; ++i)
        longer += "\r\nmore";
    form->Editor.set_text(longer);
    ASSERT_TRUE(editor->vertical_bar().visible());
    EXPECT_EQ(editor->line_start(last), idle_last_line);

    form->Editor.set_text("short");
    ASSERT_TRUE(editor->idle_bar_shown());
    Fl::e_x = editor->x() + editor->w() - 4;
    Fl::e_y = editor->y() + editor->h() / 2;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::e_clicks = 0;
    EXPECT_EQ(editor->handle(FL_PUSH), 1);
    Fl::e_state = 0;
    editor->handle(FL_RELEASE);
    EXPECT_EQ(editor->insert_position(), 0);
    EXPECT_EQ(form->Editor.sel_start(), 0);
}

TEST_F(ScrollingTextBox, TheBarAndTheWheelScrollTheLinesAndLeaveTheCaret)
{
    view::ScrollingTextView* topic = scrolling(form->Topic);
    ASSERT_NE(topic, nullptr);
    for (int i = 0; i < 50 && window->damage(); ++i)
        Fl::check();
    ASSERT_EQ(window->damage(), 0);
    topic->vertical_bar().value(6);
    topic->vertical_bar().do_callback();
    EXPECT_EQ(topic->top_line(), 6);
    // The window draws whole, or the moved lines would be drawn over a blank window.
    EXPECT_TRUE(window->damage() & FL_DAMAGE_ALL);

    Fl::e_x = topic->x() + topic->w() / 3;
    Fl::e_y = topic->y() + topic->h() / 2;
    Fl::e_dx = 0;
    Fl::e_dy = 2;
    EXPECT_EQ(topic->handle(FL_MOUSEWHEEL), 1);
    EXPECT_GT(topic->top_line(), 6);
    EXPECT_EQ(topic->insert_position(), 0);
    EXPECT_EQ(form->Topic.sel_start(), 0);
}

TEST_F(ScrollingTextBox, KeysMoveTheCaretAndTheLinesFollowItWhileALockedBoxKeepsItsText)
{
    view::ScrollingTextView* topic = scrolling(form->Topic);
    ASSERT_NE(topic, nullptr);
    form->Topic.set_focus();
    press(*topic, FL_End, FL_CTRL);
    const std::string text = ScrollForm::long_text();
    EXPECT_EQ(form->Topic.sel_start(), static_cast<int>(text.size()));
    EXPECT_GT(topic->top_line(), 10);

    // Delete and Backspace change nothing in a locked box, in the model or on screen.
    press(*topic, FL_Home, FL_CTRL);
    EXPECT_EQ(topic->top_line(), 1);
    press(*topic, FL_Delete);
    EXPECT_EQ(form->Topic.text(), text);
    EXPECT_EQ(topic->shown(), view::TextBoxView::shown_text(text));
}

TEST_F(ScrollingTextBox, TheUsersEditsReachTheModelAndTheModelsTextComesBackWithoutEcho)
{
    view::ScrollingTextView* editor = scrolling(form->Editor);
    ASSERT_NE(editor, nullptr);
    form->Editor.set_focus();
    press(*editor, FL_Delete);
    EXPECT_EQ(form->Editor.text(), "hort\r\ntext");
    EXPECT_EQ(form->editor_changes, 1);

    // Text typed through the model (its key events), at the caret.
    form->Editor.set_sel_start(4);
    EXPECT_TRUE(form->Editor.user_type("s"));
    EXPECT_EQ(form->Editor.text(), "horts\r\ntext");
    EXPECT_EQ(editor->shown(), "horts\ntext");
    EXPECT_EQ(editor->insert_position(), 5);

    // The model's own text and selection, shown without coming back as an edit.
    form->editor_changes = 0;
    form->Editor.set_text(ScrollForm::long_text());
    EXPECT_EQ(form->editor_changes, 1);
    EXPECT_EQ(editor->shown(), view::TextBoxView::shown_text(ScrollForm::long_text()));
    EXPECT_TRUE(editor->vertical_bar().visible());
    form->Editor.set_sel_start(static_cast<int>(ScrollForm::long_text().size()) - 4);
    form->Editor.set_sel_length(4);
    int from = 0, to = 0;
    ASSERT_TRUE(editor->buffer()->selection_position(&from, &to));
    EXPECT_EQ(editor->buffer()->selection_text(), std::string("line"));
    EXPECT_GT(editor->top_line(), 10); // scrolled to the selection
    EXPECT_EQ(form->editor_changes, 1);
}

} // namespace

namespace {

// The compile window's settings: two boxes in a frame that is off until a configuration is read.
class FramedForm final : public toolkit::Form {
public:
    explicit FramedForm(toolkit::Application& app) : toolkit::Form(app, "Framed")
    {
        set_caption("Framed");
        move(0, 0, 4000, 3000);
        Frame4.move(120, 120, 3000, 2000);
        Frame4.set_enabled(false);
        Inner.move(120, 1000, 1000, 500);
        Inner.set_container(&Frame4);
        Text1.move(120, 300, 1500, 285);
        Text1.set_container(&Inner);
        Outside.move(120, 2400, 1500, 285);
        end_design();
    }

    toolkit::Frame Frame4{*this, "Frame4"};
    toolkit::Frame Inner{*this, "Inner"};
    toolkit::TextBox Text1{*this, "Text1"};
    toolkit::TextBox Outside{*this, "Outside"};
};

} // namespace

TEST(ContainerEnabled, WhatAFrameHoldsTakesInputOnceTheFrameIsEnabled)
{
    if (!support::private_display())
        GTEST_SKIP() << "no Xvfb to show real windows on";
    toolkit::Application app{"Bankwright", toolkit::ClockKind::Virtual};
    FramedForm form(app);
    view::View view{app};
    view.attach();
    form.show();
    view::FormWindow* window = view.window_of(form);
    ASSERT_NE(window, nullptr);
    Fl_Widget& inner_box = window->view_of(&form.Text1)->widget();
    Fl_Widget& outside_box = window->view_of(&form.Outside)->widget();
    EXPECT_FALSE(inner_box.active());

    form.Frame4.set_enabled(true);
    EXPECT_TRUE(inner_box.active());
    EXPECT_TRUE(outside_box.active());

    form.Inner.set_enabled(false);
    EXPECT_FALSE(inner_box.active());
    form.Inner.set_enabled(true);
    form.Frame4.set_enabled(false);
    EXPECT_FALSE(inner_box.active());
    EXPECT_TRUE(outside_box.active());
    view.detach();
}
