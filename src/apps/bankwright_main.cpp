// Bankwright, the patch-set compiler: opens its machine. Its windows come with its own parts.
#include "apps/Host.h"
#include "view/Run.h"

#include <exception>
#include <iostream>

int main()
{
    if (!view::open_display(std::cerr))
        return view::exit_no_display;
    try {
        apps::Host host("Bankwright", apps::prepare_machine_root(), toolkit::ClockKind::Real);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bankwright: " << error.what() << '\n';
        return 1;
    }
}
