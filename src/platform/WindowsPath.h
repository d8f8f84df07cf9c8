#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A Windows path taken apart without touching any file: its drive letter (upper case) when it names
// one, whether it starts at the root, and its components ("." dropped, ".." kept for the caller to
// apply against the starting directory). Trailing dots and blanks of a component are dropped, as
// Windows drops them.
struct WindowsPath {
    std::optional<char> drive;
    bool rooted = false;
    std::vector<std::string> parts;
};

enum class LastComponent { Name, Pattern };

// Throws Error 52 for an empty path, a UNC path, a character no Windows name may hold (wildcards are
// allowed in the last component when it is a Pattern) or a name of only dots; Error 68 for a device
// name (CON, NUL, PRN, AUX, CLOCK$, COM1..9, LPT1..9, with or without an extension).
WindowsPath parse_windows_path(std::string_view path, LastComponent last = LastComponent::Name);

bool is_device_name(std::string_view component);
bool has_wildcards(std::string_view component);
// Whether a host file name can be a Windows name (listings and lookups skip the others).
bool is_windows_name(std::string_view name);
// "C:\A\B", or "C:\" for the root.
std::string join_windows_path(char drive, const std::vector<std::string>& parts);

} // namespace platform
