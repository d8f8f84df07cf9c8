#include "view/CheckView.h"

#include "toolkit/Application.h"
#include "toolkit/CheckBox.h"
#include "toolkit/OptionButton.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"
#include "view/Pictures.h"
#include "view/TextDraw.h"

#include <FL/fl_draw.H>

namespace view {

namespace {

// Side of the box or round button in pixels. The offsets in check_mark() and of the option dot are
// laid out for this size.
constexpr int mark_size = 13;

// A light dither: the face of a ticked toggle button.
void dither(int x, int y, int w, int h)
{
    fl_color(shades::highlight());
    fl_rectf(x, y, w, h);
    fl_color(shades::face());
    // Odd rows start one pixel further right, which makes a checkerboard. Counting rows from y
    // keeps the pattern the same wherever the button stands.
    for (int j = y; j < y + h; ++j)
        for (int i = x + ((j - y) & 1); i < x + w; i += 2)
            fl_point(i, j);
}

void check_mark(int x, int y, Fl_Color color)
{
    fl_color(color);
    // The same tick three times, each a pixel lower, gives strokes three pixels high. It covers
    // columns 3 to 9 and rows 3 to 9, clear of the two-pixel bevel of the box.
    for (int i = 0; i < 3; ++i) {
        fl_line(x + 3, y + 5 + i, x + 5, y + 7 + i);
        fl_line(x + 5, y + 7 + i, x + 9, y + 3 + i);
    }
}

} // namespace

CheckView::CheckView(FormWindow& window, toolkit::Control& control) : PressableView(window, control) {}

bool CheckView::option() const { return control().kind() == toolkit::ControlKind::OptionButton; }

bool CheckView::graphical() const
{
    toolkit::ButtonStyle style = option() ? static_cast<const toolkit::OptionButton&>(control()).style()
                                          : static_cast<const toolkit::CheckBox&>(control()).style();
    return style == toolkit::ButtonStyle::Graphical;
}

const std::string& CheckView::caption() const
{
    return option() ? static_cast<const toolkit::OptionButton&>(control()).caption()
                    : static_cast<const toolkit::CheckBox&>(control()).caption();
}

CheckView::Area CheckView::caption_area() const
{
    if (graphical())
        return {x() + 3, y() + 3, w() - 6, h() - 6};
    int tx = x() + 1 + mark_size + 4;
    return {tx, y(), x() + w() - tx, h()};
}

TextStyle CheckView::caption_style() const
{
    toolkit::PeekScope peek(app());
    const toolkit::Control& c = control();
    TextStyle style;
    style.font = font();
    style.color = fl_color_of(c.fore_color());
    style.align = graphical() ? FL_ALIGN_CENTER : FL_ALIGN_LEFT;
    style.wrap = true;
    // A caption that does not fit beside its mark is drawn a little smaller rather than cut off.
    Area area = caption_area();
    if (area.w > 0 && area.h > 0 && !caption().empty())
        style.font = fitted_font(caption(), area.w, area.h, style);
    return style;
}

void CheckView::draw()
{
    toolkit::PeekScope peek(app());
    int value = option() ? (static_cast<const toolkit::OptionButton&>(control()).value() ? 1 : 0)
                         : static_cast<const toolkit::CheckBox&>(control()).value();
    if (graphical())
        draw_graphical(value);
    else
        draw_standard(value);
    draw_focus(x(), y(), w(), h());
}

void CheckView::draw_standard(int value)
{
    const toolkit::Control& c = control();
    bool on = enabled();
    if (c.back_style() == toolkit::BackStyle::Opaque) {
        fl_color(fl_color_of(c.back_color()));
        fl_rectf(x(), y(), w(), h());
    }
    int mx = x() + 1, my = y() + (h() - mark_size) / 2;
    Fl_Color well = (on && !face_down() && value != toolkit::CheckBox::Grayed) ? FL_WHITE : shades::face();
    if (option()) {
        fl_color(well);
        fl_pie(mx, my, mark_size - 1, mark_size - 1, 0, 360);
        fl_color(shades::shadow());
        fl_arc(mx, my, mark_size - 1, mark_size - 1, 45, 225);
        fl_color(shades::highlight());
        fl_arc(mx, my, mark_size - 1, mark_size - 1, 225, 405);
        if (value) {
            fl_color(on ? FL_BLACK : shades::shadow());
            fl_pie(mx + 4, my + 4, 4, 4, 0, 360);
        }
    } else {
        fl_color(well);
        fl_rectf(mx, my, mark_size, mark_size);
        bevel::sunken(mx, my, mark_size, mark_size);
        if (value != toolkit::CheckBox::Unchecked)
            check_mark(mx, my, (on && value == toolkit::CheckBox::Checked) ? FL_BLACK : shades::shadow());
    }
    Area area = caption_area();
    draw_caption(caption(), area.x, area.y, area.w, area.h, caption_style());
}

void CheckView::draw_graphical(int value)
{
    const toolkit::Control& c = control();
    bool down = face_down();
    bool sunk = down || value != 0;
    if (sunk) {
        if (value != 0 && !down)
            dither(x(), y(), w(), h());
        else {
            fl_color(fl_color_of(c.back_color()));
            fl_rectf(x(), y(), w(), h());
        }
        bevel::sunken(x(), y(), w(), h());
    } else {
        fl_color(fl_color_of(c.back_color()));
        fl_rectf(x(), y(), w(), h());
        bevel::raised(x(), y(), w(), h());
    }
    const toolkit::Picture* face = nullptr;
    bool own_disabled_face = false;
    if (option()) {
        face = &static_cast<const toolkit::OptionButton&>(c).picture();
    } else {
        const auto& cb = static_cast<const toolkit::CheckBox&>(c);
        face = &cb.face();
        own_disabled_face = !cb.disabled_picture().empty();
    }
    int in = 2, shift = sunk ? 1 : 0;
    draw_picture(*face, x() + in + shift, y() + in + shift, w() - 2 * in, h() - 2 * in);
    if (!enabled() && !own_disabled_face) {
        // Greyed: every other pixel of the face in the button colour.
        fl_color(shades::face());
        for (int j = y() + in; j < y() + h() - in; ++j)
            for (int i = x() + in + ((j & 1)); i < x() + w() - in; i += 2)
                fl_point(i, j);
    }
    if (!caption().empty()) {
        Area area = caption_area();
        draw_caption(caption(), area.x + shift, area.y + shift, area.w, area.h, caption_style());
    }
}

} // namespace view
