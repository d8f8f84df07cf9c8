/*
 * Shows a horizontal scroll bar and turns mouse input on it into scroll requests to the model. A
 * press on an arrow or the track steps at once and starts a timer that repeats the step while the
 * button is held. A press on the thumb starts a drag that moves just the drawn thumb, and the
 * model gets the resulting value on release. Hit testing, dragging and painting share one
 * geometry, so a change to it affects all three.
 */
#include "view/ScrollBarView.h"

#include "toolkit/Application.h"
#include "view/FormWindow.h"
#include "toolkit/HScrollBar.h"
#include "view/Bevel.h"
#include "view/ColorMap.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

namespace view {

namespace {

// In seconds: a held part waits 0.4 before its second step, then steps about 20 times a second.
constexpr double first_delay = 0.4;
constexpr double repeat_delay = 0.05;

void arrow_head(int x, int y, int w, int h, bool left, Fl_Color color)
{
    int cx = x + w / 2, cy = y + h / 2;
    int s = std::max(2, std::min(w, h) / 4);
    fl_color(color);
    if (left)
        fl_polygon(cx - s / 2 - 1, cy, cx + s / 2, cy - s, cx + s / 2, cy + s);
    else
        fl_polygon(cx + s / 2 + 1, cy, cx - s / 2, cy - s, cx - s / 2, cy + s);
}

} // namespace

ScrollBarView::ScrollBarView(FormWindow& window, toolkit::Control& control) : WidgetView(window, control) {}

// The timer holds a raw pointer to this view, so it must not outlive it.
ScrollBarView::~ScrollBarView() { Fl::remove_timeout(repeat, this); }

// Gives the thumb's left edge, counted from the end of the left arrow. A bar 200 wide and 16 high
// has arrows of 16 and a track of 152, so 50 in 0 to 100 gives 76. Values beyond the limits stop
// at the ends; equal limits give 0 and avoid a division by zero.
int ScrollBarView::thumb_offset(int value, int min, int max, int track)
{
    if (max == min || track <= 0)
        return 0;
    double t = static_cast<double>(value - min) / (max - min);
    return static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * track));
}

// Inverse of thumb_offset, up to rounding: 76 of 152 in 0 to 100 gives 50 again.
int ScrollBarView::value_at(int offset, int min, int max, int track)
{
    if (track <= 0)
        return min;
    double t = std::clamp(static_cast<double>(offset) / track, 0.0, 1.0);
    return min + static_cast<int>(std::lround(t * (max - min)));
}

// Also the thumb's width, which is why track() takes off three of them. The cap at half the width
// keeps the two arrows from overlapping in a narrow bar.
int ScrollBarView::arrow() const { return std::min(h(), w() / 2); }

// The room the thumb's left edge can move in.
int ScrollBarView::track() const { return std::max(0, w() - 3 * arrow()); }

ScrollBarView::Part ScrollBarView::part_at(int px) const
{
    int rel = px - x();
    int a = arrow();
    if (rel < a)
        return Part::LeftArrow;
    if (rel >= w() - a)
        return Part::RightArrow;
    toolkit::PeekScope peek(const_cast<ScrollBarView*>(this)->app());
    const auto& bar = static_cast<const toolkit::HScrollBar&>(control());
    int thumb = a + thumb_offset(bar.value(), bar.min(), bar.max(), track());
    if (rel < thumb)
        return Part::TrackLeft;
    if (rel < thumb + a)
        return Part::Thumb;
    return Part::TrackRight;
}

void ScrollBarView::step(Part part)
{
    auto& bar = static_cast<toolkit::HScrollBar&>(control());
    using toolkit::ScrollAction;
    switch (part) {
    case Part::LeftArrow: noted("scroll", bar.user_scroll(ScrollAction::LineLeft)); break;
    case Part::RightArrow: noted("scroll", bar.user_scroll(ScrollAction::LineRight)); break;
    case Part::TrackLeft: noted("scroll", bar.user_scroll(ScrollAction::PageLeft)); break;
    case Part::TrackRight: noted("scroll", bar.user_scroll(ScrollAction::PageRight)); break;
    default: break;
    }
}

void ScrollBarView::repeat(void* data)
{
    auto* self = static_cast<ScrollBarView*>(data);
    // If a release is handled while step() runs, the timer is still set again below; this check
    // then ends it.
    if (self->held_ == Part::Nothing)
        return;
    // The track repeats only while the thumb has not reached the pointer.
    Part now = self->part_at(Fl::event_x());
    if (self->held_ == Part::TrackLeft || self->held_ == Part::TrackRight) {
        if (now != self->held_)
            return;
    }
    self->step(self->held_);
    Fl::repeat_timeout(repeat_delay, repeat, data);
}

int ScrollBarView::handle(int event)
{
    switch (event) {
    case FL_PUSH: {
        if (Fl::event_button() != FL_LEFT_MOUSE || form_window().held() || !enabled())
            return 1;
        Part part = part_at(Fl::event_x());
        if (part == Part::Thumb) {
            toolkit::PeekScope peek(app());
            const auto& bar = static_cast<const toolkit::HScrollBar&>(control());
            dragging_ = true;
            drag_offset_ = thumb_offset(bar.value(), bar.min(), bar.max(), track());
            // Where the thumb was gripped, so that it does not jump to the pointer. With x() = 0,
            // a press at 97 on a thumb at 92 gives 5; dragging to 127 makes the offset 127 - 16 -
            // 5 = 106, and release sends 70.
            drag_grip_ = Fl::event_x() - (x() + arrow() + drag_offset_);
        } else {
            held_ = part;
            step(part);
            Fl::add_timeout(first_delay, repeat, this);
        }
        redraw();
        return 1;
    }
    case FL_DRAG:
        if (dragging_) {
            drag_offset_ = std::clamp(Fl::event_x() - x() - arrow() - drag_grip_, 0, track());
            redraw();
        }
        handle_common(event);
        return 1;
    case FL_RELEASE:
        Fl::remove_timeout(repeat, this);
        held_ = Part::Nothing;
        if (dragging_) {
            dragging_ = false;
            auto& bar = static_cast<toolkit::HScrollBar&>(control());
            int min, max;
            {
                // The limits are copied out so that the peek scope has ended before the model is
                // changed.
                toolkit::PeekScope peek(app());
                min = bar.min();
                max = bar.max();
            }
            noted("drag", bar.user_drag_to(value_at(drag_offset_, min, max, track())));
        }
        redraw();
        return 1;
    default:
        return WidgetView::handle(event);
    }
}

void ScrollBarView::draw()
{
    toolkit::PeekScope peek(app());
    const auto& bar = static_cast<const toolkit::HScrollBar&>(control());
    bool on = enabled();
    int a = arrow();
    // The track: a dither of white and button face.
    fl_color(shades::highlight());
    fl_rectf(x(), y(), w(), h());
    fl_color(shades::face());
    // The row's parity shifts the start by one pixel, which makes a checkerboard.
    for (int j = y(); j < y() + h(); ++j)
        for (int i = x() + ((j - y()) & 1); i < x() + w(); i += 2)
            fl_point(i, j);
    if (held_ == Part::TrackLeft || held_ == Part::TrackRight) {
        int thumb = x() + a + thumb_offset(bar.value(), bar.min(), bar.max(), track());
        fl_color(shades::dark_shadow());
        if (held_ == Part::TrackLeft)
            fl_rectf(x() + a, y(), thumb - x() - a, h());
        else
            fl_rectf(thumb + a, y(), x() + w() - a - thumb - a, h());
    }
    Fl_Color ink = on ? shades::dark_shadow() : shades::shadow();
    for (bool left : {true, false}) {
        int bx = left ? x() : x() + w() - a;
        bool down = held_ == (left ? Part::LeftArrow : Part::RightArrow);
        fl_color(shades::face());
        fl_rectf(bx, y(), a, h());
        if (down)
            bevel::pressed(bx, y(), a, h());
        else
            bevel::raised(bx, y(), a, h());
        arrow_head(bx + (down ? 1 : 0), y() + (down ? 1 : 0), a, h(), left, ink);
    }
    // Drawn after the track shading. During a drag the thumb follows drag_offset_, as the model
    // has not yet been told; a disabled bar or one with equal limits shows no thumb.
    if (on && bar.max() != bar.min()) {
        int offset = dragging_ ? drag_offset_ : thumb_offset(bar.value(), bar.min(), bar.max(), track());
        int tx = x() + a + offset;
        fl_color(shades::face());
        fl_rectf(tx, y(), a, h());
        bevel::raised(tx, y(), a, h());
    }
    if (bar.has_focus())
        bevel::focus(x() + a + 1, y() + 1, w() - 2 * a - 2, h() - 2, shades::dark_shadow());
}

} // namespace view
