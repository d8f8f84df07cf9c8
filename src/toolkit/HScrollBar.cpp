/*
 * Keeps a value between two bounds that may stand in either order. Arrow clicks, track clicks and
 * keys all go through step, which clamps and then calls set_value, so they raise on_change just as
 * code does. Dragging sets the value silently and fires its events itself.
 */
#include "toolkit/HScrollBar.h"

#include "toolkit/Error.h"

#include <algorithm>

namespace toolkit {

HScrollBar::HScrollBar(Form& form, std::string name) : Control(form, std::move(name), ControlKind::HScrollBar) {}

int HScrollBar::min() const { touch(); return min_; }
int HScrollBar::max() const { touch(); return max_; }
int HScrollBar::value() const { touch(); return value_; }
int HScrollBar::small_change() const { touch(); return small_change_; }
int HScrollBar::large_change() const { touch(); return large_change_; }

// std::clamp needs its lower bound first, hence the min and max: with min_ 100 and max_ 0, 120
// becomes 100.
int HScrollBar::clamp(int value) const { return std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

void HScrollBar::set_min(int value)
{
    if (!set_property(min_, value, Property::Range))
        return;
    // A bound moved past the value takes it along, as a move would.
    if (clamp(value_) != value_)
        set_value(clamp(value_));
}

void HScrollBar::set_max(int value)
{
    if (!set_property(max_, value, Property::Range))
        return;
    // With value 50, set_max(30) moves the value to 30 and raises on_change; the new bound must be
    // stored first, since clamp reads it.
    if (clamp(value_) != value_)
        set_value(clamp(value_));
}

void HScrollBar::set_value(int value, AllowCallback allow)
{
    // Loading may run on_load, which can change the range, so it has to come before the check.
    touch();
    if (clamp(value) != value)
        throw Error(Error::InvalidPropertyValue, name() + ".Value");
    if (!set_property(value_, value, Property::Value))
        return;
    if (allow == AllowCallback::Yes)
        fire(on_change);
}

void HScrollBar::set_small_change(int step)
{
    if (step < 0)
        throw Error(Error::InvalidPropertyValue, name() + ".SmallChange");
    set_property(small_change_, step, Property::Range);
}

void HScrollBar::set_large_change(int step)
{
    if (step < 0)
        throw Error(Error::InvalidPropertyValue, name() + ".LargeChange");
    set_property(large_change_, step, Property::Range);
}

void HScrollBar::step(int delta)
{
    // Steps go towards max when max is the larger bound, else the other way.
    int direction = max_ >= min_ ? 1 : -1;
    // With min_ 100, max_ 0 and value 40, step(5) gives 35. At a bound the clamped value is
    // unchanged, so no on_change follows.
    set_value(clamp(value_ + direction * delta));
}

bool HScrollBar::user_scroll(ScrollAction action)
{
    return user_event(
        [&] {
            switch (action) {
            case ScrollAction::LineLeft: step(-small_change_); break;
            case ScrollAction::LineRight: step(small_change_); break;
            case ScrollAction::PageLeft: step(-large_change_); break;
            case ScrollAction::PageRight: step(large_change_); break;
            }
        },
        true);
}

bool HScrollBar::user_drag_to(int value)
{
    return user_event(
        [&] {
            int to = clamp(value);
            if (to == value_)
                return;
            // The callback is held back so that on_scroll comes before on_change, with both seeing
            // the new value.
            set_value(to, AllowCallback::No);
            fire(on_scroll);
            fire(on_change);
        },
        true);
}

void HScrollBar::key_down_action(int key_code, Shift)
{
    if (key_code == keys::Left)
        step(-small_change_);
    else if (key_code == keys::Right)
        step(small_change_);
    else if (key_code == keys::PageUp)
        step(-large_change_);
    else if (key_code == keys::PageDown)
        step(large_change_);
}

} // namespace toolkit
