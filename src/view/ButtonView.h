#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Widget.H>

namespace toolkit {
class CommandButton;
}

namespace view {

// A push button (and a picture button): raised face, pressed while the left button is held over it,
// a black rim when it is the default button, a dotted frame when it has the focus; caption centred,
// a picture button's picture above its caption (or filling the face without one).
class ButtonView final : public Fl_Widget, public ControlView {
public:
    ButtonView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }

    int handle(int event) override;
    void draw() override;

protected:
    bool double_click_is_click() const override { return true; }

private:
    toolkit::CommandButton& button() const;
    bool down_ = false;
};

} // namespace view
