// Bankwright, the patch-set compiler: its welcome window on the machine, in real windows.
#include "apps/BankwrightProgram.h"
#include "apps/Host.h"
#include "view/Run.h"

#include <exception>
#include <iostream>

int main()
{
    if (!view::open_display(std::cerr))
        return view::exit_no_display;
    try {
        apps::Host host(apps::BankwrightProgram::title, apps::prepare_machine_root(), toolkit::ClockKind::Real);
        apps::BankwrightProgram program(host.context());
        return view::run_with_display(host.app(), [&] { program.start(); });
    } catch (const std::exception& error) {
        std::cerr << "bankwright: " << error.what() << '\n';
        return 1;
    }
}
