/*
 * Gives a picture box its default look and stores its picture and autosize flag.
 */
#include "toolkit/PictureBox.h"

namespace toolkit {

PictureBox::PictureBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::PictureBox)
{
    init_appearance(colors::button_text, colors::button_face, BackStyle::Opaque, BorderStyle::FixedSingle);
}

const Picture& PictureBox::picture() const { touch(); return picture_; }
void PictureBox::set_picture(Picture picture) { set_property(picture_, std::move(picture), Property::Picture); }
bool PictureBox::autosize() const { touch(); return autosize_; }
// Reported as Geometry because the flag concerns the size, though no size is changed here.
void PictureBox::set_autosize(bool on) { set_property(autosize_, on, Property::Geometry); }

} // namespace toolkit
