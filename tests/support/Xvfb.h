#pragma once

// Xvfb for the tests and benchmarks that need real windows: a display of their own, without a window
// manager.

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

namespace support {

// Starts Xvfb on a display number it picks itself (no window manager on it), stopped with this
// process at the latest. Returns its process id with `display` set to ":N", or -1 when Xvfb is not
// there or does not start.
inline pid_t start_xvfb(std::string& display, const char* screen = "1024x768x24")
{
    std::string xvfb;
    std::stringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (::access((dir + "/Xvfb").c_str(), X_OK) == 0) {
            xvfb = dir + "/Xvfb";
            break;
        }
    int fds[2];
    if (xvfb.empty() || ::pipe(fds) != 0)
        return -1;
    const pid_t server = ::fork();
    if (server == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(fds[0]);
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::string fd = std::to_string(fds[1]);
        ::execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        if (::poll(&p, 1, 200) <= 0)
            continue;
        char c;
        if (::read(fds[0], &c, 1) <= 0 || c == '\n')
            break;
        number += c;
    }
    ::close(fds[0]);
    if (number.empty()) {
        ::kill(server, SIGTERM);
        ::waitpid(server, nullptr, 0);
        return -1;
    }
    display = ":" + number;
    return server;
}

inline void stop_xvfb(pid_t server)
{
    if (server <= 0)
        return;
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
}

} // namespace support
