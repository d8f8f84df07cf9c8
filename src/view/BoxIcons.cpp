/*
 * Paints the message box icons with FLTK drawing calls, every coordinate an offset from the given
 * corner. Fills come first and outlines or marks go over them, so the order of the calls matters.
 * Question and information share the balloon and differ in the letter put on it.
 */
#include "view/BoxIcons.h"

#include "view/MnemonicScope.h"

#include <FL/fl_draw.H>

namespace view {

namespace {

void balloon(int x, int y)
{
    fl_color(FL_WHITE);
    // The tail's upper corners lie inside the ellipse, so the two white fills join without a gap;
    // the two lines below edge only the tail's free sides.
    fl_pie(x + 1, y + 1, 29, 24, 0, 360);
    fl_polygon(x + 8, y + 20, x + 16, y + 22, x + 6, y + 30);
    fl_color(FL_BLACK);
    fl_arc(x + 1, y + 1, 29, 24, 0, 360);
    fl_line(x + 8, y + 22, x + 6, y + 30);
    fl_line(x + 6, y + 30, x + 14, y + 24);
}

void glyph(const char* text, int x, int y, int w, int h, Fl_Font font, int size, Fl_Color color)
{
    MnemonicScope plain(MnemonicScope::Ampersand::Plain);
    fl_font(font, size);
    fl_color(color);
    // The last argument turns off FLTK's "@" symbols, so the text is drawn literally.
    fl_draw(text, x, y, w, h, FL_ALIGN_CENTER, nullptr, 0);
}

} // namespace

void draw_box_icon(toolkit::MsgIcon icon, int x, int y)
{
    switch (icon) {
    default: // no icon
        return;
    case toolkit::MsgIcon::Critical:
        fl_color(fl_rgb_color(0xFF, 0x00, 0x00));
        fl_pie(x + 1, y + 1, 30, 30, 0, 360);
        fl_color(FL_BLACK);
        fl_arc(x + 1, y + 1, 30, 30, 0, 360);
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID | FL_CAP_ROUND, 4);
        fl_line(x + 10, y + 10, x + 22, y + 22);
        fl_line(x + 22, y + 10, x + 10, y + 22);
        // Back to the default line style, or whatever is drawn next would get the thick round
        // strokes too.
        fl_line_style(0);
        return;
    case toolkit::MsgIcon::Question:
        balloon(x, y);
        glyph("?", x + 1, y + 1, 29, 24, FL_HELVETICA_BOLD, 20, fl_rgb_color(0x00, 0x00, 0xFF));
        return;
    case toolkit::MsgIcon::Exclamation:
        fl_color(fl_rgb_color(0xFF, 0xFF, 0x00));
        fl_polygon(x + 16, y + 1, x + 31, y + 29, x + 1, y + 29);
        fl_color(FL_BLACK);
        fl_loop(x + 16, y + 1, x + 31, y + 29, x + 1, y + 29);
        // The mark's box starts 8 pixels down, which puts the mark in the wider lower part of the
        // triangle.
        glyph("!", x + 1, y + 8, 30, 22, FL_HELVETICA_BOLD, 20, FL_BLACK);
        return;
    case toolkit::MsgIcon::Information:
        balloon(x, y);
        glyph("i", x + 1, y + 1, 29, 24, FL_TIMES_BOLD, 22, fl_rgb_color(0x00, 0x00, 0xFF));
        return;
    }
}

} // namespace view
