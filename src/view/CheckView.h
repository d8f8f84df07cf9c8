#pragma once

#include "view/PressableView.h"

namespace view {

// A check box or an option button. The standard style draws the box (or the round button) with its
// mark and the caption beside it; the graphical style is a toggle button showing a picture: raised when
// clear, pressed in when ticked, and for a check box the face the model picks (ticked, clear or
// disabled picture). A dotted frame shows the focus, which the programs take care to move away.
class CheckView final : public PressableView {
public:
    CheckView(FormWindow& window, toolkit::Control& control);

    void draw() override;

private:
    bool option() const;
    void draw_standard(int value);
    void draw_graphical(int value);
};

} // namespace view
