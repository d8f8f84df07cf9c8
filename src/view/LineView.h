#pragma once

#include "view/WidgetView.h"

namespace view {

// A line between its two end points, in its width, colour and style. Its widget covers the end points
// with room for the line's width.
class LineView final : public WidgetView {
public:
    LineView(FormWindow& window, toolkit::Control& control);

    bool windowless() const override { return true; }
    void place(int origin_x, int origin_y) override;

    void draw() override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0; // window pixels
};

} // namespace view
