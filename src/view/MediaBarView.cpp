/*
 * Lays the visible buttons out as equal slots along the bar, paints them and turns mouse clicks
 * into clicks on the model. Painting and hit testing both call slots(), which works the layout out
 * anew from the model, so a button answers exactly where it is drawn. The view's one piece of
 * state is held_, the button pressed and not yet released, or -1. A push sets it, and the release
 * compares it with the slot then under the mouse before the model hears of a click.
 */
#include "view/MediaBarView.h"

#include "toolkit/Application.h"
#include "view/FormWindow.h"
#include "toolkit/MediaControl.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace view {

using toolkit::MediaButton;

namespace {

// The symbol of a button, centred in the box.
void symbol(MediaButton b, int x, int y, int w, int h, Fl_Color color)
{
    int cx = x + w / 2, cy = y + h / 2;
    // s is half the symbol's size: a 24 by 20 button gives 20 / 4 = 5. The minimum of 3 keeps the
    // pause bars, s - 1 wide, at two pixels or more.
    int s = std::max(3, std::min(w, h) / 4);
    fl_color(color);
    switch (b) {
    case MediaButton::Prev:
        fl_rectf(cx - s, cy - s, 2, 2 * s + 1);
        fl_polygon(cx - s + 2, cy, cx + s, cy - s, cx + s, cy + s);
        break;
    case MediaButton::Next:
        fl_polygon(cx + s - 2, cy, cx - s, cy - s, cx - s, cy + s);
        fl_rectf(cx + s - 1, cy - s, 2, 2 * s + 1);
        break;
    case MediaButton::Play: fl_polygon(cx - s / 2, cy - s, cx - s / 2, cy + s, cx + s, cy); break;
    case MediaButton::Pause:
        fl_rectf(cx - s, cy - s, s - 1, 2 * s + 1);
        fl_rectf(cx + 1, cy - s, s - 1, 2 * s + 1);
        break;
    case MediaButton::Back:
        fl_polygon(cx - s, cy, cx, cy - s, cx, cy + s);
        fl_polygon(cx, cy, cx + s, cy - s, cx + s, cy + s);
        break;
    case MediaButton::Step:
        fl_polygon(cx + s, cy, cx, cy - s, cx, cy + s);
        fl_polygon(cx, cy, cx - s, cy - s, cx - s, cy + s);
        break;
    case MediaButton::Stop: fl_rectf(cx - s, cy - s, 2 * s, 2 * s); break;
    case MediaButton::Record: fl_pie(cx - s, cy - s, 2 * s, 2 * s, 0, 360); break;
    case MediaButton::Eject:
        fl_polygon(cx - s, cy, cx + s, cy, cx, cy - s);
        fl_rectf(cx - s, cy + 2, 2 * s + 1, 2);
        break;
    }
}

} // namespace

MediaBarView::MediaBarView(FormWindow& window, toolkit::Control& control) : WidgetView(window, control) {}

std::vector<MediaBarView::Slot> MediaBarView::slots() const
{
    toolkit::PeekScope peek(const_cast<MediaBarView*>(this)->app());
    const auto& bar = static_cast<const toolkit::MediaControl&>(control());
    std::vector<int> shown;
    for (int b = 0; b < static_cast<int>(toolkit::MediaControl::button_count); ++b)
        if (bar.button_visible(static_cast<MediaButton>(b)))
            shown.push_back(b);
    std::vector<Slot> out;
    int n = static_cast<int>(shown.size());
    bool vertical = bar.orientation() == toolkit::Orientation::Vertical;
    for (int i = 0; i < n; ++i) {
        if (vertical) {
            // Each edge is worked out from the whole length, so neighbours share an edge and the
            // rounding never leaves a gap at the end: three buttons in 100 pixels get edges 0, 33,
            // 66 and 100. With no visible button the loop does not run, so n is never a zero
            // divisor.
            int y0 = y() + i * h() / n, y1 = y() + (i + 1) * h() / n;
            out.push_back({shown[static_cast<std::size_t>(i)], x(), y0, w(), y1 - y0});
        } else {
            int x0 = x() + i * w() / n, x1 = x() + (i + 1) * w() / n;
            out.push_back({shown[static_cast<std::size_t>(i)], x0, y(), x1 - x0, h()});
        }
    }
    return out;
}

// The right and bottom edges are exclusive, so a pixel on a shared edge belongs to one slot only.
// Gives -1 outside the slots.
int MediaBarView::slot_at(int px, int py) const
{
    for (const Slot& s : slots())
        if (px >= s.x && px < s.x + s.w && py >= s.y && py < s.y + s.h)
            return s.button;
    return -1;
}

int MediaBarView::handle(int event)
{
    switch (event) {
    case FL_PUSH:
        // Returning 1 still claims the push, so it goes no further, but held_ stays as it was.
        if (Fl::event_button() != FL_LEFT_MOUSE || form_window().held())
            return 1;
        held_ = slot_at(Fl::event_x(), Fl::event_y());
        redraw();
        return 1;
    case FL_RELEASE: {
        int over = slot_at(Fl::event_x(), Fl::event_y());
        int held = held_;
        // Cleared before the model gets the click, so whatever the click sets off finds no button
        // held.
        held_ = -1;
        redraw();
        // A push outside the slots leaves -1, and so does a release there; without the first test
        // the two would match as a click.
        if (held >= 0 && over == held)
            noted("click button", static_cast<toolkit::MediaControl&>(control()).user_click_button(
                                      static_cast<MediaButton>(held)));
        return 1;
    }
    default:
        return WidgetView::handle(event);
    }
}

void MediaBarView::draw()
{
    std::vector<Slot> all = slots();
    toolkit::PeekScope peek(app());
    const auto& bar = static_cast<const toolkit::MediaControl&>(control());
    fl_color(shades::face());
    fl_rectf(x(), y(), w(), h());
    bool on = enabled();
    for (const Slot& s : all) {
        auto b = static_cast<MediaButton>(s.button);
        bool down = held_ == s.button;
        if (down)
            bevel::pressed(s.x, s.y, s.w, s.h);
        else
            bevel::raised(s.x, s.y, s.w, s.h);
        bool usable = on && bar.button_enabled(b);
        int d = down ? 1 : 0;
        // A button that can't be used gets a light copy one pixel down and right under the grey
        // symbol, which makes it look engraved.
        if (!usable)
            symbol(b, s.x + 1, s.y + 1, s.w, s.h, shades::highlight());
        symbol(b, s.x + d, s.y + d, s.w, s.h, usable ? shades::dark_shadow() : shades::shadow());
    }
}

} // namespace view
