#pragma once

#include "common/Context.h"
#include "common/FormWindows.h"
#include "common/LoopScheduler.h"
#include "common/MachineFileAccess.h"
#include "panel/Main.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "setup/Installer.h"
#include "setup/Splashscreen.h"
#include "support/MachineBuilder.h"
#include "support/ScriptedUser.h"
#include "tools/Iwcfgpnl.h"
#include "tools/Notepad.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// kvx's start-up window with its installer on a test machine and a virtual clock, with a scripted
// user. Lay the machine out through `builder`, then open().
class FirstRunFixture : public testing::Test {
protected:
    void open()
    {
        machine = builder.open(scheduler);
        tools::Notepad::register_in(machine->program_registry(), app);
        tools::Iwcfgpnl::register_in(machine->program_registry(), app);
        file_access.emplace(*machine);
        app.set_file_access(&*file_access);
        form_windows.emplace(app, machine->windows());
        context.emplace(common::Context{app, *machine});
        main = std::make_unique<panel::Main>(*context);
        splash = std::make_unique<setup::Splashscreen>(*context, *main);
        installer = std::make_unique<setup::Installer>(*context, *splash);
        user = std::make_unique<support::ScriptedUser>(app);
        // Boxes may carry an action of the user's while they are shown (editing in Notepad).
        user_dialogs = &user->dialogs();
        app.set_dialogs(&acting_dialogs);
    }

    ~FirstRunFixture() override
    {
        if (user)
            user->verify();
        app.set_dialogs(nullptr);
        app.set_file_access(nullptr);
    }

    setup::Splashscreen& s() { return *splash; }
    setup::Drive_Selection& chooser() { return installer->chooser(); }
    setup::Search& search() { return installer->search(); }

    // Runs `code` as an event of the program, as a timer tick would.
    void act(const std::function<void()>& code) { user->act(code); }

    // `action` runs while the box titled `title` is up, before it is answered.
    void while_box(const std::string& title, std::function<void()> action) { box_actions[title] = std::move(action); }

    std::string setting(std::string_view section, std::string_view key)
    {
        return builder.read_setting("Vornal Zadeziroz", section, key).value_or("<absent>");
    }

    support::MachineBuilder builder;
    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    common::LoopScheduler scheduler{app.loop()};
    std::unique_ptr<platform::Machine> machine;
    std::optional<common::MachineFileAccess> file_access;
    std::optional<common::FormWindows> form_windows;
    std::optional<common::Context> context;
    std::unique_ptr<panel::Main> main;
    std::unique_ptr<setup::Splashscreen> splash;
    std::unique_ptr<setup::Installer> installer;
    std::unique_ptr<support::ScriptedUser> user;

private:
    class ActingDialogs : public toolkit::Dialogs {
    public:
        explicit ActingDialogs(FirstRunFixture& fixture) : fixture_(fixture) {}
        toolkit::MsgAnswer message_box(const toolkit::MessageBoxRequest& request) override
        {
            if (auto it = fixture_.box_actions.find(request.title); it != fixture_.box_actions.end()) {
                auto action = std::move(it->second);
                fixture_.box_actions.erase(it);
                action();
            }
            return fixture_.user_dialogs->message_box(request);
        }
        std::string input_box(const toolkit::InputBoxRequest& request) override
        {
            return fixture_.user_dialogs->input_box(request);
        }

    private:
        FirstRunFixture& fixture_;
    };

    std::map<std::string, std::function<void()>> box_actions;
    toolkit::Dialogs* user_dialogs = nullptr;
    ActingDialogs acting_dialogs{*this};
};
