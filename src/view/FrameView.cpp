/*
 * Paints a titled box: the background, an etched border lowered by half the caption's height so
 * that the text straddles its top edge, and then the children over both.
 */
#include "view/FrameView.h"

#include "toolkit/Application.h"
#include "toolkit/Frame.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/TextDraw.h"

#include <FL/fl_draw.H>

namespace view {

FrameView::FrameView(FormWindow& window, toolkit::Control& control) : ContainerView(window, control) {}

void FrameView::draw()
{
    toolkit::PeekScope peek(app());
    const auto& frame = static_cast<const toolkit::Frame&>(control());
    fl_push_clip(x(), y(), w(), h());
    fl_color(fl_color_of(frame.back_color()));
    fl_rectf(x(), y(), w(), h());
    TextStyle style;
    style.font = font();
    style.color = fl_color_of(frame.fore_color());
    int th = fl_height(style.font.face, style.font.size_px);
    // A text height of 16 starts the border 8 pixels down and makes it 8 shorter, so its bottom
    // edge stays in place.
    bevel::etched(x(), y() + th / 2, w(), h() - th / 2);
    if (!frame.caption().empty()) {
        int tw = 0, tth = 0;
        measure_text(frame.caption(), tw, tth, style);
        fl_color(fl_color_of(frame.back_color()));
        // Painting the back colour here breaks the etched line, 2 pixels beyond the text on either
        // side.
        fl_rectf(x() + 6, y(), tw + 4, th);
        draw_caption(frame.caption(), x() + 8, y(), tw + 2, th, style);
    }
    draw_children();
    fl_pop_clip();
}

} // namespace view
