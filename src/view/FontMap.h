#pragma once

#include "toolkit/Font.h"

#include <FL/Enumerations.H>

namespace view {

class Scale;

// A model font as FLTK draws it: one of FLTK's faces chosen from the name, bold and italic folded in,
// the size in pixels at the program's font size. FLTK has no underlined faces; callers draw the line.
struct FontChoice {
    Fl_Font face = FL_HELVETICA;
    int size_px = 11;
    bool underline = false;

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

FontChoice font_of(const toolkit::Font& font, const Scale& scale);

// Sets the current drawing font.
void set_draw_font(const FontChoice& font);

} // namespace view
