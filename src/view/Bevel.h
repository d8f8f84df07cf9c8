#pragma once

#include <FL/Enumerations.H>

namespace view {

// The 3-D edges of the old window system, drawn inside the rectangle given.
namespace bevel {
// Push buttons at rest: white and light grey outside the face, grey and black below and right.
void raised(int x, int y, int w, int h);
// A button held down: a black line, then grey.
void pressed(int x, int y, int w, int h);
// Text boxes and lists: two lines, sunken.
void sunken(int x, int y, int w, int h);
// One sunken line (status bar panels, bordered labels).
void thin_sunken(int x, int y, int w, int h);
// The etched line of a frame.
void etched(int x, int y, int w, int h);
// A dotted rectangle: the focus frame.
void focus(int x, int y, int w, int h, Fl_Color color);
} // namespace bevel

} // namespace view
