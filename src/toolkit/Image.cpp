/*
 * Holds a picture and its stretch flag, passing each change on through set_property. It starts
 * transparent, without a border or tab stop.
 */
#include "toolkit/Image.h"

namespace toolkit {

Image::Image(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Image)
{
    init_appearance(colors::button_text, colors::button_face, BackStyle::Transparent, BorderStyle::None);
    init_tab_stop(false);
}

const Picture& Image::picture() const { touch(); return picture_; }
void Image::set_picture(Picture picture) { set_property(picture_, std::move(picture), Property::Picture); }
bool Image::stretch() const { touch(); return stretch_; }
// Announced as a Style change, separate from the Picture change above.
void Image::set_stretch(bool on) { set_property(stretch_, on, Property::Style); }

} // namespace toolkit
