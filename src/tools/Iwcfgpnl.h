#pragma once

#include "tools/WindowProgram.h"

namespace toolkit {
class Application;
}
namespace platform {
class ProgramRegistry;
}

namespace tools {

class IwcfgpnlWindow;

// iwcfgpnl.exe, the driver's UltraSound Properties: an IwcfgpnlWindow on the IW.INI that the
// INTERWAVE variable names, shown as the start asked. The program ends when the window is closed.
class Iwcfgpnl : public WindowProgram<IwcfgpnlWindow> {
public:
    static constexpr const char* program_name = "iwcfgpnl.exe";

    explicit Iwcfgpnl(toolkit::Application& app);
    ~Iwcfgpnl() override;

    void start() override;

    static void register_in(platform::ProgramRegistry& registry, toolkit::Application& app);
};

} // namespace tools
