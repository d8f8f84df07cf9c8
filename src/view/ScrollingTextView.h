#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Editor.H>

#include <memory>
#include <string>

namespace toolkit {
class TextBox;
}

namespace view {

// A multi-line text box with a vertical scroll bar. It shares the contract of TextBoxView: the model
// does the editing, the widget shows the model's text (line breaks as LF) and caret, and what the model
// leaves to the widget (moving the caret, selecting with the mouse, Delete, copy and paste) the widget
// does and reports back. Its lines wrap at word boundaries (unless the box also has a horizontal bar);
// the bar and the wheel scroll them without moving the caret, the keys move the caret and the lines
// follow it. As on the old box the bar is always there, greyed while every line fits, and the lines
// always wrap short of it. An edit the model refuses (a locked box) is taken back from the widget.
class ScrollingTextView final : public Fl_Text_Editor, public ControlView {
public:
    ScrollingTextView(FormWindow& window, toolkit::Control& control);
    ~ScrollingTextView() override;

    Fl_Widget& widget() override { return *this; }
    void sync() override;
    bool wants_keyboard_focus() const override { return true; }
    void before_key() override;
    bool key_left_over(int fl_event) override;

    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;
    void draw() override;

    // What the box shows: its text as the widget holds it, the first line in view (from 1), how many
    // lines its text takes, and its vertical bar.
    std::string shown() const;
    int top_line() const { return mTopLineNum; }
    int line_count() const { return mNBufferLines; }
    bool wraps() const { return mContinuousWrap != 0; }
    Fl_Scrollbar& vertical_bar() const { return *mVScrollBar; }
    bool horizontal_bar_shown() const { return mHScrollBar->visible() != 0; }
    // The greyed bar shown in the working bar's place while every line fits.
    bool idle_bar_shown() const;

private:
    toolkit::TextBox& text_box() const;
    void mirror_text(const std::string& text);
    void report_selection();
    // Gives an edit the widget made to the model, and takes it back when the model keeps its own text.
    void take_widget_edit();
    bool on_scroll_bar() const;
    int handle_event(int event);
    static void bar_moved(Fl_Widget* bar, void* data);
    // While a selection drag past the box's edge scrolls it on a timer, the window goes on drawing whole.
    static void keep_drawing(void* data);
    static void buffer_changed(int pos, int inserted, int deleted, int restyled, const char* deleted_text,
                               void* data);

    Fl_Text_Buffer text_;
    bool mirroring_ = false;
    bool edited_ = false;
    std::unique_ptr<Fl_Scrollbar> idle_bar_;
    int wrap_ = -1;
    int wrap_margin_ = -1;
    bool idle_press_ = false;
    int font_face_ = -1;
    int font_size_ = -1;
};

} // namespace view
