/*
 * Picks FLTK's dash pattern for a line, with width overriding style: Dash gives FL_DASH at width 1
 * but FL_SOLID at width 2.
 */
#include "view/LineStyles.h"

#include <FL/fl_draw.H>

namespace view {

int fl_line_style_of(toolkit::LineStyle style, int width)
{
    using toolkit::LineStyle;
    // The old system drew wide lines solid whatever their style.
    if (width > 1 && style != LineStyle::Transparent)
        return FL_SOLID;
    switch (style) {
    case LineStyle::Transparent: return -1;
    case LineStyle::Solid:
    case LineStyle::InsideSolid: return FL_SOLID;
    case LineStyle::Dash: return FL_DASH;
    case LineStyle::Dot: return FL_DOT;
    case LineStyle::DashDot: return FL_DASHDOT;
    case LineStyle::DashDotDot: return FL_DASHDOTDOT;
    }
    return FL_SOLID;
}

} // namespace view
