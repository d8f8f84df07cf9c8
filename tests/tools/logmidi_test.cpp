/*
 * Checks the MIDI song scan directly and then logmidi.exe as a program started on a simulated
 * machine. Songs are built in memory from event lists, so every expected program and drum note can
 * be read off the test. For the program tests, files and settings go into the builder first,
 * list() opens the machine and starts the task, and user->run_for() moves the clock until the
 * listing is written. The result is read back from CUSTOM.INI in the current directory and from
 * the exit code in the machine's record.
 */
#include "ToolWindowFixture.h"

#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "tools/DemoSongs.h"
#include "tools/Logmidi.h"
#include "tools/MidiSongScan.h"
#include "tools/MidiSongWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tools::note_off;
using tools::note_on;
using tools::program_change;

constexpr int drums = 9;

TEST(MidiSongScan, ListsProgramsAndDrumNotesOnceInFirstUseOrder)
{
    // The event holds two data bytes and no status byte, so it takes its status from the event
    // before it. It has to follow a note-on for channel index 9 in the track, otherwise 36 would
    // not count as a drum note.
    tools::SongEvent running_note{10, {36, 90}}; // running status: one more note on channel 10
    const auto song = tools::write_song({
        {tools::tempo(0, 500000), program_change(0, 0, 25), note_on(0, drums, 35), running_note,
         note_on(5, drums, 35), note_on(0, drums, 40, 0), note_off(10, drums, 35)},
        {program_change(0, 1, 0), program_change(0, 2, 25), note_on(0, 1, 60), {0, {0xF0, 0x02, 0x7E, 0xF7}},
         program_change(3, 3, 127)},
    });
    // The results run across both tracks: 25 opens the first, 0 and 127 are new in the second, and
    // its second 25 is dropped. Among the drum notes the later 35 is a repeat, and 40 has velocity
    // 0.
    const auto use = tools::scan_song(song);
    EXPECT_EQ(use.tracks, 2);
    EXPECT_EQ(use.programs, (std::vector<int>{25, 0, 127}));
    // A note on another channel and a note-on without velocity are no drum notes.
    EXPECT_EQ(use.drum_notes, (std::vector<int>{35, 36}));
}

TEST(MidiSongScan, RefusesWhatIsNoMidiFile)
{
    const auto good = tools::write_song({{program_change(0, 0, 1)}});
    // Four ways to fail: a wrong header, no bytes at all, a song cut three bytes short, and a
    // track whose first event is data bytes with no earlier status to run on from.
    for (const std::string& bytes : {std::string("RIFF....not a song"), std::string(), good.substr(0, good.size() - 3),
                                     tools::write_song({{{0, {0x40, 0x40}}}})})
        EXPECT_THROW(tools::scan_song(bytes), std::runtime_error) << bytes.size() << " bytes";
}

class LogmidiTest : public ToolWindowFixture {
protected:
    LogmidiTest()
    {
        builder.file("C:\\WINDOWS\\LOGMIDI.EXE", platform::ProgramRegistry::stub_bytes("logmidi.exe"));
        builder.directory("C:\\WORK");
    }

    // Opening the machine comes first, so a test must give the builder its song before calling
    // this. The directory is changed before the start because the program writes its listing into
    // the directory it was started in.
    platform::TaskId list(const std::string& song)
    {
        open();
        machine->files().ch_dir("C:\\WORK");
        return start("C:\\WINDOWS\\LOGMIDI.EXE " + song, platform::WindowStyle::MinimizedNoFocus);
    }

    // Finds the exit by task, as other programs may be in the same record. A result of -1 means
    // that no exit was recorded for the task, which keeps it apart from the codes 0 and 1 tested
    // here.
    int exit_code(platform::TaskId task)
    {
        for (const auto& exit : machine->record().exits())
            if (exit.task == task)
                return exit.exit_code;
        return -1;
    }
};

TEST_F(LogmidiTest, WritesItsListingIntoItsCurrentDirectory)
{
    builder.file("C:\\SONGS\\TUNE.MID", tools::write_song({{program_change(0, 0, 3), program_change(0, 1, 32),
                                                             note_on(0, drums, 40), note_on(0, drums, 35)}}));
    const auto task = list("C:\\SONGS\\TUNE.MID");
    // Starting the program writes nothing yet; the listing appears when the clock runs.
    EXPECT_FALSE(builder.exists("C:\\WORK\\CUSTOM.INI"));

    user->run_for(100);
    EXPECT_EQ(builder.lines("C:\\WORK\\CUSTOM.INI"),
              (std::vector<std::string>{"[LOGMIDI]", "song=C:\\SONGS\\TUNE.MID", "tracks=1", "programs=2",
                                        "drum notes=2", "M3 program change", "M32 program change", "P40 drum note",
                                        "P35 drum note"}));
    EXPECT_FALSE(running(task));
    EXPECT_EQ(exit_code(task), 0);
}

TEST_F(LogmidiTest, TakesAsLongAsTheMachineSays)
{
    builder.tool("logmidi.exe", "delay", "3000");
    builder.file("C:\\TUNE.MID", tools::write_song({{program_change(0, 0, 3)}}));
    list("C:\\TUNE.MID");
    // One step before the delay of 3000 is over there must be no file, and the last step must
    // bring it.
    user->run_for(2999);
    EXPECT_FALSE(builder.exists("C:\\WORK\\CUSTOM.INI"));
    user->run_for(1);
    EXPECT_TRUE(builder.exists("C:\\WORK\\CUSTOM.INI"));
}

TEST_F(LogmidiTest, WritesNoListingForAMissingOrBrokenSong)
{
    builder.file("C:\\BAD.MID", "not a song");
    for (const char* song : {"C:\\BAD.MID", "C:\\NONE.MID"}) {
        SCOPED_TRACE(song);
        // Each pass needs a machine of its own, so the previous one is dropped before list() opens
        // the next.
        user.reset();
        host.reset();
        const auto task = list(song);
        user->run_for(100);
        EXPECT_FALSE(builder.exists("C:\\WORK\\CUSTOM.INI"));
        EXPECT_EQ(exit_code(task), 1);
    }
}

TEST_F(LogmidiTest, TheDemoSongsAreListed)
{
    tools::add_demo_songs(builder.layout());
    const auto task = list("C:\\MIDI\\BAND.MID");
    user->run_for(100);
    EXPECT_EQ(exit_code(task), 0);
    const auto listing = builder.lines("C:\\WORK\\CUSTOM.INI");
    // The first five lines are the section name, the song and the three counts, so the comparison
    // begins at the sixth.
    EXPECT_EQ(std::vector<std::string>(listing.begin() + 5, listing.end()),
              (std::vector<std::string>{"M25 program change", "M33 program change", "M16 program change",
                                        "P35 drum note", "P42 drum note", "P38 drum note"}));
    for (const char* song : {"PIANO.MID", "STRINGS.MID", "GROOVE.MID"})
        EXPECT_NO_THROW(tools::scan_song(*builder.bytes(std::string("C:\\MIDI\\") + song))) << song;
}

} // namespace
