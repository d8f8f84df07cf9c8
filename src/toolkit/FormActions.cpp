#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Control.h"
#include "toolkit/Letters.h"
#include "toolkit/TextBox.h"

namespace toolkit {

// The user's actions on a form: what the view and the scripted user call.

bool Form::accepts_input() const
{
    if (!is_loaded() || !visible_ || !enabled_ || app_.ended())
        return false;
    Form* modal = app_.modal_top_for(*this);
    return modal == nullptr || modal == this;
}

bool Form::takes_window_action() const { return accepts_input(); }

bool Form::user_event(const std::function<void()>& action)
{
    if (!accepts_input())
        return false;
    app_.dispatch(action);
    return true;
}

bool Form::user_click() { return user_event([this] { fire(on_click); }); }

bool Form::user_dbl_click()
{
    return user_event([this] {
        fire(on_click);
        fire(on_dbl_click);
    });
}

bool Form::user_mouse_move(MouseButton button, Shift shift, int x, int y)
{
    return user_event([&] { fire(on_mouse_move, button, shift, x, y); });
}

bool Form::user_minimise()
{
    if (!takes_window_action() || !min_button_ || border_ == FormBorder::None)
        return false;
    app_.dispatch([this] { set_window_state(WindowState::Minimized); });
    return true;
}

bool Form::user_restore()
{
    // No button or border is tested here, so a form maximised from code can be restored even
    // without a maximise button.
    if (!takes_window_action() || window_state_ == WindowState::Normal)
        return false;
    app_.dispatch([this] { set_window_state(WindowState::Normal); });
    return true;
}

bool Form::user_maximise()
{
    if (!takes_window_action() || !max_button_ || border_ == FormBorder::None)
        return false;
    app_.dispatch([this] { set_window_state(WindowState::Maximized); });
    return true;
}

bool Form::user_close()
{
    if (!takes_window_action() || !control_box_ || border_ == FormBorder::None)
        return false;
    // True means only that the request was made: a handler may still cancel it and leave the form
    // loaded.
    app_.dispatch([this] { unload_asked(UnloadMode::CloseBox); });
    return true;
}

bool Form::user_move(int left, int top)
{
    if (!takes_window_action() || !moveable_)
        return false;
    app_.dispatch([&] {
        set_left(left);
        set_top(top);
    });
    return true;
}

bool Form::user_activate()
{
    if (!is_loaded() || !visible_ || app_.ended())
        return false;
    Form* modal = app_.modal_top_for(*this);
    if (modal != nullptr && modal != this)
        return false;
    app_.dispatch([this] {
        bool was_active = app_.active_form() == this;
        app_.set_active_form(this);
        if (!was_active)
            fire(on_activate);
    });
    return true;
}

bool Form::user_key_down(int key_code, Shift shift)
{
    return user_event([&] { key_down_action(key_code, shift); });
}

bool Form::user_key_press(int key_ascii)
{
    return user_event([&] { key_press_action(key_ascii); });
}

void Form::key_down_action(int key_code, Shift shift)
{
    // A copy that the preview handler may rewrite; everything below uses the new value, so a key
    // changed to Tab moves the focus.
    int key = key_code;
    if (key_preview_) {
        fire(on_key_down, key, shift);
        if (key == 0)
            return;
    }
    if (key == keys::Tab) {
        if (Control* next = next_tab_stop(focused_, has(shift, Shift::Shift) ? -1 : +1))
            focus_control(next);
        // Tab ends here even when no control can take the focus, so the focused control never sees
        // it.
        return;
    }
    if (key == keys::Return || key == keys::Escape) {
        // In a multiline text box Return skips the default button and goes on to the control;
        // Escape still looks for a cancel button.
        bool multiline = focused_ && focused_->kind() == ControlKind::TextBox &&
                         static_cast<TextBox*>(focused_)->multiline();
        if (!(key == keys::Return && multiline)) {
            for (Control* control : controls_) {
                if (control->kind() != ControlKind::CommandButton && control->kind() != ControlKind::PictureButton)
                    continue;
                auto* button = static_cast<CommandButton*>(control);
                bool wanted = key == keys::Return ? button->is_default() : button->is_cancel();
                // The first match in creation order wins, and a hidden or disabled button is
                // passed over. With no match the key goes to the focused control.
                if (wanted && button->shown_on_screen() && button->enabled_in_containers()) {
                    button->click();
                    return;
                }
            }
        }
    }
    if (focused_)
        focused_->key_down_event(key, shift);
    // These keys also arrive as characters.
    if (key == keys::Return || key == keys::Escape || key == keys::Back)
        key_press_action(key);
}

void Form::key_press_action(int key_ascii)
{
    int key = key_ascii;
    if (key_preview_) {
        fire(on_key_press, key);
        if (key == 0)
            return;
    }
    if (focused_)
        focused_->key_press_event(key);
}

bool Form::user_type(std::string_view text)
{
    if (!accepts_input())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\t')
            user_key_down(keys::Tab);
        else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            user_key_down(keys::Return);
        } else if (c == '\x1b')
            user_key_down(keys::Escape);
        else if (c == '\b')
            user_key_down(keys::Back);
        else if (static_cast<unsigned char>(c) < 0x80)
            user_key_press(static_cast<unsigned char>(c));
        else {
            // A key press carries one byte; a letter beyond ASCII enters the focused box as text, whole.
            const std::size_t length = letters::offset_of(text.substr(i), 1);
            if (focused_ && focused_->kind() == ControlKind::TextBox)
                static_cast<TextBox*>(focused_)->user_paste(std::string(text.substr(i, length)));
            i += length - 1;
        }
    }
    return true;
}

} // namespace toolkit
