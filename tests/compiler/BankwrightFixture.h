#pragma once

#include "apps/BankwrightProgram.h"
#include "apps/Host.h"
#include "compiler/Menu.h"
#include "compiler/Welcome.h"
#include "platform/Machine.h"
#include "support/MachineBuilder.h"
#include "support/ScriptedUser.h"
#include "toolkit/Application.h"

namespace compiler_test {

// Bankwright wired as the program wires it, on a machine the test builds first, on a virtual clock,
// with a scripted user.
class BankwrightRun {
public:
    explicit BankwrightRun(support::MachineBuilder& builder)
        : host(apps::BankwrightProgram::title, toolkit::ClockKind::Virtual,
               [&builder](platform::Scheduler& scheduler) { return builder.open(scheduler); }),
          program(host.context()), user(host.app())
    {
    }
    BankwrightRun(const BankwrightRun&) = delete;
    BankwrightRun& operator=(const BankwrightRun&) = delete;

    toolkit::Application& app() { return host.app(); }
    platform::Machine& machine() { return host.machine(); }

    // The welcome window, then "Continue": the menu is up.
    void to_menu()
    {
        program.start();
        user.click(program.welcome().Command2);
    }

    apps::Host host;
    apps::BankwrightProgram program;
    support::ScriptedUser user;
};

} // namespace compiler_test
