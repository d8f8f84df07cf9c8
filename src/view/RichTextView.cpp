/*
 * Paints the box's text in a single font and colour: background first, then the clipped text, then
 * the bevel over the edges.
 */
#include "view/RichTextView.h"

#include "toolkit/Application.h"
#include "toolkit/RichTextBox.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/TextBoxView.h"
#include "view/TextDraw.h"

#include <FL/fl_draw.H>

namespace view {

RichTextView::RichTextView(FormWindow& window, toolkit::Control& control) : WidgetView(window, control) {}

void RichTextView::draw()
{
    toolkit::PeekScope peek(app());
    const auto& box = static_cast<const toolkit::RichTextBox&>(control());
    fl_color(fl_color_of(box.back_color()));
    fl_rectf(x(), y(), w(), h());
    TextStyle style;
    style.font = font();
    style.color = fl_color_of(box.fore_color());
    style.wrap = true;
    style.mnemonics = false;
    // Text that does not fit is cut two pixels inside the box. The clip must be popped before the
    // bevel is drawn, or the bevel's outer edge would be cut away.
    fl_push_clip(x() + 2, y() + 2, w() - 4, h() - 4);
    draw_text(TextBoxView::shown_text(box.text()), x() + 3, y() + 2, w() - 6, h() - 4, style);
    fl_pop_clip();
    bevel::sunken(x(), y(), w(), h());
}

} // namespace view
