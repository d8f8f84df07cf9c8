#pragma once

#include "toolkit/Dialogs.h"

#include <vector>

namespace view {

// The buttons of a message box, left to right, as the old window system labelled them ("&" marks the
// key that presses a button). The first is the default button.
struct BoxButton {
    const char* caption;
    toolkit::MsgAnswer answer;
};

std::vector<BoxButton> box_buttons(toolkit::MsgButtons buttons);

// Whether the box can be closed without a button (its close box, or Esc): only boxes with a Cancel
// button and the box with OK alone. The answer of doing so is toolkit::close_answer().
bool box_can_close(toolkit::MsgButtons buttons);

// The answer of the key `letter` (lower or upper case), or 0 when no button takes it.
int box_answer_for_key(toolkit::MsgButtons buttons, char letter);

} // namespace view
