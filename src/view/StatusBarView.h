#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Widget.H>

namespace view {

// A status bar: its panels side by side, each a sunken box with its text, or in the simple style one
// box across the bar with the simple text.
class StatusBarView final : public Fl_Widget, public ControlView {
public:
    StatusBarView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }

    int handle(int event) override;
    void draw() override;
};

} // namespace view
