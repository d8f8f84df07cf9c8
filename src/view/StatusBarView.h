#pragma once

#include "view/WidgetView.h"

#include <vector>

namespace view {

// A status bar: its panels side by side, each a sunken box with its text, or in the simple style one
// box across the bar with the simple text.
class StatusBarView final : public WidgetView {
public:
    StatusBarView(FormWindow& window, toolkit::Control& control);

    void draw() override;

    // Where each panel lies across the bar, from the bar's left edge, in pixels: side by side with a
    // gap between them, each cut off at the bar's end (nothing left of it: width 0).
    struct Span {
        int left;
        int width;
        friend bool operator==(const Span&, const Span&) = default;
    };
    static constexpr int gap = 2;
    static std::vector<Span> panel_spans(const std::vector<int>& widths_px, int bar_width);
};

} // namespace view
