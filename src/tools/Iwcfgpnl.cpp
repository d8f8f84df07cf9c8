#include "tools/Iwcfgpnl.h"

#include "tools/IwcfgpnlWindow.h"
#include "tools/ShowAsStarted.h"

#include "platform/Environment.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "toolkit/Application.h"

namespace tools {

Iwcfgpnl::Iwcfgpnl(toolkit::Application& app) : app_(app) {}

Iwcfgpnl::~Iwcfgpnl() = default;

void Iwcfgpnl::start()
{
    std::string iw_ini = machine().environment().get_environment_variable("INTERWAVE");
    window_ = std::make_unique<IwcfgpnlWindow>(app_, machine().files(), iw_ini);
    window_->on_unload = [this](toolkit::Cancel&) { exit(0); };
    show_as_started(*window_, context().style, Maximize::AsNormal);
}

void Iwcfgpnl::terminate()
{
    if (window_ && window_->is_loaded()) {
        window_->on_unload = nullptr;
        window_->unload();
    }
    exit(1);
}

void Iwcfgpnl::register_in(platform::ProgramRegistry& registry, toolkit::Application& app)
{
    registry.add(program_name, [&app] { return std::make_unique<Iwcfgpnl>(app); });
}

} // namespace tools
