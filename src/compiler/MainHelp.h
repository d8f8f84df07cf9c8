#pragma once

#include "compiler/HelpWindow.h"

namespace compiler {

// Help for the compile window: making a patch set and its per-patch settings.
class MainHelp : public HelpWindow {
public:
    explicit MainHelp(common::Context& context);
};

} // namespace compiler
