/*
 * Push-button behaviour on top of Control. Property changes go through set_property(); click() and
 * the Space key raise on_click directly, while the user's mouse clicks come in through
 * click_action(). The default and cancel marks are exclusive within a form, so switching one on
 * walks the form's controls and switches it off on the other buttons.
 */
#include "toolkit/CommandButton.h"

#include "toolkit/Form.h"

namespace toolkit {

CommandButton::CommandButton(Form& form, std::string name) : CommandButton(form, std::move(name), ControlKind::CommandButton) {}

CommandButton::CommandButton(Form& form, std::string name, ControlKind kind) : Control(form, std::move(name), kind) {}

const std::string& CommandButton::caption() const { touch(); return caption_; }
void CommandButton::set_caption(std::string caption) { set_property(caption_, std::move(caption), Property::Caption); }
bool CommandButton::is_default() const { touch(); return default_; }
bool CommandButton::is_cancel() const { touch(); return cancel_; }

void CommandButton::set_default(bool on)
{
    if (!set_property(default_, on, Property::Style) || !on)
        return;
    // One default button per form.
    for (Control* control : form().controls()) {
        if (control == this)
            continue;
        // The cast needs both kinds to be CommandButton objects. The nested call passes false, so
        // it returns before this loop and goes no deeper.
        if (control->kind() == ControlKind::CommandButton || control->kind() == ControlKind::PictureButton)
            static_cast<CommandButton*>(control)->set_default(false);
    }
}

void CommandButton::set_cancel(bool on)
{
    if (!set_property(cancel_, on, Property::Style) || !on)
        return;
    for (Control* control : form().controls()) {
        if (control == this)
            continue;
        if (control->kind() == ControlKind::CommandButton || control->kind() == ControlKind::PictureButton)
            static_cast<CommandButton*>(control)->set_cancel(false);
    }
}

void CommandButton::click()
{
    touch();
    fire(on_click);
}

void CommandButton::key_down_action(int key_code, Shift)
{
    if (key_code == keys::Space)
        fire(on_click);
}

void CommandButton::dbl_click_action()
{
    // Control's version is replaced, so on_dbl_click is not raised here.
    click_action();
    click_action();
}

} // namespace toolkit
