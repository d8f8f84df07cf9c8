#pragma once

#include <string_view>

namespace platform {
class MachineLayout;
}

namespace tools {

// Where the demo machine's user has installed the control panel: found on drive C by the first
// run's search before the CD-ROM's copy, and writable, so that Playlist.ini can be kept there.
inline constexpr std::string_view demo_program_directory = "C:\\KVX";

// The control panel's own directory: KVX.EXE, the support files DATA1.PAK to DATA8.PAK, README.TXT
// and SetupNT.REG, the registry file that Windows NT users import instead of running the first run.
void add_program_directory(platform::MachineLayout& layout, std::string_view directory);

} // namespace tools
