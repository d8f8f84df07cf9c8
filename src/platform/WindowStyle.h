#pragma once

#include <cstdint>

namespace platform {

// How a started program shows its first window: the window states of Shell, with their old numbers.
enum class WindowStyle : int {
    Hidden = 0,
    NormalFocus = 1,
    MinimizedFocus = 2,
    MaximizedFocus = 3,
    NormalNoFocus = 4,
    MinimizedNoFocus = 6,
};

// Shell's number for a style; any other number is Error 5.
WindowStyle window_style_from_number(int number);
// Whether a window shown in this style becomes the active window.
bool takes_focus(WindowStyle style);
const char* to_string(WindowStyle style);

// The id Shell returns for a started program. Never 0.
using TaskId = std::uint32_t;
// A process timer of a machine program (see Program::after).
using ProcessTimerId = std::uint64_t;

} // namespace platform
