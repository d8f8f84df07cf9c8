#pragma once

#include <string>

namespace toolkit {

// The order list boxes sort in: letters without regard to case, as the old controls did.
bool less_ignoring_case(const std::string& a, const std::string& b);
bool equal_ignoring_case(const std::string& a, const std::string& b);
char lower_ascii(char c);

} // namespace toolkit
