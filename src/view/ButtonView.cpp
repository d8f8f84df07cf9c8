#include "view/ButtonView.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/PictureButton.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/Pictures.h"
#include "view/TextDraw.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace view {

ButtonView::ButtonView(FormWindow& window, toolkit::Control& control)
    : Fl_Widget(0, 0, 1, 1), ControlView(window, control)
{
}

toolkit::CommandButton& ButtonView::button() const { return static_cast<toolkit::CommandButton&>(control()); }

int ButtonView::handle(int event)
{
    int r = handle_common(event);
    // The face follows the held button as it moves on and off the control.
    bool down = pressed() && enabled() && Fl::event_inside(this) && event != FL_RELEASE;
    if (event == FL_RELEASE || event == FL_PUSH || event == FL_DRAG) {
        if (down != down_) {
            down_ = down;
            redraw();
        }
    }
    return r >= 0 ? r : Fl_Widget::handle(event);
}

void ButtonView::draw()
{
    toolkit::PeekScope peek(app());
    const toolkit::CommandButton& b = button();
    bool on = enabled();
    fl_color(fl_color_of(b.back_color()));
    fl_rectf(x(), y(), w(), h());
    int bx = x(), by = y(), bw = w(), bh = h();
    bool rim = b.is_default() || b.has_focus();
    if (rim) {
        fl_color(shades::dark_shadow());
        fl_rect(bx, by, bw, bh);
        bx += 1, by += 1, bw -= 2, bh -= 2;
    }
    if (down_)
        bevel::pressed(bx, by, bw, bh);
    else
        bevel::raised(bx, by, bw, bh);
    int shift = down_ ? 1 : 0;
    int ix = bx + 3 + shift, iy = by + 3 + shift, iw = bw - 6, ih = bh - 6;

    TextStyle style;
    style.font = font();
    style.color = fl_color_of(b.fore_color());
    style.align = FL_ALIGN_CENTER;
    style.wrap = true;
    if (b.kind() == toolkit::ControlKind::PictureButton) {
        const auto& pb = static_cast<const toolkit::PictureButton&>(b);
        const toolkit::Picture* face = &pb.picture();
        if (down_ && !pb.down_picture().empty())
            face = &pb.down_picture();
        if (!on && !pb.disabled_picture().empty())
            face = &pb.disabled_picture();
        int text_h = b.caption().empty() ? 0 : fl_height(style.font.face, style.font.size_px) + 2;
        draw_picture(*face, ix, iy, iw, ih - text_h);
        if (text_h > 0) {
            iy += ih - text_h;
            ih = text_h;
        }
    }
    if (on)
        draw_text(b.caption(), ix, iy, iw, ih, style);
    else
        draw_disabled_text(b.caption(), ix, iy, iw, ih, style);
    if (b.has_focus() && b.form().app().active_form() == &b.form())
        bevel::focus(bx + 3, by + 3, bw - 6, bh - 6, shades::dark_shadow());
}

} // namespace view
