/*
 * Paints a picture box from back to front under one clip: background, picture, child controls,
 * border.
 */
#include "view/PictureBoxView.h"

#include "toolkit/Application.h"
#include "toolkit/PictureBox.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/Pictures.h"

#include <FL/fl_draw.H>

namespace view {

PictureBoxView::PictureBoxView(FormWindow& window, toolkit::Control& control) : ContainerView(window, control) {}

void PictureBoxView::draw()
{
    toolkit::PeekScope peek(app());
    const auto& box = static_cast<const toolkit::PictureBox&>(control());
    fl_push_clip(x(), y(), w(), h());
    fl_color(fl_color_of(box.back_color()));
    fl_rectf(x(), y(), w(), h());
    // The border takes 2 pixels a side. A picture without a size of its own fills what is left: 96
    // pixels of a bordered box 100 wide.
    int in = box.border_style() == toolkit::BorderStyle::FixedSingle ? 2 : 0;
    const toolkit::Picture& picture = box.picture();
    if (!picture.empty()) {
        int pw = picture.width_px > 0 ? picture.width_px : w() - 2 * in;
        int ph = picture.height_px > 0 ? picture.height_px : h() - 2 * in;
        draw_picture(picture, x() + in, y() + in, pw, ph);
    }
    draw_children();
    // Drawn last, so that neither the picture nor a child can cover the border.
    if (in)
        bevel::sunken(x(), y(), w(), h());
    fl_pop_clip();
}

} // namespace view
