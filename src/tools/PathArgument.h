#pragma once

#include <string>
#include <string_view>

namespace tools {

// A tool that takes a file as its whole argument tail reads it as one path, blanks and all: the tail
// trimmed, with the quotes around it dropped.
std::string path_argument(std::string_view tail);

} // namespace tools
