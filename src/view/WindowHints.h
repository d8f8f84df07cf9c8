#pragma once

class Fl_Window;

namespace view {

struct WindowFrame;

// Tells the window manager what kind of window this is: which decorations and boxes it has, whether it
// can be moved, whether it is a tool window, whether it shows in the task bar. Window managers differ
// in how much of this they honour once a window is mapped.
void apply_window_hints(Fl_Window& window, const WindowFrame& frame);

// Whether a window manager runs on the display (it then keeps minimised windows, and the view leaves
// them to it).
bool window_manager_running();

} // namespace view
