#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Group.H>

namespace view {

// A picture box: its background colour and picture, a sunken border when it has one, holding the
// controls placed in it (clipped to it).
class PictureBoxView final : public Fl_Group, public ControlView {
public:
    PictureBoxView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }
    Fl_Group* as_group() override { return this; }

    int handle(int event) override;
    void draw() override;
};

} // namespace view
