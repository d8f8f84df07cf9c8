#pragma once

#include "compiler/HelpWindow.h"

namespace compiler {

// Help for the installer: entering a patch set into IW.INI.
class PatchsetInstallHelp : public HelpWindow {
public:
    explicit PatchsetInstallHelp(common::Context& context);
};

} // namespace compiler
