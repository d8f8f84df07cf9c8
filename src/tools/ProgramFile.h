#pragma once

#include <string_view>

namespace platform {
class MachineLayout;
}

namespace tools {

// The program file `directory`\`file` on a machine being laid out, starting the registered program
// `program`.
void add_program_file(platform::MachineLayout& layout, std::string_view directory, std::string_view file,
                      std::string_view program);

} // namespace tools
