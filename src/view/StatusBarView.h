#pragma once

#include "view/WidgetView.h"

namespace view {

// A status bar: its panels side by side, each a sunken box with its text, or in the simple style one
// box across the bar with the simple text.
class StatusBarView final : public WidgetView {
public:
    StatusBarView(FormWindow& window, toolkit::Control& control);


    void draw() override;
};

} // namespace view
