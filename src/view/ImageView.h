#pragma once

#include "view/WidgetView.h"

namespace view {

// An image control: its picture over the control's rectangle.
class ImageView final : public WidgetView {
public:
    ImageView(FormWindow& window, toolkit::Control& control);

    bool windowless() const override { return true; }

    void draw() override;
};

} // namespace view
