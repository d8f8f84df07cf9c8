#pragma once

#include "apps/Host.h"
#include "apps/KvxProgram.h"
#include "panel/Main.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "setup/Installer.h"
#include "setup/Splashscreen.h"
#include "support/MachineBuilder.h"
#include "support/ScriptedUser.h"
#include "toolkit/Application.h"
#include "tools/Iwcfgpnl.h"
#include "tools/Notepad.h"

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
        host = std::make_unique<apps::Host>(apps::KvxProgram::title, toolkit::ClockKind::Virtual,
                                            [this](platform::Scheduler& scheduler) { return builder.open(scheduler); });
        kvx = std::make_unique<apps::KvxProgram>(host->context());
        machine = &host->machine();
        user = std::make_unique<support::ScriptedUser>(host->app());
        // Boxes may carry an action of the user's while they are shown (editing in Notepad).
        user_dialogs = &user->dialogs();
        host->app().set_dialogs(&acting_dialogs);
    }

    ~FirstRunFixture() override
    {
        if (user)
            user->verify();
        if (host)
            host->app().set_dialogs(nullptr);
    }

    panel::Main& main() { return kvx->main(); }
    setup::Splashscreen& s() { return kvx->splash(); }
    setup::Drive_Selection& chooser() { return kvx->installer().chooser(); }
    setup::Search& search() { return kvx->installer().search(); }

    // Runs `code` as an event of the program, as a timer tick would.
    void act(const std::function<void()>& code) { user->act(code); }

    // `action` runs while the box titled `title` is up, before it is answered.
    void while_box(const std::string& title, std::function<void()> action) { box_actions[title] = std::move(action); }

    std::string setting(std::string_view section, std::string_view key)
    {
        return builder.read_setting("Vornal Zadeziroz", section, key).value_or("<absent>");
    }

    support::MachineBuilder builder;
    std::unique_ptr<apps::Host> host;
    std::unique_ptr<apps::KvxProgram> kvx;
    platform::Machine* machine = nullptr;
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
