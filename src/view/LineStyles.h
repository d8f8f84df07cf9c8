#pragma once

#include "toolkit/Shape.h"

namespace view {

// FLTK's line style (for fl_line_style) for a model line style and width; -1 for a transparent line.
int fl_line_style_of(toolkit::LineStyle style, int width);

} // namespace view
