#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// The section an INI header line opens, read as the driver reads it ("[ vendors ]" -> "vendors"),
// or none for any other line.
std::optional<std::string> section_of(std::string_view line);

} // namespace tools
