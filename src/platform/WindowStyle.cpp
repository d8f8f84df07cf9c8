/*
 * Converts between Shell's window numbers, the styles and readable text, and tells which styles
 * take the focus.
 */
#include "platform/WindowStyle.h"

#include "platform/Error.h"

#include <string>

namespace platform {

WindowStyle window_style_from_number(int number)
{
    // Numbers are matched one by one rather than cast, because the range has a gap: 5 throws
    // although 4 and 6 are valid.
    switch (number) {
    case 0: return WindowStyle::Hidden;
    case 1: return WindowStyle::NormalFocus;
    case 2: return WindowStyle::MinimizedFocus;
    case 3: return WindowStyle::MaximizedFocus;
    case 4: return WindowStyle::NormalNoFocus;
    case 6: return WindowStyle::MinimizedNoFocus;
    default: throw Error(ErrorCode::InvalidCall, "window style " + std::to_string(number));
    }
}

bool takes_focus(WindowStyle style)
{
    return style == WindowStyle::NormalFocus || style == WindowStyle::MinimizedFocus
        || style == WindowStyle::MaximizedFocus;
}

const char* to_string(WindowStyle style)
{
    switch (style) {
    case WindowStyle::Hidden: return "hidden";
    case WindowStyle::NormalFocus: return "normal, focused";
    case WindowStyle::MinimizedFocus: return "minimised, focused";
    case WindowStyle::MaximizedFocus: return "maximised, focused";
    case WindowStyle::NormalNoFocus: return "normal, unfocused";
    case WindowStyle::MinimizedNoFocus: return "minimised, unfocused";
    }
    // Reached only by a value cast from a number outside the enumeration, such as 5.
    return "?";
}

} // namespace platform
