/*
 * Puts a registered program's stub on a machine layout; the backslash is added here, so the
 * directory comes without a trailing one.
 */
#include "tools/ProgramFile.h"

#include "platform/MachineLayout.h"
#include "platform/ProgramRegistry.h"

#include <string>

namespace tools {

void add_program_file(platform::MachineLayout& layout, std::string_view directory, std::string_view file,
                      std::string_view program)
{
    layout.add_file(std::string(directory) + "\\" + std::string(file), platform::ProgramRegistry::stub_bytes(program));
}

} // namespace tools
