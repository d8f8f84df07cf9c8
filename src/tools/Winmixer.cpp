#include "tools/Winmixer.h"

#include "tools/ShowAsStarted.h"
#include "tools/WinmixerWindow.h"

#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "platform/WindowList.h"
#include "toolkit/Application.h"

namespace tools {

Winmixer::Winmixer(toolkit::Application& app) : app_(app) {}

Winmixer::~Winmixer() = default;

void Winmixer::start()
{
    auto& windows = machine().windows();
    if (windows.find(WinmixerWindow::title) != 0) {
        windows.activate(WinmixerWindow::title);
        exit(0);
        return;
    }
    window_ = std::make_unique<WinmixerWindow>(app_);
    window_->on_unload = [this](toolkit::Cancel&) { exit(0); };
    show_as_started(*window_, context().style, Maximize::AsNormal);
}

void Winmixer::terminate()
{
    if (window_ && window_->is_loaded()) {
        window_->on_unload = nullptr;
        window_->unload();
    }
    exit(1);
}

void Winmixer::register_in(platform::ProgramRegistry& registry, toolkit::Application& app)
{
    registry.add(program_name, [&app] { return std::make_unique<Winmixer>(app); });
}

} // namespace tools
