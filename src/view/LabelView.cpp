/*
 * Draws a label's background, border and caption, and fits an autosized label's widget to its text
 * whenever it is placed, measuring with the font and wrapping that drawing then uses.
 */
#include "view/LabelView.h"

#include "toolkit/Application.h"
#include "toolkit/Label.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/TextDraw.h"

#include <FL/fl_draw.H>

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
    TextStyle style;
    style.font = font();
    style.color = fl_color_of(l.fore_color());
    style.align = align_of(l.alignment()) | FL_ALIGN_TOP;
    // A label of fixed size wraps even when word_wrap() is false; the exception is an autosized
    // one without word wrap, already as wide as its text.
    style.wrap = !(l.autosize() && !l.word_wrap());
    fl_push_clip(x(), y(), w(), h());
    draw_caption(l.caption(), x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset, style);
    fl_pop_clip();
}

} // namespace view
