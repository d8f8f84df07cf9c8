#pragma once

#include "toolkit/Picture.h"
#include "toolkit/Pointer.h"

class Fl_Window;

namespace view {

// Gives the window the pointer the model asks for: the arrow, the hourglass, or a custom pointer drawn
// from its mouse-icon picture (see PointerFrames).
void set_window_pointer(Fl_Window& window, toolkit::MousePointer pointer, const toolkit::Picture& icon);

} // namespace view
