/*
 * Stores the three pictures of a push button; nothing here chooses which of them is shown.
 */
#include "toolkit/PictureButton.h"

namespace toolkit {

PictureButton::PictureButton(Form& form, std::string name) : CommandButton(form, std::move(name), ControlKind::PictureButton) {}

const Picture& PictureButton::picture() const { touch(); return picture_; }
void PictureButton::set_picture(Picture picture) { set_property(picture_, std::move(picture), Property::Picture); }
const Picture& PictureButton::down_picture() const { touch(); return down_picture_; }
void PictureButton::set_down_picture(Picture picture) { set_property(down_picture_, std::move(picture), Property::Picture); }
const Picture& PictureButton::disabled_picture() const { touch(); return disabled_picture_; }

void PictureButton::set_disabled_picture(Picture picture)
{
    // All three pictures are reported as Property::Picture, so the notice does not tell which one
    // changed.
    set_property(disabled_picture_, std::move(picture), Property::Picture);
}

} // namespace toolkit
