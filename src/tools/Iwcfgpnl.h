#pragma once

#include "platform/Program.h"

#include <memory>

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
class Iwcfgpnl : public platform::Program {
public:
    static constexpr const char* program_name = "iwcfgpnl.exe";

    explicit Iwcfgpnl(toolkit::Application& app);
    ~Iwcfgpnl() override;

    void start() override;
    void terminate() override;

    // The window, or nullptr before the start. It stays until the program is destroyed.
    IwcfgpnlWindow* window() const { return window_.get(); }

    static void register_in(platform::ProgramRegistry& registry, toolkit::Application& app);

private:
    toolkit::Application& app_;
    std::unique_ptr<IwcfgpnlWindow> window_;
};

} // namespace tools
