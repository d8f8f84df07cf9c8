#pragma once

#include "toolkit/Control.h"
#include "view/FontMap.h"

#include <FL/Enumerations.H>

#include <string>

namespace view {

// Text as the controls draw it: UTF-8, "&" underlines the next character ("&&" is one "&"), "@" is
// an ordinary character (FLTK's symbols are off), optional word wrap, an underlined font drawn with a
// line of its own.
struct TextStyle {
    FontChoice font;
    Fl_Color color = FL_BLACK;
    Fl_Align align = FL_ALIGN_LEFT | FL_ALIGN_TOP;
    bool wrap = false;
    bool mnemonics = true;
};

void draw_text(const std::string& text, int x, int y, int w, int h, const TextStyle& style);
// Text of a disabled control: grey with a white shadow, as the old system embossed it.
void draw_disabled_text(const std::string& text, int x, int y, int w, int h, TextStyle style);
// Width and height the text needs (with wrap, within `w`).
void measure_text(const std::string& text, int& w, int& h, const TextStyle& style);

// Horizontal alignment only; callers add the vertical part.
Fl_Align align_of(toolkit::Alignment alignment);

} // namespace view
