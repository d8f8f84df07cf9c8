#pragma once

#include "platform/Program.h"

#include <memory>

namespace toolkit {
class Application;
}
namespace platform {
class MachineLayout;
class ProgramRegistry;
}

namespace tools {

class NotepadWindow;

// notepad.exe: opens its one argument, a file path, in a NotepadWindow shown as the start asked
// (maximised, minimised, normal; a hidden start shows nothing). The program ends when the window
// is closed.
class Notepad : public platform::Program {
public:
    static constexpr const char* program_name = "notepad.exe";

    explicit Notepad(toolkit::Application& app);
    ~Notepad() override;

    void start() override;
    void terminate() override;

    // The window, or nullptr before the start. It stays until the program is destroyed.
    NotepadWindow* window() const { return window_.get(); }

    // notepad.exe on the machine, its windows in `app`.
    static void register_in(platform::ProgramRegistry& registry, toolkit::Application& app);
    // NOTEPAD.EXE in the Windows directory of a machine being laid out (the demo machine's).
    static void add_to_demo(platform::MachineLayout& layout);

private:
    toolkit::Application& app_;
    std::unique_ptr<NotepadWindow> window_;
};

} // namespace tools
