#pragma once

#include "compiler/HelpWindow.h"

namespace compiler {

// Help for the .INI compiler: adding, removing and numbering patches.
class Inihelp : public HelpWindow {
public:
    explicit Inihelp(common::Context& context);
};

} // namespace compiler
