#pragma once

#include "view/Run.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>

namespace view_test {

// A private Xvfb display for the tests that need real windows: started at the first call (once per
// process, no window manager on it) and stopped when the process ends. False when Xvfb is not there
// or does not start; such tests skip. Include it last: X11's macros (None) break other headers.
inline bool private_display()
{
    static int state = 0; // 0 not tried, 1 open, -1 unavailable
    static pid_t server = 0;
    if (state != 0)
        return state > 0;
    // A display this process opened already serves.
    if (fl_display) {
        state = 1;
        return true;
    }
    state = -1;
    std::string xvfb;
    std::stringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (::access((dir + "/Xvfb").c_str(), X_OK) == 0) {
            xvfb = dir + "/Xvfb";
            break;
        }
    int fds[2];
    if (xvfb.empty() || ::pipe(fds) != 0)
        return false;
    server = ::fork();
    if (server == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::string fd = std::to_string(fds[1]);
        ::execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                "tcp", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline && ::poll(&p, 1, 200) >= 0) {
        char c;
        if (!(p.revents & (POLLIN | POLLHUP)))
            continue;
        if (::read(fds[0], &c, 1) <= 0 || c == '\n')
            break;
        number += c;
    }
    ::close(fds[0]);
    std::atexit([] {
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
    });
    if (number.empty())
        return false;
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    std::ostringstream error;
    if (!view::open_display(error))
        return false;
    state = 1;
    return true;
}

} // namespace view_test
