/*
 * Converts colours between the toolkit model and FLTK. A model colour is first resolved to RGB and
 * then packed, and the shades take the same path on each call, with nothing cached here.
 */
#include "view/ColorMap.h"

#include <FL/Fl.H>

namespace view {

using toolkit::Color;
using toolkit::ColorResolver;
using toolkit::SystemColor;

Fl_Color fl_color_of(toolkit::Rgb rgb) { return fl_rgb_color(rgb.r, rgb.g, rgb.b); }

Fl_Color fl_color_of(Color color) { return fl_color_of(ColorResolver::resolve(color)); }

toolkit::Rgb rgb_of(Fl_Color color)
{
    unsigned char r = 0, g = 0, b = 0;
    // Accepts packed RGB values as well as indexes into FLTK's colour map, so constants such as
    // FL_WHITE convert too.
    Fl::get_color(color, r, g, b);
    return {r, g, b};
}

namespace shades {
Fl_Color face() { return fl_color_of(Color::system(SystemColor::ButtonFace)); }
Fl_Color shadow() { return fl_color_of(Color::system(SystemColor::ButtonShadow)); }
Fl_Color highlight() { return fl_color_of(Color::system(SystemColor::ButtonHighlight)); }
Fl_Color dark_shadow() { return fl_color_of(Color::system(SystemColor::DarkShadow3D)); }
Fl_Color light() { return fl_color_of(Color::system(SystemColor::Light3D)); }
} // namespace shades

} // namespace view
