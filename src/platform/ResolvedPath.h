#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace platform {

// A Windows path of the machine found on the host: the drive, the components with the stored case of
// those that exist, and the host path they stand for.
struct ResolvedPath {
    char drive = 'C';
    std::vector<std::string> parts;
    std::filesystem::path host;
    bool exists = false;         // the entry itself is there
    bool parent_exists = false;  // its directory is there
    bool directory = false;      // it is a directory
    // The host's status of the entry as the lookup found it; none when a link was on the way.
    std::optional<struct ::stat> seen;

    std::string windows() const;
    std::string key() const;     // upper-case full path, for fault lookup
};

} // namespace platform
