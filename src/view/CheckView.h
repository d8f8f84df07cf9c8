#pragma once

#include "view/PressableView.h"
#include "view/TextDraw.h"

#include <string>

namespace view {

// A check box or an option button. The standard style draws the box (or the round button) with its
// mark and the caption beside it; the graphical style is a toggle button showing a picture: raised when
// clear, pressed in when ticked, and for a check box the face the model picks (ticked, clear or
// disabled picture). A dotted frame shows the focus, which the programs take care to move away.
class CheckView final : public PressableView {
public:
    CheckView(FormWindow& window, toolkit::Control& control);

    void draw() override;

    // The caption's style as drawn: its font made smaller where the caption would not fit beside the
    // mark (or on the face, for the graphical style).
    TextStyle caption_style() const;
    struct Area {
        int x, y, w, h;
    };
    // Where the caption goes, for a face that is not pressed in.
    Area caption_area() const;

private:
    bool option() const;
    bool graphical() const;
    const std::string& caption() const;
    void draw_standard(int value);
    void draw_graphical(int value);
};

} // namespace view
