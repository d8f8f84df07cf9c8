#pragma once

#include "view/ControlView.h"

#include <FL/Fl_Widget.H>

namespace view {

// A shape: rectangle, square, oval, circle or rounded figure, filled with its back colour when opaque,
// then with its fill style in its fill colour (solid or hatched), outlined in its border colour.
class ShapeView final : public Fl_Widget, public ControlView {
public:
    ShapeView(FormWindow& window, toolkit::Control& control);

    Fl_Widget& widget() override { return *this; }
    bool windowless() const override { return true; }

    int handle(int event) override;
    void draw() override;
};

} // namespace view
