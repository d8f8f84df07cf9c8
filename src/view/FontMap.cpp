/*
 * Maps a model font to one of FLTK's built-in faces by looking for words in its name, then adds
 * the style and the pixel size. An unknown name falls back to Helvetica.
 */
#include "view/FontMap.h"

#include "view/Scale.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cctype>
#include <string>

namespace view {

namespace {

std::string lower(std::string s)
{
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

Fl_Font base_face(const std::string& name)
{
    std::string n = lower(name);
    // The order of the tests matters: a name with both "sans" and "mono" is fixed-width, and one
    // with both "sans" and "serif" must not reach the Times test.
    if (has(n, "courier") || has(n, "fixedsys") || has(n, "terminal") || has(n, "console") || has(n, "mono"))
        return FL_COURIER;
    if (has(n, "symbol") || has(n, "wingdings"))
        return FL_SYMBOL;
    if (has(n, "sans"))
        return FL_HELVETICA;
    if (has(n, "times") || has(n, "roman") || has(n, "serif") || has(n, "georgia"))
        return FL_TIMES;
    return FL_HELVETICA;
}

} // namespace

FontChoice font_of(const toolkit::Font& font, const Scale& scale)
{
    FontChoice choice;
    Fl_Font face = base_face(font.name);
    // The symbol face has no bold or italic variants.
    if (face != FL_SYMBOL) {
        // FLTK numbers each family as regular, bold, italic, bold italic, so adding FL_BOLD and
        // FL_ITALIC steps to the right face.
        if (font.bold)
            face += FL_BOLD;
        if (font.italic)
            face += FL_ITALIC;
    }
    choice.face = face;
    choice.size_px = scale.font_px(font.size_pt);
    choice.underline = font.underline;
    return choice;
}

void set_draw_font(const FontChoice& font) { fl_font(font.face, font.size_px); }

} // namespace view
