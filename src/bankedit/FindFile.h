#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class Machine;
}

namespace bankedit {

// The size in bytes of the file at exactly `path` (no wildcards), from a find-first-file lookup of
// its directory; 0 when there is no such file or it cannot be looked up.
std::uint64_t Find_File(platform::Machine& machine, std::string_view path);

} // namespace bankedit
