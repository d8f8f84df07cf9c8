#pragma once

#include "apps/Host.h"
#include "apps/KvxProgram.h"
#include "panel/Main.h"
#include "platform/EventRecord.h"
#include "platform/Machine.h"
#include "support/KvxFixture.h"
#include "support/MachineBuilder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace panel_test {

inline constexpr const char* kvx_app = "Vornal Zadeziroz";

// kvx as the program composes it, on a machine where the soundbank is installed, with its control
// panel shown and settled. Lay out more through `builder` before show().
class KvxWindowsTest : public ::testing::Test {
protected:
    KvxWindowsTest()
    {
        support::installed_driver(builder);
        builder.setting(kvx_app, "Control Panel", "Succesful Installation?", "Yes");
    }

    ~KvxWindowsTest() override { close(); }

    void open()
    {
        host = std::make_unique<apps::Host>(apps::KvxProgram::title, toolkit::ClockKind::Virtual,
                                            [this](platform::Scheduler& scheduler) { return builder.open(scheduler); });
        kvx = std::make_unique<apps::KvxProgram>(host->context());
        user = std::make_unique<support::ScriptedUser>(host->app());
    }

    // The control panel shown, its memory probe done.
    void show()
    {
        open();
        user->act([&] { main().show(); });
        user->run_for(1500);
    }

    // Ends this run; the machine stays on disk as the run left it.
    void close()
    {
        user.reset();
        kvx.reset();
        host.reset();
    }

    panel::Main& main() { return kvx->main(); }
    platform::Machine& machine() { return host->machine(); }
    std::vector<std::string> started() { return machine().record().started_command_lines(); }

    support::MachineBuilder builder;
    std::unique_ptr<apps::Host> host;
    std::unique_ptr<apps::KvxProgram> kvx;
    std::unique_ptr<support::ScriptedUser> user;
};

} // namespace panel_test
