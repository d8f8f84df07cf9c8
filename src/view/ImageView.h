#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Widget.H>

namespace view {

// An image control: its picture over the control's rectangle.
class ImageView final : public Fl_Widget, public ControlView {
public:
    ImageView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }
    bool windowless() const override { return true; }

    int handle(int event) override;
    void draw() override;
};

} // namespace view
