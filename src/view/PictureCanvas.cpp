/*
 * Maps design units to window pixels and draws simple shapes and text through that mapping. The
 * constructor fixes the origin and one scale per axis; x() and y() turn positions into pixels,
 * while w(), h() and size() turn lengths into pixels with a minimum. The drawing methods change
 * only FLTK's current colour, font and line style, not the canvas.
 */
#include "view/PictureCanvas.h"

#include "view/ColorMap.h"
#include "view/MnemonicScope.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

namespace view {

// A design of 56 units on 112 pixels gives a scale of 2. A design size of zero or less gives 1
// instead of a division by zero.
PictureCanvas::PictureCanvas(int x, int y, int w, int h, double design_w, double design_h)
    : x0_(x), y0_(y), w_(w), h_(h), sx_(design_w > 0 ? w / design_w : 1), sy_(design_h > 0 ? h / design_h : 1)
{
}

int PictureCanvas::x(double u) const { return x0_ + static_cast<int>(std::lround(u * sx_)); }
int PictureCanvas::y(double v) const { return y0_ + static_cast<int>(std::lround(v * sy_)); }
int PictureCanvas::w(double u) const { return std::max(1, static_cast<int>(std::lround(u * sx_))); }
int PictureCanvas::h(double v) const { return std::max(1, static_cast<int>(std::lround(v * sy_))); }
int PictureCanvas::size(double v) const { return std::max(6, static_cast<int>(std::lround(v * sy_))); }

void PictureCanvas::fill(Fl_Color color) const
{
    fl_color(color);
    fl_rectf(x0_, y0_, w_, h_);
}

void PictureCanvas::rect(double u, double v, double du, double dv, Fl_Color color) const
{
    fl_color(color);
    // The width is the difference of two rounded edges, so shapes that touch in design units touch
    // in pixels. At scale 1.5, a unit starting at 1 runs from pixel 2 to 3.
    fl_rectf(x(u), y(v), x(u + du) - x(u), y(v + dv) - y(v));
}

void PictureCanvas::frame(double u, double v, double du, double dv, Fl_Color color) const
{
    fl_color(color);
    fl_rect(x(u), y(v), std::max(1, x(u + du) - x(u)), std::max(1, y(v + dv) - y(v)));
}

void PictureCanvas::gradient(double u, double v, double du, double dv, Fl_Color top, Fl_Color bottom) const
{
    // fl_xyline includes both end pixels, hence the - 1; y_end is exclusive.
    int y_top = y(v), y_end = y(v + dv), left = x(u), right = x(u + du) - 1;
    int rows = std::max(1, y_end - y_top);
    for (int row = y_top; row < y_end; ++row) {
        fl_color(blend(top, bottom, static_cast<double>(row - y_top) / rows));
        fl_xyline(left, row, right);
    }
}

void PictureCanvas::disc(double cu, double cv, double r, Fl_Color color) const
{
    fl_color(color);
    // One diameter for both axes keeps the circle round when the picture is stretched unevenly;
    // the larger scale wins.
    int d = std::max(w(2 * r), h(2 * r));
    fl_pie(x(cu) - d / 2, y(cv) - d / 2, d, d, 0, 360);
}

void PictureCanvas::ring(double cu, double cv, double r, Fl_Color color) const
{
    fl_color(color);
    int d = std::max(w(2 * r), h(2 * r));
    fl_arc(x(cu) - d / 2, y(cv) - d / 2, d, d, 0, 360);
}

void PictureCanvas::line(double u0, double v0, double u1, double v1, Fl_Color color, int width) const
{
    fl_color(color);
    fl_line_style(FL_SOLID, width);
    fl_line(x(u0), y(v0), x(u1), y(v1));
    // FLTK keeps a line style until it is changed, so later lines would inherit this width.
    fl_line_style(0);
}

void PictureCanvas::triangle(double u0, double v0, double u1, double v1, double u2, double v2, Fl_Color color) const
{
    fl_color(color);
    fl_polygon(x(u0), y(v0), x(u1), y(v1), x(u2), y(v2));
}

void PictureCanvas::text(const std::string& s, double u, double v, double du, double dv, Fl_Font font,
                         double size_v, Fl_Color color, Fl_Align align, Fit fit) const
{
    MnemonicScope plain(MnemonicScope::Ampersand::Plain);
    int px = size(size_v);
    fl_font(font, px);
    if (fit == Fit::Shrink) {
        int room = x(u + du) - x(u);
        // fl_width measures in the current font, so each smaller size is set before measuring
        // again. At 6 pixels the loop gives up and the clip flag cuts off the rest.
        while (px > 6 && fl_width(s.c_str()) > room)
            fl_font(font, --px);
    }
    fl_color(color);
    fl_draw(s.c_str(), x(u), y(v), x(u + du) - x(u), y(v + dv) - y(v), align | FL_ALIGN_INSIDE | FL_ALIGN_CLIP,
            nullptr, 0);
}

Fl_Color blend(Fl_Color a, Fl_Color b, double t)
{
    auto ca = rgb_of(a), cb = rgb_of(b);
    t = std::clamp(t, 0.0, 1.0);
    // The channels are mixed as ints because q - p may be negative: 0x90 to 0x30 at t = 0.5 gives
    // 0x60.
    auto mix = [t](int p, int q) { return static_cast<unsigned char>(std::lround(p + (q - p) * t)); };
    return fl_rgb_color(mix(ca.r, cb.r), mix(ca.g, cb.g), mix(ca.b, cb.b));
}

} // namespace view
