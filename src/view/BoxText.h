#pragma once

#include <FL/Enumerations.H>

#include <string>

namespace view {

// The text of message and input boxes: black, in the boxes' own font, "&" shown as itself.
inline constexpr Fl_Font box_text_font = FL_HELVETICA;
inline constexpr int box_text_size = 12;

// The text as FLTK draws it: CR LF and a lone CR break the line, as they do in a Windows box.
std::string box_lines(const std::string& text);

// The size of the text wrapped within `w` (0: unwrapped); `w` becomes the width it takes.
void measure_box_text(const std::string& text, int& w, int& h);
void draw_box_text(const std::string& text, int x, int y, int w, int h, Fl_Align align);

} // namespace view
