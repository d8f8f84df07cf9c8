#include "view/LabelView.h"

#include "toolkit/Application.h"
#include "toolkit/Label.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/TextDraw.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace view {

LabelView::LabelView(FormWindow& window, toolkit::Control& control) : WidgetView(window, control) {}

toolkit::Label& LabelView::label() const { return static_cast<toolkit::Label&>(control()); }

void LabelView::place(int origin_x, int origin_y)
{
    // This comes first because the measurement below starts from the width it leaves.
    ControlView::place(origin_x, origin_y);
    const toolkit::Label& l = label();
    if (!l.autosize())
        return;
    TextStyle style;
    style.font = font();
    style.wrap = l.word_wrap();
    int tw = w(), th = 0;
    measure_text(l.caption(), tw, th, style);
    // The border takes one pixel on each side, matching the inset in draw(): a text of 40 by 13
    // makes a widget of 42 by 15.
    int pad = l.border_style() == toolkit::BorderStyle::FixedSingle ? 2 : 0;
    size(l.word_wrap() ? w() : tw + pad, th + pad);
}

void LabelView::draw()
{
    toolkit::PeekScope peek(app());
    const toolkit::Label& l = label();
    if (l.back_style() == toolkit::BackStyle::Opaque) {
        fl_color(fl_color_of(l.back_color()));
        fl_rectf(x(), y(), w(), h());
    }
    int inset = 0;
    if (l.border_style() == toolkit::BorderStyle::FixedSingle) {
        bevel::thin_sunken(x(), y(), w(), h());
        inset = 1;
    }
    TextStyle style = caption_style();
    int tx = x() + inset, ty = y() + inset, tw = w() - 2 * inset, th = h() - 2 * inset;
    fl_push_clip(x(), y(), w(), h());
    draw_caption(l.caption(), tx, ty, tw, th, style);
    fl_pop_clip();
}

TextStyle LabelView::caption_style() const
{
    toolkit::PeekScope peek(app());
    const toolkit::Label& l = label();
    TextStyle style;
    style.font = font();
    style.color = fl_color_of(l.fore_color());
    style.align = align_of(l.alignment()) | FL_ALIGN_TOP;
    style.wrap = !(l.autosize() && !l.word_wrap());
    if (l.autosize() || l.caption().empty())
        return style;
    // A caption that the label, or the part of it its window shows, cannot hold is made smaller to fit.
    int inset = l.border_style() == toolkit::BorderStyle::FixedSingle ? 1 : 0;
    int tx = x() + inset, ty = y() + inset, tw = w() - 2 * inset, th = h() - 2 * inset;
    Area shown = shown_area();
    int room_w = std::min(tx + tw, shown.x + shown.w) - std::max(tx, shown.x);
    int room_h = std::min(ty + th, shown.y + shown.h) - ty;
    if (room_w > 0 && room_h > 0)
        style.font = fitted_font(l.caption(), room_w, room_h, style);
    return style;
}

LabelView::Area LabelView::shown_area() const
{
    Area a{x(), y(), w(), h()};
    auto cut = [&a](int cx, int cy, int cw, int ch) {
        int right = std::min(a.x + a.w, cx + cw), bottom = std::min(a.y + a.h, cy + ch);
        a.x = std::max(a.x, cx);
        a.y = std::max(a.y, cy);
        a.w = std::max(right - a.x, 0);
        a.h = std::max(bottom - a.y, 0);
    };
    // Children of a group lie in their window's coordinates; the window itself shows 0,0 to w,h.
    for (Fl_Group* p = parent(); p; p = p->parent()) {
        if (p->as_window()) {
            cut(0, 0, p->w(), p->h());
            break;
        }
        cut(p->x(), p->y(), p->w(), p->h());
    }
    return a;
}

} // namespace view
