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

class WinmixerWindow;

// winmixer.exe, the card's mixer: a WinmixerWindow shown as the start asked. Only one runs: a second
// start brings the running mixer's window to the front and ends. The program ends when its window is
// closed.
class Winmixer : public platform::Program {
public:
    static constexpr const char* program_name = "winmixer.exe";

    explicit Winmixer(toolkit::Application& app);
    ~Winmixer() override;

    void start() override;
    void terminate() override;

    // The window, or nullptr when this start found a mixer running.
    WinmixerWindow* window() const { return window_.get(); }

    static void register_in(platform::ProgramRegistry& registry, toolkit::Application& app);

private:
    toolkit::Application& app_;
    std::unique_ptr<WinmixerWindow> window_;
};

} // namespace tools
