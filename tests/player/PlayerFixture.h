#pragma once

#include "apps/KvxProgram.h"
#include "panel/Main.h"
#include "player/PlayerWindow.h"
#include "support/KvxFixture.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace player_test {

inline const char* const playlist_path = "C:\\KVX\\Playlist.ini";

// kvx as the program composes it (the control panel with the player window behind its hooks), on a
// machine with the driver, the program directory C:\KVX and a folder of songs C:\MIDI. The machine is
// built by the test first; show_main() starts the run, open_player() clicks "MIDI player".
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest()
    {
        support::installed_driver(builder);
        builder.directory("C:\\KVX");
        setting("Directory", "C:\\KVX");
        setting("RAM installed", "Found 4194304 bytes of DRAM.");
        setting("MID Directory", "C:\\MIDI");
        for (const char* song : {"b.mid", "A.MID", "c.Mid"})
            builder.file(std::string("C:\\MIDI\\") + song, "MThd");
        builder.file("C:\\MIDI\\notes.txt", "not a song");
        builder.directory("C:\\MIDI\\MORE");
        builder.midi_out(-1, "MIDI Mapper");
    }

    ~PlayerTest() override
    {
        if (run) {
            run->user.verify();
            run->app.set_dialogs(nullptr);
        }
    }

    void setting(std::string_view key, std::string_view value)
    {
        builder.setting("Vornal Zadeziroz", "Control Panel", key, value);
    }
    std::optional<std::string> saved(std::string_view key)
    {
        return builder.read_setting("Vornal Zadeziroz", "Control Panel", key);
    }

    void start()
    {
        run = std::make_unique<support::KvxRun>(builder);
        kvx = std::make_unique<apps::KvxProgram>(run->context);
        run->app.set_dialogs(&acting_dialogs);
    }

    // The control panel shown, its memory probe finished.
    void show_main()
    {
        if (!run)
            start();
        user().act([&] { main().show(); });
        user().run_for(1500);
    }

    void open_player()
    {
        show_main();
        user().click(main().Label5);
    }

    // `action` runs while the box titled `title` is up, before it is answered.
    void while_box(const std::string& title, std::function<void()> action) { box_actions[title] = std::move(action); }

    panel::Main& main() { return kvx->main(); }
    player::PlayerWindow& window() { return kvx->player(); }
    support::ScriptedUser& user() { return run->user; }
    platform::Machine& machine() { return run->machine; }

    support::MachineBuilder builder;
    std::unique_ptr<support::KvxRun> run;
    std::unique_ptr<apps::KvxProgram> kvx;

private:
    class ActingDialogs : public toolkit::Dialogs {
    public:
        explicit ActingDialogs(PlayerTest& fixture) : fixture_(fixture) {}
        toolkit::MsgAnswer message_box(const toolkit::MessageBoxRequest& request) override
        {
            if (auto it = fixture_.box_actions.find(request.title); it != fixture_.box_actions.end()) {
                auto action = std::move(it->second);
                fixture_.box_actions.erase(it);
                action();
            }
            return fixture_.run->user.dialogs().message_box(request);
        }
        std::string input_box(const toolkit::InputBoxRequest& request) override
        {
            return fixture_.run->user.dialogs().input_box(request);
        }

    private:
        PlayerTest& fixture_;
    };

    std::map<std::string, std::function<void()>> box_actions;
    ActingDialogs acting_dialogs{*this};
};

} // namespace player_test
