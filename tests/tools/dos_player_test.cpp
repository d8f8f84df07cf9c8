/*
 * Runs the DOS song player through its batch file on a simulated machine and checks how long it
 * plays, how keys end it and what it reports when it cannot play. The fixture describes the disk
 * and the song in the builder; start() opens the machine from that description at its first call
 * and launches the batch. Time moves when the manual scheduler is advanced, so the log, the task
 * list, the windows and the card can be read at chosen moments.
 */
#include "platform/Card.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"
#include "tools/DosPlayer.h"
#include "tools/DriverTools.h"
#include "tools/MidiSongWriter.h"
#include "tools/SupportFileContents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* window_title = "MIDIPLAY - PLAY";

// The DOS player as the player engine runs it: MIDIPLAY.BAT from the Windows directory on the copy
// of the song, minimised without the focus.
class DosPlayerTest : public ::testing::Test {
protected:
    DosPlayerTest()
    {
        builder.iw_ini({"[vendors]", "default=none"});
        builder.env("PATH", "C:\\WINDOWS;C:\\IWAVE");
        builder.file("C:\\WINDOWS\\MIDIPLAY.BAT", tools::support_file_bytes(4));
        builder.file("C:\\tempxx.mid", tools::midi_song({0, 48}, {36}, 3000));
        tools::add_driver_tools(builder.layout(), "C:\\IWAVE");
    }

    // An open machine is kept, so a test that changes the builder between starts must reset
    // machine first to have the change opened. Advancing by 10 lets the batch get as far as
    // starting the player.
    void start(const std::string& song = "C:\\tempxx.mid")
    {
        if (!machine) {
            machine = builder.open(scheduler);
            tools::register_driver_tools(machine->program_registry());
        }
        machine->programs().start("C:\\WINDOWS\\MIDIPLAY.BAT " + song, platform::WindowStyle::MinimizedNoFocus);
        scheduler.advance(10);
    }

    std::vector<std::string> result() { return machine->files().read_lines("C:\\IWAVE\\result.log"); }
    bool playing() { return !machine->programs().running_tasks(tools::DosPlayer::program_name).empty(); }

    support::MachineBuilder builder;
    support::ManualScheduler scheduler;
    std::unique_ptr<platform::Machine> machine;
};

TEST_F(DosPlayerTest, PlaysForTheSongsLengthInItsTitledWindowAndHoldsTheCard)
{
    start();
    EXPECT_TRUE(playing());
    EXPECT_NE(machine->windows().find(window_title), 0u);
    ASSERT_EQ(result().size(), 4u);
    EXPECT_EQ(result()[1], "Playing C:\\tempxx.mid");
    EXPECT_EQ(result()[3], "Playing.");
    EXPECT_TRUE(machine->card().busy()) << "the card is in use while a song plays";

    // start() has already used 10, so this reaches 2910 of the song's 3000; the next 200 pass its
    // end at 3110.
    scheduler.advance(2900);
    EXPECT_TRUE(playing());
    scheduler.advance(200);
    EXPECT_FALSE(playing()) << "it ends by itself when the song is over";
    scheduler.run_until_idle();
    EXPECT_EQ(machine->windows().find(window_title), 0u);
    EXPECT_FALSE(machine->card().busy());
}

TEST_F(DosPlayerTest, EnterThenEscEndsIt)
{
    start();
    // The player was started without the focus, and the keys go to the active window. In them ~
    // stands for Enter.
    machine->windows().activate(window_title);
    machine->windows().send_keys("{ESC}");
    EXPECT_TRUE(playing()) << "Esc alone does not end it";
    machine->windows().send_keys("~x{ESC}");
    EXPECT_TRUE(playing()) << "another key between them does not either";
    machine->windows().send_keys("~{ESC}");
    scheduler.advance(10);
    EXPECT_FALSE(playing());
    EXPECT_FALSE(machine->card().busy());
}

TEST_F(DosPlayerTest, ASongItCannotPlayIsReportedAsOutOfMemory)
{
    enum class Cause { NoFile, NotASong, BusyCard, Described };
    for (auto cause : {Cause::NoFile, Cause::NotASong, Cause::BusyCard, Cause::Described}) {
        SCOPED_TRACE(static_cast<int>(cause));
        machine.reset();
        if (cause == Cause::NotASong)
            builder.file("C:\\tempxx.mid", "MThd broken");
        if (cause == Cause::Described)
            builder.tool("play.exe", "memory", "out");
        // Assigned on each pass, so the busy card of one pass is cleared for the next.
        builder.description().card().busy = cause == Cause::BusyCard;
        start(cause == Cause::NoFile ? "C:\\gone.mid" : "C:\\tempxx.mid");
        ASSERT_EQ(result().size(), 4u);
        EXPECT_EQ(result()[3], tools::DosPlayer::out_of_memory);
        EXPECT_FALSE(playing());
        // Undoes the broken song and the memory setting, so that the next cause is tested on its
        // own.
        builder.file("C:\\tempxx.mid", tools::midi_song({0}, {}, 1000));
        builder.tool("play.exe", "memory", "in");
    }
}

} // namespace
