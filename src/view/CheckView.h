#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Widget.H>

namespace view {

// A check box or an option button. The standard style draws the box (or the round button) with its
// mark and the caption beside it; the graphical style is a toggle button showing a picture: raised when
// clear, pressed in when ticked, and for a check box the face the model picks (ticked, clear or
// disabled picture). A dotted frame shows the focus, which the programs take care to move away.
class CheckView final : public Fl_Widget, public ControlView {
public:
    CheckView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }

    int handle(int event) override;
    void draw() override;

protected:
    bool double_click_is_click() const override { return true; }

private:
    bool option() const;
    void draw_standard(int value);
    void draw_graphical(int value);
    bool down_ = false;
};

} // namespace view
