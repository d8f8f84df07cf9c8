/*
 * Draws a progress bar by turning the model's value into a pixel width and clipping a row of
 * fixed-width blocks to it.
 */
#include "view/ProgressBarView.h"

#include "toolkit/Application.h"
#include "toolkit/ProgressBar.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

namespace view {

ProgressBarView::ProgressBarView(FormWindow& window, toolkit::Control& control) : WidgetView(window, control) {}

int ProgressBarView::filled(float value, float min, float max, int width)
{
    // Written as a negation so that NaN limits are refused along with empty and reversed ranges.
    if (!(max > min) || width <= 0)
        return 0;
    double t = std::clamp(static_cast<double>(value - min) / static_cast<double>(max - min), 0.0, 1.0);
    return static_cast<int>(std::lround(t * width));
}

void ProgressBarView::draw()
{
    toolkit::PeekScope peek(app());
    const auto& bar = static_cast<const toolkit::ProgressBar&>(control());
    fl_color(shades::face());
    fl_rectf(x(), y(), w(), h());
    bevel::thin_sunken(x(), y(), w(), h());
    int ix = x() + 2, iy = y() + 2, iw = w() - 4, ih = h() - 4;
    if (iw <= 0 || ih <= 0)
        return;
    int fill = filled(bar.value(), bar.min(), bar.max(), iw);
    int block = std::max(3, ih * 2 / 3), gap = 2;
    fl_color(fl_color_of(toolkit::colors::highlight));
    // The clip cuts the last block at the exact fill. With ih = 12, blocks are 8 wide and start
    // every 10 pixels, so a fill of 45 shows four whole blocks and 5 pixels of a fifth.
    fl_push_clip(ix, iy, fill, ih);
    for (int bx = ix; bx < ix + fill; bx += block + gap)
        fl_rectf(bx, iy, block, ih);
    fl_pop_clip();
}

} // namespace view
