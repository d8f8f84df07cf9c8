#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Group.H>

namespace view {

// A frame: an etched rectangle with its caption in the top edge, holding the controls placed in it
// (clipped to it).
class FrameView final : public Fl_Group, public ControlView {
public:
    FrameView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }
    Fl_Group* as_group() override { return this; }

    int handle(int event) override;
    void draw() override;
};


} // namespace view
