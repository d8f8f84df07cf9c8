/*
 * Holds a check box's value and pictures, and picks the picture to show from them. Code changes
 * the value through set_value(), which raises on_click only on a real change; the user's click or
 * the space bar goes through click_action(), which raises it once after toggling. Getters call
 * touch() before they read a member.
 */
#include "toolkit/CheckBox.h"

#include "toolkit/Error.h"

namespace toolkit {

CheckBox::CheckBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::CheckBox) {}

int CheckBox::value() const { touch(); return value_; }

void CheckBox::set_value(int value, AllowCallback allow)
{
    touch();
    // Checked before anything is stored, so a bad value such as 3 leaves the box as it was.
    if (value < Unchecked || value > Grayed)
        throw Error(Error::InvalidPropertyValue, name() + ".Value");
    if (!set_property(value_, value, Property::Value))
        return;
    if (allow == AllowCallback::Yes)
        fire(on_click);
}

const std::string& CheckBox::caption() const { touch(); return caption_; }
void CheckBox::set_caption(std::string caption) { set_property(caption_, std::move(caption), Property::Caption); }
ButtonStyle CheckBox::style() const { touch(); return style_; }
void CheckBox::set_style(ButtonStyle style) { set_property(style_, style, Property::Style); }
const Picture& CheckBox::picture() const { touch(); return picture_; }
void CheckBox::set_picture(Picture picture) { set_property(picture_, std::move(picture), Property::Picture); }
const Picture& CheckBox::down_picture() const { touch(); return down_picture_; }
void CheckBox::set_down_picture(Picture picture) { set_property(down_picture_, std::move(picture), Property::Picture); }
const Picture& CheckBox::disabled_picture() const { touch(); return disabled_picture_; }

void CheckBox::set_disabled_picture(Picture picture)
{
    set_property(disabled_picture_, std::move(picture), Property::Picture);
}

// Disabled comes first, then ticked. A greyed box (2) shows the plain picture, as does a ticked
// one without a down picture.
const Picture& CheckBox::face() const
{
    touch();
    // A disabled box without a picture of its own keeps showing its face.
    if (!enabled_in_containers() && !disabled_picture_.empty())
        return disabled_picture_;
    if (value_ == Checked && !down_picture_.empty())
        return down_picture_;
    return picture_;
}

void CheckBox::click_action()
{
    // As Windows toggles a two-state box.
    set_value(value_ == Checked ? Unchecked : Checked, AllowCallback::No);
    fire(on_click);
}

void CheckBox::key_press_action(int key_ascii)
{
    if (key_ascii == keys::Space)
        click_action();
}

} // namespace toolkit
