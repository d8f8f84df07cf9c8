#include "view/ButtonView.h"

#include "toolkit/Application.h"
#include "toolkit/PictureButton.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/Pictures.h"
#include "view/TextDraw.h"

#include <FL/fl_draw.H>

namespace view {

ButtonView::ButtonView(FormWindow& window, toolkit::Control& control) : PressableView(window, control) {}

toolkit::CommandButton& ButtonView::button() const { return static_cast<toolkit::CommandButton&>(control()); }

void ButtonView::draw()
{
    toolkit::PeekScope peek(app());
    const toolkit::CommandButton& b = button();
    bool on = enabled(), down = face_down();
    fl_color(fl_color_of(b.back_color()));
    fl_rectf(x(), y(), w(), h());
    int bx = x(), by = y(), bw = w(), bh = h();
    bool rim = b.is_default() || b.has_focus();
    if (rim) {
        fl_color(shades::dark_shadow());
        fl_rect(bx, by, bw, bh);
        bx += 1, by += 1, bw -= 2, bh -= 2;
    }
    if (down)
        bevel::pressed(bx, by, bw, bh);
    else
        bevel::raised(bx, by, bw, bh);
    int shift = down ? 1 : 0;
    int ix = bx + 3 + shift, iy = by + 3 + shift, iw = bw - 6, ih = bh - 6;

    TextStyle style;
    style.font = font();
    style.color = fl_color_of(b.fore_color());
    style.align = FL_ALIGN_CENTER;
    style.wrap = true;
    if (b.kind() == toolkit::ControlKind::PictureButton) {
        const auto& pb = static_cast<const toolkit::PictureButton&>(b);
        const toolkit::Picture* face = &pb.picture();
        if (down && !pb.down_picture().empty())
            face = &pb.down_picture();
        if (!on && !pb.disabled_picture().empty())
            face = &pb.disabled_picture();
        // The picture takes the face above the caption; without a picture the caption is centred on
        // the whole face, as on a plain button.
        if (!face->empty()) {
            int text_h = b.caption().empty() ? 0 : fl_height(style.font.face, style.font.size_px) + 2;
            draw_picture(*face, ix, iy, iw, ih - text_h);
            if (text_h > 0) {
                iy += ih - text_h;
                ih = text_h;
            }
        }
    }
    // A caption that does not fit its button is drawn a little smaller rather than cut off.
    style.font = fitted_font(b.caption(), iw, ih, style);
    draw_caption(b.caption(), ix, iy, iw, ih, style);
    draw_focus(bx, by, bw, bh);
}

} // namespace view
