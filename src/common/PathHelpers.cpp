/*
 * Asks the machine for the paths the programs build on and for the free space of a drive. Nothing
 * is cached, so a change in the environment shows at the next call. Only DiskFree handles
 * platform::Error itself; the path functions let errors through.
 */
#include "common/PathHelpers.h"

#include "platform/Drives.h"
#include "platform/Environment.h"
#include "platform/Error.h"
#include "platform/Machine.h"
#include "platform/System.h"

#include <limits>

namespace common {

namespace {

constexpr std::size_t path_buffer = 145;

}

std::string WindowsDirectory(platform::Machine& machine)
{
    return machine.system().get_windows_directory(path_buffer);
}

std::string InterwaveDirectory(platform::Machine& machine)
{
    return machine.environment().get_environment_variable("IWDIR", path_buffer);
}

std::string InterwaveIniFile(platform::Machine& machine)
{
    return machine.environment().get_environment_variable("INTERWAVE", path_buffer);
}

std::int64_t DiskFree(platform::Machine& machine, std::string_view root_path)
{
    platform::DiskFreeSpace space;
    try {
        space = machine.drives().disk_free_space(root_path);
    } catch (const platform::Error&) {
        return 0;
    }
    // The counts are 32-bit, so two of them always fit in 64 bits; only the third product can
    // overflow, and no real drive comes near it.
    const std::uint64_t bytes_per_cluster = std::uint64_t{space.sectors_per_cluster} * space.bytes_per_sector;
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // Dividing the limit avoids a product that could wrap, and the zero test avoids dividing by
    // zero. 64 sectors of 512 bytes make 32768 per cluster; 65536 free clusters then give
    // 2147483648, already too much for a signed 32-bit number.
    if (bytes_per_cluster != 0 && space.free_clusters > limit / bytes_per_cluster)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(bytes_per_cluster * space.free_clusters);
}

} // namespace common
