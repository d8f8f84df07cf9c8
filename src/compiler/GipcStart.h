#pragma once

#include <string>

namespace compiler {

class Main;

// gIPC's command line for the configuration picked in the compile window: gipc.exe in `Gipc_Dir`, the
// browsed directory as "d:", the picked file as "i:" and the name box's text + ".fff" as "n:".
std::string gipc_command_line(const Main& main);

} // namespace compiler
