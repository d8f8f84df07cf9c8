#pragma once

#include "view/WidgetView.h"

#include <vector>

namespace view {

// A media button bar: its visible buttons in a row (or a column) of equal buttons, each with its
// symbol, greyed when disabled; a click on one is the model's click of that button.
class MediaBarView final : public WidgetView {
public:
    MediaBarView(FormWindow& window, toolkit::Control& control);


    int handle(int event) override;
    void draw() override;

private:
    struct Slot {
        int button; // toolkit::MediaButton
        int x, y, w, h;
    };
    std::vector<Slot> slots() const;
    int slot_at(int x, int y) const;

    int held_ = -1;
};

} // namespace view
