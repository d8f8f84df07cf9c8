#pragma once

#include "compiler/ConfigEntryList.h"

#include <string>
#include <vector>

namespace compiler {

// The lines of a gIPC configuration: an eight-line head dated `date`, then every instrument, then
// every drum, in list order. A bank block (an empty line, the bank's header, its name and its
// "PatchDir=" line) comes before the first entry of each list and before every entry whose bank
// differs from the one written just before it in the same list; an entry in an exclusion group is
// preceded by its "#exclude:" line. Every "PatchDir=" line names `directory` and a backslash.
std::vector<std::string> configuration_lines(const std::vector<Config_Entry>& instruments,
                                             const std::vector<Config_Entry>& drums, const std::string& directory,
                                             const std::string& date);

} // namespace compiler
