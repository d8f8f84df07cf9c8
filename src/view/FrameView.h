#pragma once

#include "view/ContainerView.h"

namespace view {

// A frame: an etched rectangle with its caption in the top edge, holding the controls placed in it
// (clipped to it).
class FrameView final : public ContainerView {
public:
    FrameView(FormWindow& window, toolkit::Control& control);

    void draw() override;
};

} // namespace view
