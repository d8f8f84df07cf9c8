#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Widget.H>

namespace view {

// A progress bar: a sunken well filled from the left with blocks in the highlight colour.
class ProgressBarView final : public Fl_Widget, public ControlView {
public:
    ProgressBarView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }

    int handle(int event) override;
    void draw() override;

    // How many pixels of `width` the value fills.
    static int filled(float value, float min, float max, int width);
};

} // namespace view
