#pragma once

#include "view/TextDraw.h"
#include "view/WidgetView.h"

namespace toolkit {
class Label;
}

namespace view {

// A label: its caption in its font and colours, aligned, wrapped within its width (an autosized label
// without word wrap grows to its text instead), on an opaque background or none, with a single sunken
// line when it has a border.
class LabelView final : public WidgetView {
public:
    LabelView(FormWindow& window, toolkit::Control& control);

    bool windowless() const override { return true; }
    void place(int origin_x, int origin_y) override;

    void draw() override;

    // The caption's style as drawn: its font made smaller where the caption would not fit the label, or
    // the part of the label its window shows.
    TextStyle caption_style() const;

private:
    struct Area {
        int x, y, w, h;
    };
    toolkit::Label& label() const;
    // The part of the label that its containers and its window show, in window pixels.
    Area shown_area() const;
};

} // namespace view
