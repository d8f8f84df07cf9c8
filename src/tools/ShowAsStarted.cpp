/*
 * Turns the window style of a start into a window state, set before the window is shown; the focus
 * and no-focus variants of a style are treated alike.
 */
#include "tools/ShowAsStarted.h"

#include "toolkit/Form.h"

namespace tools {

void show_as_started(toolkit::Form& window, platform::WindowStyle style, Maximize maximize)
{
    switch (style) {
    case platform::WindowStyle::Hidden:
        // Returns instead of breaking, so that show() below is not reached.
        return;
    case platform::WindowStyle::MaximizedFocus:
        if (maximize == Maximize::Allowed)
            window.set_window_state(toolkit::WindowState::Maximized);
        break;
    case platform::WindowStyle::MinimizedFocus:
    case platform::WindowStyle::MinimizedNoFocus:
        window.set_window_state(toolkit::WindowState::Minimized);
        break;
    case platform::WindowStyle::NormalFocus:
    case platform::WindowStyle::NormalNoFocus:
        break;
    }
    window.show();
}

} // namespace tools
