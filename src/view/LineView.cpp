/*
 * Keeps a line's end points in window pixels and draws between them; place() computes them along
 * with the widget's box, so a line changed in the model is drawn in its new spot after place() has
 * run again.
 */
#include "view/LineView.h"

#include "toolkit/Application.h"
#include "toolkit/Line.h"
#include "view/ColorMap.h"
#include "view/LineStyles.h"

#include <FL/fl_draw.H>

#include <algorithm>

namespace view {

LineView::LineView(FormWindow& window, toolkit::Control& control)
    : WidgetView(window, control, Mouse::PassedBeneath)
{
}

void LineView::place(int origin_x, int origin_y)
{
    const auto& line = static_cast<const toolkit::Line&>(control());
    Scale s = scale();
    x1_ = origin_x + s.px(line.x1());
    y1_ = origin_y + s.px(line.y1());
    x2_ = origin_x + s.px(line.x2());
    y2_ = origin_y + s.px(line.y2());
    int pad = std::max(1, line.border_width());
    // The end points may come in either order. For x from 50 to 10 and width 3, left is 7 and the
    // box is 40 + 6 + 1 = 47 wide.
    int left = std::min(x1_, x2_) - pad, top = std::min(y1_, y2_) - pad;
    resize(left, top, std::abs(x2_ - x1_) + 2 * pad + 1, std::abs(y2_ - y1_) + 2 * pad + 1);
    if (line.visible())
        show();
    else
        hide();
}

void LineView::draw()
{
    toolkit::PeekScope peek(app());
    const auto& line = static_cast<const toolkit::Line&>(control());
    int width = std::max(1, line.border_width());
    int style = fl_line_style_of(line.line_style(), width);
    if (style < 0)
        return;
    fl_color(fl_color_of(line.border_color()));
    fl_line_style(style | FL_CAP_SQUARE, width);
    fl_line(x1_, y1_, x2_, y2_);
    // The line style is shared by all FLTK drawing, so without this reset it would carry over to
    // whatever is drawn next.
    fl_line_style(0);
}

} // namespace view
