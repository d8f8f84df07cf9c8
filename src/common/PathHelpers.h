#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Machine;
}

namespace common {

// The three paths every part of the programs builds on, read afresh at each call through a buffer
// of 145 characters: a value that does not fit, an unset variable or a call that writes nothing
// gives the empty text, which is passed on to the caller.

// The Windows directory, "C:\WINDOWS".
std::string WindowsDirectory(platform::Machine& machine);
// The card driver's directory, from IWDIR.
std::string InterwaveDirectory(platform::Machine& machine);
// The full path of IW.INI, from INTERWAVE.
std::string InterwaveIniFile(platform::Machine& machine);

// Free bytes of the drive whose root is `root_path` ("D:\"): sectors per cluster times bytes per
// sector times free clusters, in 64 bits so that a large drive is not mistaken for a full one.
// A drive that is absent, not ready or cannot be asked gives 0.
std::int64_t DiskFree(platform::Machine& machine, std::string_view root_path);

} // namespace common
