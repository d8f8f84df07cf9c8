#pragma once

namespace toolkit {

// The mouse pointer over a form or control. Custom shows the mouse icon (a Picture) of the same object.
enum class MousePointer { Default, Arrow, Hourglass, Custom };

} // namespace toolkit
