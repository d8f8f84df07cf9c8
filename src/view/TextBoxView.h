#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Input.H>

#include <string>

namespace toolkit {
class TextBox;
}

namespace view {

// A text box. The model does the editing: keys go to the form, which types them into the box (or
// refuses them), and the widget shows the model's text and caret. What the model leaves to the
// widget (moving the caret, selecting with the mouse, Delete, copy and paste) the widget does and
// reports back: the caret and selection before each key, an edit as the whole new text, a paste as
// pasted text. The model keeps line breaks as CR LF; the widget shows them as LF.
class TextBoxView final : public Fl_Input, public ControlView {
public:
    TextBoxView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }
    void sync() override;
    bool wants_keyboard_focus() const override { return true; }
    void before_key() override;
    bool key_left_over(int fl_event) override;

    int handle(int event) override;

    // Positions between the model's text (CR LF) and the widget's (LF).
    static std::string shown_text(const std::string& model_text);
    static std::string model_text(const std::string& shown, bool multiline);
    static int shown_position(const std::string& model_text, int model_position);
    static int model_position(const std::string& model_text, int shown_position);

private:
    toolkit::TextBox& text_box() const;
    void report_selection();
};

} // namespace view
