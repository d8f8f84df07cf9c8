#include "view/PictureBoxView.h"

#include "toolkit/Application.h"
#include "toolkit/PictureBox.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/Pictures.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace view {

PictureBoxView::PictureBoxView(FormWindow& window, toolkit::Control& control)
    : Fl_Group(0, 0, 1, 1), ControlView(window, control)
{
    end();
    resizable(nullptr);
    clip_children(1);
}

int PictureBoxView::handle(int event)
{
    switch (event) {
    case FL_ENTER:
    case FL_MOVE:
    case FL_DRAG: {
        int r = Fl_Group::handle(event);
        if (Fl::belowmouse() == this || !r)
            return handle_common(event);
        return r;
    }
    case FL_PUSH:
        if (Fl_Group::handle(event))
            return 1;
        return handle_common(event);
    case FL_RELEASE:
        return handle_common(event);
    default: {
        int r = Fl_Group::handle(event);
        if (r)
            return r;
        r = handle_common(event);
        return r >= 0 ? r : 0;
    }
    }
}

void PictureBoxView::draw()
{
    toolkit::PeekScope peek(app());
    const auto& box = static_cast<const toolkit::PictureBox&>(control());
    fl_push_clip(x(), y(), w(), h());
    fl_color(fl_color_of(box.back_color()));
    fl_rectf(x(), y(), w(), h());
    int in = box.border_style() == toolkit::BorderStyle::FixedSingle ? 2 : 0;
    const toolkit::Picture& picture = box.picture();
    if (!picture.empty()) {
        int pw = picture.width_px > 0 ? picture.width_px : w() - 2 * in;
        int ph = picture.height_px > 0 ? picture.height_px : h() - 2 * in;
        draw_picture(picture, x() + in, y() + in, pw, ph);
    }
    draw_children();
    if (in)
        bevel::sunken(x(), y(), w(), h());
    fl_pop_clip();
}

} // namespace view
