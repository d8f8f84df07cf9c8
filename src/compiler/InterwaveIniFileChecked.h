#pragma once

#include <string>

namespace common {
struct Context;
}

namespace compiler {

// IW.INI's full path from the "Interwave" variable, through the same 145-character buffer as
// kvx's reader. An empty value means the card's software is not installed properly: a box says so and
// the program ends at once.
std::string InterwaveIniFile_Checked(common::Context& context);

} // namespace compiler
