#pragma once

#include "view/WidgetView.h"

namespace view {

// A control whose face goes in while the left button is held over it: push buttons, check boxes and
// option buttons. A double click on one counts as two clicks.
class PressableView : public WidgetView {
public:
    PressableView(FormWindow& window, toolkit::Control& control);

    int handle(int event) override;

protected:
    bool double_click_is_click() const override { return true; }
    // The left button is held over the enabled control.
    bool face_down() const { return down_; }
    // The dotted focus frame 3 pixels inside the rectangle, while the control has the focus in the
    // active window.
    void draw_focus(int x, int y, int w, int h) const;

private:
    bool down_ = false;
};

} // namespace view
