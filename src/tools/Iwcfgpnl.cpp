/*
 * Opens the patch set window on the file that the INTERWAVE variable names. The path is not
 * checked here, because the window itself reports a file it cannot read in its status line.
 */
#include "tools/Iwcfgpnl.h"

#include "tools/IwcfgpnlWindow.h"

#include "platform/Environment.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "toolkit/Application.h"

namespace tools {

Iwcfgpnl::Iwcfgpnl(toolkit::Application& app) : WindowProgram(app) {}

Iwcfgpnl::~Iwcfgpnl() = default;

void Iwcfgpnl::start()
{
    std::string iw_ini = machine().environment().get_environment_variable("INTERWAVE");
    open(std::make_unique<IwcfgpnlWindow>(app(), machine().files(), iw_ini), Maximize::AsNormal);
}

void Iwcfgpnl::register_in(platform::ProgramRegistry& registry, toolkit::Application& app)
{
    registry.add(program_name, [&app] { return std::make_unique<Iwcfgpnl>(app); });
}

} // namespace tools
