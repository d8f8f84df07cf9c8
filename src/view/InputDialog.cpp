/*
 * Lays out a prompt, two buttons and an answer field in a window as tall as the prompt needs, and
 * keeps the outcome. The buttons, the close box and the keys all end in press_ok or press_cancel,
 * which record the answer before they hide the window. Nothing here shows the window or waits for
 * it; answered() tells whether one of those two ways out was taken.
 */
#include "view/InputDialog.h"

#include "view/BoxText.h"
#include "view/ColorMap.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace view {

namespace {

constexpr int margin = 12;
constexpr int width = 360;
constexpr int button_w = 75, button_h = 23;
// 360 - 36 - 75 leaves 249 pixels; the three margins are at the left, between prompt and buttons,
// and at the right.
constexpr int prompt_w = width - 3 * margin - button_w;

} // namespace

InputDialog::InputDialog(const toolkit::InputBoxRequest& request) : Fl_Double_Window(width, 100), request_(request)
{
    copy_label(request_.title.c_str());
    prompt_w_ = prompt_w;
    measure_box_text(request_.prompt, prompt_w_, prompt_h_);
    // Drawing wraps at the full column width that went into the measurement, whatever the call
    // left in prompt_w_.
    prompt_w_ = prompt_w;
    // At least the two stacked buttons must fit: 2 * 23 + 6 = 52, so the lowest window is 12 + 52
    // + 12 + 22 + 12 = 110 pixels high.
    int top = std::max(prompt_h_, 2 * button_h + 6);
    int height = margin + top + margin + 22 + margin;
    size(width, height);
    position((Fl::w() - width) / 2, (Fl::h() - height) / 2);

    begin();
    auto* ok = new Fl_Button(width - margin - button_w, margin, button_w, button_h, "OK");
    ok->labelsize(box_text_size);
    ok->callback(ok_clicked, this);
    auto* cancel = new Fl_Button(width - margin - button_w, margin + button_h + 6, button_w, button_h, "Cancel");
    cancel->labelsize(box_text_size);
    cancel->callback(cancel_clicked, this);
    field_ = new Fl_Input(margin, height - margin - 22, width - 2 * margin, 22);
    field_->textsize(box_text_size);
    field_->value(request_.default_text.c_str());
    // With the cursor at the end and the mark at 0 the whole text is selected, so typing replaces
    // it.
    field_->position(static_cast<int>(request_.default_text.size()), 0);
    end();
    callback(cancel_clicked, this);
    field_->take_focus();
}

void InputDialog::set_text(const std::string& text) { field_->value(text.c_str()); }

void InputDialog::press_ok()
{
    answered_ = true;
    answer_ = field_->value() ? field_->value() : "";
    hide();
}

void InputDialog::press_cancel()
{
    answered_ = true;
    answer_.clear();
    hide();
}

void InputDialog::ok_clicked(Fl_Widget*, void* data) { static_cast<InputDialog*>(data)->press_ok(); }
void InputDialog::cancel_clicked(Fl_Widget*, void* data) { static_cast<InputDialog*>(data)->press_cancel(); }

int InputDialog::handle(int event)
{
    // FLTK passes a key on to the parents when the focused widget leaves it unused, and may then
    // offer it as a shortcut, hence both events.
    if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
        int key = Fl::event_key();
        if (key == FL_Enter || key == FL_KP_Enter) {
            press_ok();
            return 1;
        }
        if (key == FL_Escape) {
            press_cancel();
            return 1;
        }
    }
    return Fl_Double_Window::handle(event);
}

void InputDialog::draw()
{
    fl_color(shades::face());
    fl_rectf(0, 0, w(), h());
    // The height is the constructor's `top` again: 110 - 36 - 22 = 52.
    draw_box_text(request_.prompt, margin, margin, prompt_w_, h() - 3 * margin - 22,
                  FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP | FL_ALIGN_CLIP);
    draw_children();
}

} // namespace view
