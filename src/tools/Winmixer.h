#pragma once

#include "tools/WindowProgram.h"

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
class Winmixer : public WindowProgram<WinmixerWindow> {
public:
    static constexpr const char* program_name = "winmixer.exe";

    explicit Winmixer(toolkit::Application& app);
    ~Winmixer() override;

    // window() stays nullptr when this start found a mixer running.
    void start() override;

    static void register_in(platform::ProgramRegistry& registry, toolkit::Application& app);
};

} // namespace tools
