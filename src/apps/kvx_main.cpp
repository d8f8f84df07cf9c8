// kvx, the Vornal Control Panel: its start-up window on the machine, in real windows.
#include "apps/Host.h"
#include "apps/KvxProgram.h"
#include "platform/Error.h"
#include "view/Run.h"

#include <exception>
#include <iostream>

int main()
{
    if (!view::open_display(std::cerr))
        return view::exit_no_display;
    try {
        apps::Host host(apps::KvxProgram::title, apps::prepare_machine_root(), toolkit::ClockKind::Real);
        apps::KvxProgram program(host.context());
        return view::run_with_display(host.app(), [&] { program.start(); });
    } catch (const std::exception& error) {
        std::cerr << "kvx: " << error.what() << '\n';
        return 1;
    }
}
