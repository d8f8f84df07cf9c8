#pragma once

#include "toolkit/Dialogs.h"

namespace view {

inline constexpr int box_icon_size = 32;

// The four icons of message boxes, drawn by our own code in a 32 x 32 square: a red disc with a white
// cross (critical), a speech balloon with a question mark (question), a yellow warning triangle with
// an exclamation mark (exclamation), a balloon with an "i" (information). Nothing for None.
void draw_box_icon(toolkit::MsgIcon icon, int x, int y);

} // namespace view
