/*
 * Stores the caption of a control that can hold others, and starts with its own tab stop off.
 */
#include "toolkit/Frame.h"

namespace toolkit {

Frame::Frame(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Frame)
{
    init_tab_stop(false);
}

const std::string& Frame::caption() const { touch(); return caption_; }
void Frame::set_caption(std::string caption) { set_property(caption_, std::move(caption), Property::Caption); }

} // namespace toolkit
