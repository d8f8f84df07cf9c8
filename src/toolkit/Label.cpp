/*
 * Stores a label's text and layout settings; getters touch the form first, so reading one can load
 * it, and setters announce changes through set_property.
 */
#include "toolkit/Label.h"

namespace toolkit {

Label::Label(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Label)
{
    init_appearance(colors::button_text, colors::button_face, BackStyle::Opaque, BorderStyle::None);
}

const std::string& Label::caption() const { touch(); return caption_; }
void Label::set_caption(std::string caption) { set_property(caption_, std::move(caption), Property::Caption); }
Alignment Label::alignment() const { touch(); return alignment_; }
void Label::set_alignment(Alignment alignment) { set_property(alignment_, alignment, Property::Alignment); }
bool Label::autosize() const { touch(); return autosize_; }
// Announced as Geometry, while word wrap below goes out as Style, so a listener must watch for
// both.
void Label::set_autosize(bool on) { set_property(autosize_, on, Property::Geometry); }
bool Label::word_wrap() const { touch(); return word_wrap_; }
void Label::set_word_wrap(bool on) { set_property(word_wrap_, on, Property::Style); }

} // namespace toolkit
