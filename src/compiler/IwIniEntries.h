#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compiler {

// How the installer reads IW.INI's sections as the driver does: a section runs from its header (a line
// "[name]", blanks around it allowed) to the next header; names and keys are compared case-blind, a key
// being the text before a line's first "=" without the blanks around it.

// The index of the "[vendors]" line whose key is "default": the set the driver loads. Only the lines of
// the first "[vendors]" section count.
std::optional<std::size_t> vendors_default_line(const std::vector<std::string>& lines);

// The first line that already enters a set named `name`: a key of "[patch descriptions]" or "[vendors]",
// or the header "[vendor name]".
std::optional<std::string> line_naming_set(const std::vector<std::string>& lines, std::string_view name);

// "default" is the key of the driver's own choice in "[vendors]": no set can be named so.
bool is_reserved_set_name(std::string_view name);

} // namespace compiler
