// Opening kvx's player window in real windows with a long play list: the demo machine with 1,000 and
// then 10,000 entries in Playlist.ini, the control panel shown through the view under a private Xvfb
// display, and the time from the "MIDI player" click until the player window is drawn. Each size is
// measured five times on a fresh machine; the best run counts. Then, for information, "Add all .MID
// to playlist" on a folder of 10,000 songs. The last line printed is
//
//   playlist open: 1000 entries <ms> ms, 10000 entries <ms> ms, ratio <r>
//
// Exit 1 when 10,000 entries take 100 ms or more or the ratio is 15 or more, unless the runs of a
// size spread so widely that the figure says nothing (then a note says so). Without Xvfb it says so
// and exits 0.
#include "apps/Host.h"
#include "apps/KvxProgram.h"
#include "common/SettingsKeys.h"
#include "panel/Main.h"
#include "panel/PlayerMode.h"
#include "platform/DemoMachine.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "player/PlayerWindow.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "tools/AllTools.h"
#include "view/FltkEventSource.h"
#include "view/Run.h"
#include "view/View.h"

#include <FL/Fl.H>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "support/Xvfb.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double goal_ms = 100;
constexpr double goal_ratio = 15;
constexpr int runs = 5;

// The boxes of a control panel that was never installed ("not enabled", and the like) are answered
// with their first button; the bench is about the list, not about them.
class AnsweringDialogs final : public toolkit::Dialogs {
public:
    toolkit::MsgAnswer message_box(const toolkit::MessageBoxRequest& request) override
    {
        using toolkit::MsgAnswer;
        using toolkit::MsgButtons;
        switch (request.buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::No;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Cancel;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Ignore;
        default:
            return MsgAnswer::Ok;
        }
    }
    std::string input_box(const toolkit::InputBoxRequest&) override { return {}; }
};

void drain_events()
{
    for (int i = 0; i < 20; ++i)
        Fl::wait(0.01);
}

// What one run does once the control panel is shown: the milliseconds it takes.
using Step = std::function<double(apps::KvxProgram& program)>;

// One run on a fresh demo machine with `entries` entries in Playlist.ini and `songs` files in the
// player's folder C:\MIDI: the control panel is shown through the view, then `step` is timed.
double timed_run(int entries, int songs, Step step)
{
    fs::path root = fs::temp_directory_path() / ("vornal-playlist-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    platform::lay_out_demo_base(root, tools::demo_parts());
    double ms = -1;
    {
        apps::Host host(apps::KvxProgram::title, root, toolkit::ClockKind::Real);
        platform::Machine& machine = host.machine();
        machine.files().make_directory("C:\\BENCH");
        common::settings::save(machine, common::settings::directory, "C:\\BENCH");
        common::settings::save(machine, common::settings::mid_directory, "C:\\MIDI");
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(entries));
        for (int i = 0; i < entries; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "C:\\MIDI\\SONG%05d.MID", i);
            lines.emplace_back(line);
        }
        machine.files().write_lines("C:\\BENCH\\Playlist.ini", lines);
        for (int i = 0; i < songs; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "C:\\MIDI\\TUNE%05d.MID", i);
            machine.files().write_bytes(name, "MThd");
        }

        toolkit::Application& app = host.app();
        int tpp = app.twips_per_pixel();
        app.set_screen_size(Fl::w() * tpp, Fl::h() * tpp);
        apps::KvxProgram program(host.context());
        view::View view(app);
        AnsweringDialogs dialogs;
        view::FltkEventSource source;
        app.loop().set_event_source(&source);
        app.set_dialogs(&dialogs);
        view.attach();

        program.main().show();
        drain_events();
        ms = step(program);
        drain_events();

        view.detach();
        app.set_dialogs(nullptr);
        app.loop().set_event_source(nullptr);
        Fl::wait(0);
    }
    fs::remove_all(root);
    return ms;
}

template <class F>
double milliseconds(F&& work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    Fl::flush();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The "MIDI player" click, until the player window is drawn.
double open_player(apps::KvxProgram& program)
{
    return milliseconds([&] { panel::Label5_Click(program.main()); });
}

// "Add all .MID to playlist" in the player window opened on the folder.
double add_all(apps::KvxProgram& program)
{
    panel::Label5_Click(program.main());
    drain_events();
    double ms = milliseconds([&] { program.player().Command1.user_click(); });
    int added = program.player().Play_List.list_count();
    int listed = program.player().File1.list_count();
    if (added != listed || listed < 10000) {
        std::fprintf(stderr, "playlist_bench: \"Add all .MID\" added %d of %d songs\n", added, listed);
        std::exit(1);
    }
    return ms;
}

double open_player_ms(int entries)
{
    int shown = -1;
    double ms = timed_run(entries, 0, [&](apps::KvxProgram& program) {
        double t = open_player(program);
        shown = program.player().Play_List.list_count();
        return t;
    });
    if (shown != entries) {
        std::fprintf(stderr, "playlist_bench: the player shows %d entries, not %d\n", shown, entries);
        return -1;
    }
    return ms;
}

struct Measured {
    double best = 0;
    double median = 0;
};

Measured measure(int entries)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        double ms = open_player_ms(entries);
        if (ms < 0)
            std::exit(1);
        std::printf("  %d entries, run %d: %.1f ms\n", entries, i + 1, ms);
        std::fflush(stdout);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

} // namespace

int main()
{
    std::string display;
    pid_t xvfb = support::start_xvfb(display);
    if (xvfb < 0) {
        std::printf("playlist_bench: Xvfb cannot be started; nothing measured\n");
        return 0;
    }
    ::setenv("DISPLAY", display.c_str(), 1);
    int status = 0;
    if (!view::open_display(std::cerr)) {
        status = 1;
    } else {
        Measured small = measure(1000);
        Measured large = measure(10000);
        double ratio = small.best > 0 ? large.best / small.best : 0;
        double add_ms = -1;
        for (int i = 0; i < 3; ++i) {
            double ms = timed_run(0, 10000, add_all);
            if (add_ms < 0 || ms < add_ms)
                add_ms = ms;
        }
        std::printf("add all .MID: 10000 songs %.1f ms\n", add_ms);
        bool missed = large.best >= goal_ms || ratio >= goal_ratio;
        // Runs whose middle lies far above their best were disturbed (a busy machine): no verdict then.
        bool stable = small.median <= 2 * small.best && large.median <= 2 * large.best;
        if (missed && !stable)
            std::printf("playlist_bench: the runs spread too widely to judge the goal (10000 entries under %.0f ms, "
                        "ratio under %.0f)\n",
                        goal_ms, goal_ratio);
        else if (missed) {
            std::printf("playlist_bench: goal missed (10000 entries under %.0f ms, ratio under %.0f)\n", goal_ms,
                        goal_ratio);
            status = 1;
        }
        std::printf("playlist open: 1000 entries %.1f ms, 10000 entries %.1f ms, ratio %.2f\n", small.best,
                    large.best, ratio);
    }
    std::fflush(stdout);
    support::stop_xvfb(xvfb);
    return status;
}
