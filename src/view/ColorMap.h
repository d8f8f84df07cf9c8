#pragma once

#include "toolkit/Colors.h"

#include <FL/Enumerations.H>

namespace view {

// Model colours as FLTK colours: system colours resolve through the standard scheme first, so a
// label highlighted in the tooltip-text colour is drawn in that colour's RGB.
Fl_Color fl_color_of(toolkit::Color color);
Fl_Color fl_color_of(toolkit::Rgb rgb);
toolkit::Rgb rgb_of(Fl_Color color);

// Shades of the 3-D look, from the system colours.
namespace shades {
Fl_Color face();
Fl_Color shadow();
Fl_Color highlight();
Fl_Color dark_shadow();
Fl_Color light();
} // namespace shades

} // namespace view
