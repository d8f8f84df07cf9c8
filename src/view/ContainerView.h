#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Group.H>

namespace view {

// The widget of a control that holds other controls (a frame, a picture box): an FLTK group clipping
// them to it. A mouse event goes to the control under the pointer, or to the container itself where
// none of them takes it.
class ContainerView : public Fl_Group, public ControlView {
public:
    ContainerView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }
    Fl_Group* as_group() override { return this; }

    int handle(int event) override;
};

} // namespace view
