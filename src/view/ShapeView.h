#pragma once

#include "view/WidgetView.h"

namespace view {

// A shape: rectangle, square, oval, circle or rounded figure, filled with its back colour when opaque,
// then with its fill style in its fill colour (solid or hatched), outlined in its border colour.
class ShapeView final : public WidgetView {
public:
    ShapeView(FormWindow& window, toolkit::Control& control);

    bool windowless() const override { return true; }

    void draw() override;
};

} // namespace view
