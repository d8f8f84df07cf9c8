#pragma once

#include "common/FormWindows.h"
#include "common/LoopScheduler.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "support/MachineBuilder.h"
#include "support/ScriptedUser.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// A machine on a virtual clock whose programs open their windows as forms of one application, with
// the forms on the machine's desktop and a scripted user. Lay out through `builder`, then open().
class ToolWindowFixture : public testing::Test {
protected:
    void open()
    {
        machine = builder.open(scheduler);
        form_windows.emplace(app, machine->windows());
        user = std::make_unique<support::ScriptedUser>(app);
    }

    // Starts a command line as the programs start it, and lets the loop run what is due.
    platform::TaskId start(const std::string& command_line, platform::WindowStyle style)
    {
        platform::TaskId task = 0;
        user->act([&] { task = machine->programs().start(command_line, style); });
        user->run_for(0);
        return task;
    }

    template <class P>
    P* program(platform::TaskId task)
    {
        return dynamic_cast<P*>(machine->programs().program(task));
    }

    bool running(platform::TaskId task) { return machine->programs().running(task); }

    support::MachineBuilder builder;
    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    common::LoopScheduler scheduler{app.loop()};
    std::unique_ptr<platform::Machine> machine;
    std::optional<common::FormWindows> form_windows;
    std::unique_ptr<support::ScriptedUser> user;
};
