#pragma once

#include "view/PressableView.h"

namespace toolkit {
class CommandButton;
}

namespace view {

// A push button (and a picture button): raised face, pressed while the left button is held over it,
// a black rim when it is the default button, a dotted frame when it has the focus; caption centred,
// a picture button's picture above its caption (or filling the face without one).
class ButtonView final : public PressableView {
public:
    ButtonView(FormWindow& window, toolkit::Control& control);

    void draw() override;

private:
    toolkit::CommandButton& button() const;
};

} // namespace view
