#pragma once

// A private Xvfb display for the tests and benchmarks that need real windows. Include it last: X11's
// macros (None) break other headers.

#include "view/Run.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include "support/Xvfb.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace support {

// The display of a test binary whose tests need real windows: a private Xvfb started at the first
// call, once per process, and stopped when the process ends. False when there is none; such tests
// skip.
inline bool private_display()
{
    static int state = 0; // 0 not tried, 1 open, -1 unavailable
    static pid_t server = -1;
    if (state != 0)
        return state > 0;
    state = -1;
    // A display this process opened already serves.
    if (fl_display) {
        state = 1;
        return true;
    }
    std::string display;
    server = start_xvfb(display);
    if (server < 0)
        return false;
    std::atexit([] { stop_xvfb(server); });
    ::setenv("DISPLAY", display.c_str(), 1);
    std::ostringstream error;
    if (!view::open_display(error))
        return false;
    state = 1;
    return true;
}

} // namespace support
