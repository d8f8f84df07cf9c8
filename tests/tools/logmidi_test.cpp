#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"
#include "tools/DriverTools.h"
#include "tools/MidiSongWriter.h"
#include "tools/ProgramFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// LOGMIDI.EXE as the estimate runs it: from the root of drive C on the song's copy.
class LogmidiTest : public ::testing::Test {
protected:
    LogmidiTest()
    {
        tools::add_program_file(builder.layout(), "C:\\WINDOWS", "LOGMIDI.EXE", "logmidi.exe");
        builder.file("C:\\tempxxx.mid", tools::midi_song({1, 12, 1, 127}, {36, 42, 36}, 2000));
    }

    void run()
    {
        if (!machine) {
            machine = builder.open(scheduler);
            tools::register_driver_tools(machine->program_registry());
            machine->files().ch_drive("C");
            machine->files().ch_dir("C:\\");
        }
        machine->programs().start("C:\\WINDOWS\\LOGMIDI.EXE C:\\tempxxx.mid", platform::WindowStyle::MinimizedNoFocus);
    }

    bool listed() { return machine->files().file_exists("C:\\CUSTOM.INI"); }

    support::MachineBuilder builder;
    support::ManualScheduler scheduler;
    std::unique_ptr<platform::Machine> machine;
};

TEST_F(LogmidiTest, ListsEachProgramAndDrumNoteOnceAfterFiveHeaderLines)
{
    run();
    auto lines = machine->files().read_lines("C:\\CUSTOM.INI");
    ASSERT_EQ(lines.size(), 5u + 5u);
    std::vector<std::string> keys;
    for (std::size_t i = 5; i < lines.size(); ++i)
        keys.push_back(lines[i].substr(0, lines[i].find(' ') + 1));
    EXPECT_EQ(keys, (std::vector<std::string>{"M1 ", "M12 ", "M127 ", "P36 ", "P42 "}));
    // A key with its blank never matches inside a longer number.
    EXPECT_EQ(lines[5].find("M12 "), std::string::npos);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i].find("M1 "), std::string::npos) << lines[i];
}

TEST_F(LogmidiTest, ASongItCannotReadLeavesNoListingNotEvenAnOldOne)
{
    builder.file("C:\\CUSTOM.INI", "an old listing");
    builder.file("C:\\tempxxx.mid", "no song");
    run();
    EXPECT_FALSE(listed());
}

TEST_F(LogmidiTest, TheDescriptionCanMakeItSlow)
{
    builder.tool("logmidi.exe", "delay", "1500");
    run();
    scheduler.advance(1400);
    EXPECT_FALSE(listed());
    scheduler.advance(200);
    EXPECT_TRUE(listed());
}

} // namespace
