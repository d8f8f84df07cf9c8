#pragma once

#include "toolkit/Control.h"

namespace toolkit {

enum class ScrollAction { LineLeft, LineRight, PageLeft, PageRight };

// A horizontal slider. Setting the value from code raises on_change when it changes, exactly like the
// user's move; a value outside min..max (either order) is error 380. Dragging the thumb raises on_scroll,
// then on_change when it is let go.
class HScrollBar : public Control {
public:
    HScrollBar(Form& form, std::string name);

    int min() const;
    void set_min(int value);
    int max() const;
    void set_max(int value);
    int value() const;
    void set_value(int value, AllowCallback allow = AllowCallback::Yes);
    int small_change() const;
    void set_small_change(int step);
    int large_change() const;
    void set_large_change(int step);

    std::function<void()> on_change;
    std::function<void()> on_scroll;

    bool can_focus() const override { return true; }
    // An arrow or the track clicked: one small or large step, clamped to the range.
    bool user_scroll(ScrollAction action);
    // The thumb dragged to `value` (clamped) and let go.
    bool user_drag_to(int value);
    void key_down_action(int key_code, Shift shift) override;

private:
    int clamp(int value) const;
    void step(int delta);

    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int small_change_ = 1;
    int large_change_ = 1;
};

} // namespace toolkit
