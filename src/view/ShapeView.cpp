/*
 * Paints a geometric figure from the model's current properties. draw() fits the figure's box to
 * the control, then lays down up to three coats in order: opaque back colour, solid or hatched
 * fill, outline. figure() serves both the filled and the outlined coats, while hatch() draws past
 * its rectangle and relies on the clip its caller sets. FLTK's line style and clip stack are
 * global, so draw() resets the one and balances the other before it returns.
 */
#include "view/ShapeView.h"

#include "toolkit/Application.h"
#include "toolkit/Shape.h"
#include "view/ColorMap.h"
#include "view/LineStyles.h"

#include <FL/fl_draw.H>

#include <algorithm>

namespace view {

using toolkit::FillStyle;
using toolkit::ShapeKind;

namespace {

bool is_square(ShapeKind k) { return k == ShapeKind::Square || k == ShapeKind::Circle || k == ShapeKind::RoundedSquare; }
bool is_round(ShapeKind k) { return k == ShapeKind::Oval || k == ShapeKind::Circle; }
bool is_rounded(ShapeKind k) { return k == ShapeKind::RoundedRectangle || k == ShapeKind::RoundedSquare; }

void figure(ShapeKind kind, int x, int y, int w, int h, bool filled)
{
    if (is_round(kind)) {
        if (filled)
            fl_pie(x, y, w, h, 0, 360);
        else
            fl_arc(x, y, w, h, 0, 360);
        return;
    }
    if (is_rounded(kind)) {
        // The corner radius is a sixth of the shorter side, but at least 2: a 60 by 30 figure gets
        // 30 / 6 = 5.
        int r = std::max(2, std::min(w, h) / 6);
        if (filled) {
            // Two overlapping bars form a cross that leaves the four corner squares open; quarter
            // pies fill those. FLTK counts angles anticlockwise from three o'clock, so 90 to 180
            // is the top left corner.
            fl_rectf(x + r, y, w - 2 * r, h);
            fl_rectf(x, y + r, w, h - 2 * r);
            fl_pie(x, y, 2 * r, 2 * r, 90, 180);
            fl_pie(x + w - 2 * r, y, 2 * r, 2 * r, 0, 90);
            fl_pie(x, y + h - 2 * r, 2 * r, 2 * r, 180, 270);
            fl_pie(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 270, 360);
        } else {
            fl_xyline(x + r, y, x + w - r - 1);
            fl_xyline(x + r, y + h - 1, x + w - r - 1);
            fl_yxline(x, y + r, y + h - r - 1);
            fl_yxline(x + w - 1, y + r, y + h - r - 1);
            fl_arc(x, y, 2 * r, 2 * r, 90, 180);
            fl_arc(x + w - 2 * r, y, 2 * r, 2 * r, 0, 90);
            fl_arc(x, y + h - 2 * r, 2 * r, 2 * r, 180, 270);
            fl_arc(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 270, 360);
        }
        return;
    }
    if (filled)
        fl_rectf(x, y, w, h);
    else
        fl_rect(x, y, w, h);
}

// Hatch lines every 8 pixels over the rectangle (the figure's clip keeps them inside).
void hatch(FillStyle style, int x, int y, int w, int h)
{
    constexpr int step = 8;
    bool horizontal = style == FillStyle::HorizontalLine || style == FillStyle::Cross;
    bool vertical = style == FillStyle::VerticalLine || style == FillStyle::Cross;
    bool up = style == FillStyle::UpwardDiagonal || style == FillStyle::DiagonalCross;
    bool down = style == FillStyle::DownwardDiagonal || style == FillStyle::DiagonalCross;
    if (horizontal)
        for (int j = y + step / 2; j < y + h; j += step)
            fl_xyline(x, j, x + w - 1);
    if (vertical)
        for (int i = x + step / 2; i < x + w; i += step)
            fl_yxline(i, y, y + h - 1);
    // Starting at -h catches the diagonals that begin left of the rectangle and still cross it.
    // With w = 20 and h = 16, d runs through -16, -8, 0, 8 and 16.
    for (int d = -h; d < w; d += step) {
        if (down)
            fl_line(x + d, y, x + d + h, y + h);
        if (up)
            fl_line(x + d, y + h, x + d + h, y);
    }
}

} // namespace

// Passing the mouse beneath makes WidgetView refuse enter, move and push events, so a shape does
// not block what it covers.
ShapeView::ShapeView(FormWindow& window, toolkit::Control& control)
    : WidgetView(window, control, Mouse::PassedBeneath)
{
}

void ShapeView::draw()
{
    toolkit::PeekScope peek(app());
    const auto& shape = static_cast<const toolkit::Shape&>(control());
    ShapeKind kind = shape.shape();
    int fx = x(), fy = y(), fw = w(), fh = h();
    // Equal-sided kinds take the shorter side and are centred: in a 100 by 60 control the side is
    // 60 and fx moves right by 20.
    if (is_square(kind)) {
        int side = std::min(fw, fh);
        fx += (fw - side) / 2;
        fy += (fh - side) / 2;
        fw = fh = side;
    }
    // Leaving here, before the clip is pushed, keeps the clip stack balanced.
    if (fw <= 0 || fh <= 0)
        return;
    fl_push_clip(x(), y(), w(), h());
    if (shape.back_style() == toolkit::BackStyle::Opaque) {
        fl_color(fl_color_of(shape.back_color()));
        figure(kind, fx, fy, fw, fh, true);
    }
    FillStyle fill = shape.fill_style();
    if (fill == FillStyle::Solid) {
        fl_color(fl_color_of(shape.fill_color()));
        figure(kind, fx, fy, fw, fh, true);
    } else if (fill != FillStyle::Transparent) {
        fl_push_clip(fx, fy, fw, fh);
        fl_color(fl_color_of(shape.fill_color()));
        hatch(fill, fx, fy, fw, fh);
        fl_pop_clip();
    }
    // A negative style means no outline is drawn.
    int style = fl_line_style_of(shape.line_style(), shape.border_width());
    if (style >= 0) {
        int bw = std::max(1, shape.border_width());
        fl_color(fl_color_of(shape.border_color()));
        fl_line_style(style, bw);
        // A thick line straddles its path, so the path moves in by half the width: a border of 5
        // moves it in by 2 and shrinks the figure by 4 each way.
        int in = bw / 2;
        figure(kind, fx + in, fy + in, fw - 2 * in, fh - 2 * in, false);
        fl_line_style(0);
    }
    fl_pop_clip();
}

} // namespace view
