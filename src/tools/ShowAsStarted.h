#pragma once

#include "platform/WindowStyle.h"

namespace toolkit {
class Form;
}

namespace tools {

// Whether a tool's window takes a maximised start as such or opens at its own size (a dialog).
enum class Maximize { Allowed, AsNormal };

// Shows a tool's first window as its start asked: minimised or maximised first where asked; a hidden
// start shows nothing.
void show_as_started(toolkit::Form& window, platform::WindowStyle style, Maximize maximize);

} // namespace tools
