#pragma once

#include "apps/Host.h"
#include "apps/KvxProgram.h"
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
        host.emplace(apps::KvxProgram::title, toolkit::ClockKind::Virtual,
                     [this](platform::Scheduler& scheduler) { return builder.open(scheduler); });
        machine = &host->machine();
        user = std::make_unique<support::ScriptedUser>(app());
    }

    toolkit::Application& app() { return host->app(); }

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
    std::optional<apps::Host> host;
    platform::Machine* machine = nullptr;
    std::unique_ptr<support::ScriptedUser> user;
};
