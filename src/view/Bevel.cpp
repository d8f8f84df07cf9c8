/*
 * Draws 3-D edges as one or two nested frames, each one pixel wide. The named edges only pick the
 * colours and insets and leave the drawing to frame(); the dotted focus rectangle sets its own
 * pixels. Nothing here fills the inside, and the current FLTK colour is left changed.
 */
#include "view/Bevel.h"

#include "view/ColorMap.h"

#include <FL/fl_draw.H>

namespace view::bevel {

namespace {

// Top and left in `tl`, bottom and right in `br`, `inset` pixels in.
void frame(int x, int y, int w, int h, int inset, Fl_Color tl, Fl_Color br)
{
    // Both ends are inclusive: x = 0, w = 10 and inset 1 give columns 1 to 8. A rectangle too
    // small for its inset draws nothing.
    int x0 = x + inset, y0 = y + inset, x1 = x + w - 1 - inset, y1 = y + h - 1 - inset;
    if (x1 < x0 || y1 < y0)
        return;
    fl_color(tl);
    fl_xyline(x0, y0, x1);
    fl_yxline(x0, y0, y1);
    // Drawn second, so the top right and bottom left corner pixels take this colour.
    fl_color(br);
    fl_xyline(x0, y1, x1);
    fl_yxline(x1, y0, y1);
}

} // namespace

void raised(int x, int y, int w, int h)
{
    frame(x, y, w, h, 0, shades::highlight(), shades::dark_shadow());
    frame(x, y, w, h, 1, shades::light(), shades::shadow());
}

void pressed(int x, int y, int w, int h)
{
    frame(x, y, w, h, 0, shades::dark_shadow(), shades::dark_shadow());
    frame(x, y, w, h, 1, shades::shadow(), shades::shadow());
}

void sunken(int x, int y, int w, int h)
{
    frame(x, y, w, h, 0, shades::shadow(), shades::highlight());
    frame(x, y, w, h, 1, shades::dark_shadow(), shades::light());
}

void thin_sunken(int x, int y, int w, int h) { frame(x, y, w, h, 0, shades::shadow(), shades::highlight()); }

void etched(int x, int y, int w, int h)
{
    frame(x, y, w - 1, h - 1, 0, shades::shadow(), shades::shadow());
    // The same rectangle one pixel further right and down; drawn last, it covers the dark one
    // where they cross.
    frame(x + 1, y + 1, w - 1, h - 1, 0, shades::highlight(), shades::highlight());
}

void focus(int x, int y, int w, int h, Fl_Color color)
{
    fl_color(color);
    for (int i = x; i < x + w; i += 2) {
        fl_point(i, y);
        fl_point(i, y + h - 1);
    }
    for (int j = y; j < y + h; j += 2) {
        fl_point(x, j);
        fl_point(x + w - 1, j);
    }
}

} // namespace view::bevel
