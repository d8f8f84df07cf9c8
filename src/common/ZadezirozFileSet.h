#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace common {

// One file of the soundbank and the share of the first run's progress bar its arrival adds.
struct BankFile {
    std::string_view name;
    std::int16_t percent;
};

// The eleven bank files in their copy order: what the first run copies and what the removal
// takes from a drive's root.
const std::array<BankFile, 11>& zadeziroz_file_set();

} // namespace common
