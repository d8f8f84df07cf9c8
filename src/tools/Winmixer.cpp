/*
 * Opens the mixer window, or hands over to one that is already open, which it recognises by the
 * window title alone.
 */
#include "tools/Winmixer.h"

#include "tools/WinmixerWindow.h"

#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "platform/WindowList.h"
#include "toolkit/Application.h"

namespace tools {

Winmixer::Winmixer(toolkit::Application& app) : WindowProgram(app) {}

// Defined here because destroying the window's unique_ptr needs the complete WinmixerWindow, which
// the header only declares.
Winmixer::~Winmixer() = default;

void Winmixer::start()
{
    auto& windows = machine().windows();
    if (windows.find(WinmixerWindow::title) != 0) {
        windows.activate(WinmixerWindow::title);
        exit(0);
        return;
    }
    open(std::make_unique<WinmixerWindow>(app()), Maximize::AsNormal);
}

void Winmixer::register_in(platform::ProgramRegistry& registry, toolkit::Application& app)
{
    // The factory keeps a reference, so the application must outlive its use.
    registry.add(program_name, [&app] { return std::make_unique<Winmixer>(app); });
}

} // namespace tools
