#pragma once

#include <optional>
#include <string>
#include <vector>

namespace compiler {

// What the compile window takes from a gIPC configuration: whether it is one (it holds a line with
// "[Ultrasound]"), the entry lines of its first melodic bank and of every drum bank after that, in
// file order, and the second line after that melodic bank's header (its "PatchDir=" line).
struct ConfigurationRead {
    bool valid = false;
    std::vector<std::string> entries;
    std::optional<std::string> patch_dir_line;
};

// A bank's header is only one up to its length limit: melodic banks from 1000 and drum banks from
// 100 on, or headers with trailing blanks, are not headers. A bank's list ends at an empty line or
// at the end of the file; every other line of it is an entry unless it begins with "#".
ConfigurationRead read_configuration(const std::vector<std::string>& lines);

} // namespace compiler
