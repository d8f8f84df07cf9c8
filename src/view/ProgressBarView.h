#pragma once

#include "view/WidgetView.h"

namespace view {

// A progress bar: a sunken well filled from the left with blocks in the highlight colour.
class ProgressBarView final : public WidgetView {
public:
    ProgressBarView(FormWindow& window, toolkit::Control& control);


    void draw() override;

    // How many pixels of `width` the value fills.
    static int filled(float value, float min, float max, int width);
};

} // namespace view
