#pragma once

#include <filesystem>

namespace platform {

// The folder that holds the machine: $VORNAL_MACHINE when set and not empty, otherwise
// $XDG_DATA_HOME/vornal/machine, with XDG_DATA_HOME defaulting to $HOME/.local/share.
std::filesystem::path machine_root();

// The same rule on given values (nullptr or "" for an unset variable), so it can be tested.
std::filesystem::path machine_root_from(const char* vornal_machine, const char* xdg_data_home, const char* home);

} // namespace platform
