#pragma once

#include "view/ContainerView.h"

namespace view {

// A picture box: its background colour and picture, a sunken border when it has one, holding the
// controls placed in it (clipped to it).
class PictureBoxView final : public ContainerView {
public:
    PictureBoxView(FormWindow& window, toolkit::Control& control);

    void draw() override;
};

} // namespace view
