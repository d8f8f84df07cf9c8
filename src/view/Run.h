#pragma once

#include <functional>
#include <iosfwd>

namespace toolkit {
class Application;
}

namespace view {

// The exit code of a program started without a display.
inline constexpr int exit_no_display = 2;

// Opens the X display that DISPLAY names and hands it to FLTK. False, with a message on `error`
// saying how to get one, when there is none.
bool open_display(std::ostream& error);

// Runs a program in real windows: opens the display (without one: a message on stderr and
// exit_no_display, before anything of the program runs), sets FLTK's look to the old system's,
// makes the view follow `app`, answers its boxes in windows, drives its loop through FLTK, calls
// `start` (which shows the program's first window), and runs the loop until the program ends. Then
// takes all of it out of `app` again and returns 0.
//
// With VORNAL_VIEW_LOG naming a file, every user action the view passes to the model and every
// change the model reports is written there (see EventLog).
int run_with_display(toolkit::Application& app, const std::function<void()>& start);

} // namespace view
