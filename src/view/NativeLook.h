#pragma once

#include "toolkit/Control.h"
#include "view/ColorMap.h"
#include "view/FontMap.h"

namespace view {

// What a widget that FLTK draws itself (text box, list, drop-down list) mirrors of its control
// besides its content: the colours, the font, and whether it takes input, which it does only while
// the control and its containers are enabled.
template <class Widget>
void mirror_native_look(Widget& widget, const toolkit::Control& control, const FontChoice& font)
{
    widget.color(fl_color_of(control.back_color()));
    widget.textcolor(fl_color_of(control.fore_color()));
    widget.textfont(font.face);
    widget.textsize(font.size_px);
    if (control.enabled_in_containers())
        widget.activate();
    else
        widget.deactivate();
}

} // namespace view
