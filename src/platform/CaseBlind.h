#pragma once

#include <string>
#include <string_view>

namespace platform {

// Windows compares names without regard to letter case (ASCII letters only, as the machine's names are).
std::string to_upper_ascii(std::string_view text);
std::string to_lower_ascii(std::string_view text);
bool iequals(std::string_view a, std::string_view b);
// Case-blind order, ties broken by the exact text so the order is total.
bool iless(std::string_view a, std::string_view b);
std::string_view trim(std::string_view text);

} // namespace platform
