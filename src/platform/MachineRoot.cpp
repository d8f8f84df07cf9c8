/*
 * Picks the machine's folder from environment values, the most specific first; machine_root() only
 * reads them and leaves the choice to machine_root_from().
 */
#include "platform/MachineRoot.h"

#include <cstdlib>

namespace platform {

namespace {
bool set(const char* value) { return value != nullptr && *value != '\0'; }
} // namespace

std::filesystem::path machine_root_from(const char* vornal_machine, const char* xdg_data_home, const char* home)
{
    if (set(vornal_machine))
        return vornal_machine;
    // With HOME=/home/u and the other two unset the result is /home/u/.local/share/vornal/machine;
    // without HOME it is relative to the current directory.
    std::filesystem::path data;
    // A relative XDG_DATA_HOME is to be ignored.
    if (set(xdg_data_home) && xdg_data_home[0] == '/')
        data = xdg_data_home;
    else
        data = std::filesystem::path(set(home) ? home : ".") / ".local" / "share";
    return data / "vornal" / "machine";
}

std::filesystem::path machine_root()
{
    return machine_root_from(std::getenv("VORNAL_MACHINE"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace platform
