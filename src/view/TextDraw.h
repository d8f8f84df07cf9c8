#pragma once

#include "toolkit/Control.h"
#include "view/FontMap.h"

#include <FL/Enumerations.H>

#include <functional>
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

// The old system's font was narrower than ours, so a text that fits its control there may not fit here.
// The style's font, made a pixel smaller at a time down to `min_px`, until the text fits w x h (wrapped
// as the style wraps); the style's own font when it fits already, the smallest when none does.
FontChoice fitted_font(const std::string& text, int w, int h, const TextStyle& style, int min_px = 8);
// The search behind it: the largest size from `size_px` down to `min_px` for which `fits` holds, or
// `min_px` (never more than `size_px`) when none does.
int fitted_size(int size_px, int min_px, const std::function<bool(int size_px)>& fits);

// Horizontal alignment only; callers add the vertical part.
Fl_Align align_of(toolkit::Alignment alignment);

} // namespace view
