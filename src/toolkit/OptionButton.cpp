/*
 * Turns the rest of a group off when one option goes on. set_value() does this by walking the
 * form's controls for those of the same kind and container. A user's click takes the same path
 * through click_action(), which raises the event itself.
 */
#include "toolkit/OptionButton.h"

#include "toolkit/Form.h"

namespace toolkit {

OptionButton::OptionButton(Form& form, std::string name) : Control(form, std::move(name), ControlKind::OptionButton) {}

bool OptionButton::value() const { touch(); return value_; }

void OptionButton::set_value(bool on, AllowCallback allow)
{
    if (!set_property(value_, on, Property::Value) || !on)
        return;
    for (Control* control : form().controls()) {
        // The kind test is also what makes the static_cast below valid.
        if (control == this || control->kind() != ControlKind::OptionButton || control->container() != container())
            continue;
        auto* other = static_cast<OptionButton*>(control);
        if (other->value_) {
            other->value_ = false;
            other->changed(Property::Value);
        }
    }
    // Fired last, so a handler that reads the group finds the other buttons already off.
    if (allow == AllowCallback::Yes)
        fire(on_click);
}

const std::string& OptionButton::caption() const { touch(); return caption_; }
void OptionButton::set_caption(std::string caption) { set_property(caption_, std::move(caption), Property::Caption); }
ButtonStyle OptionButton::style() const { touch(); return style_; }
void OptionButton::set_style(ButtonStyle style) { set_property(style_, style, Property::Style); }
const Picture& OptionButton::picture() const { touch(); return picture_; }
void OptionButton::set_picture(Picture picture) { set_property(picture_, std::move(picture), Property::Picture); }

void OptionButton::click_action()
{
    // The user's click on an option already on still raises the click.
    set_value(true, AllowCallback::No);
    // set_value() was told not to fire, so the click is raised here once whether or not the value
    // changed.
    fire(on_click);
}

} // namespace toolkit
