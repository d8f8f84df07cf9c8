#pragma once

#include "platform/Description.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The facts of the operating system and the display that the programs ask for, from the
// description's [system]: the Windows directory, the platform, the system font's height and whether
// a restart request is honoured. A restart is recorded, never performed.
class System {
public:
    explicit System(const Description& description);

    // GetWindowsDirectoryA: "C:\WINDOWS".
    const std::string& windows_directory() const { return windows_directory_; }
    // The same through a buffer of `buffer_size` characters: empty when it does not fit.
    std::string get_windows_directory(std::size_t buffer_size = 145) const;

    // GetVersionExA's platform id.
    PlatformId platform_id() const { return platform_; }
    // tmHeight of the desktop's text metrics, in pixels; none when no device context can be had.
    std::optional<int> font_height() const { return font_height_; }

    struct ExitResult {
        bool ok = true;
        int error = 0;  // GetLastError's value when not ok
    };
    // ExitWindowsEx: records the request and answers as the description says.
    ExitResult exit_windows(unsigned flags);
    int restart_count() const { return static_cast<int>(restart_flags_.size()); }
    const std::vector<unsigned>& restart_flags() const { return restart_flags_; }
    // Called with the flags of every restart request (the machine's event record listens here).
    std::function<void(unsigned flags)> on_exit_windows;

    // Changes for tests.
    void set_windows_directory(std::string directory) { windows_directory_ = std::move(directory); }
    void set_platform_id(PlatformId id) { platform_ = id; }
    void set_font_height(std::optional<int> height) { font_height_ = height; }
    void set_restart_refused(std::optional<int> error) { restart_refused_ = error; }

private:
    std::string windows_directory_;
    PlatformId platform_;
    std::optional<int> font_height_;
    std::optional<int> restart_refused_;
    std::vector<unsigned> restart_flags_;
};

} // namespace platform
