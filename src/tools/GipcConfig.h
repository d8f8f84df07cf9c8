#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// A gIPC configuration as gipc.exe reads it: "[Ultrasound]" with the default "PatchDir=", then bank
// sections "[Melodic Bank <n>]" and "[Drum Bank <n>]", each with its own "PatchDir=", optional
// "#exclude:<group>" lines that apply to the next entry, and entries "<patch number>=<patch name>".
// Other sections, "BankName=" lines, comments ("#", ";") and empty lines carry no entries.
struct GipcEntry {
    std::uint16_t patch = 0;
    std::uint16_t bank = 0;
    bool drum = false;
    std::uint16_t exclusion_group = 0;
    std::string name;
    std::string pat_path;  // the bank's patch directory, the name and ".pat"
};

struct GipcConfig {
    std::vector<GipcEntry> entries;  // in file order
};

// Throws std::invalid_argument for a line of a bank that is neither a comment nor a valid entry.
GipcConfig parse_gipc_config(const std::vector<std::string>& lines);

// A directory and a file name with one backslash between them.
std::string join_directory(std::string_view directory, std::string_view name);

} // namespace tools
