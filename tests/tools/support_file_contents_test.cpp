#include "tools/SupportFileContents.h"

#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Program.h"
#include "platform/ProgramRegistry.h"
#include "platform/Programs.h"
#include "platform/Registry.h"
#include "platform/WindowList.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using tools::midfile_open_command_key;
using tools::support_file_bytes;

// The fourth line of a Regedit export of the .MID open command after importing one support file.
std::string exported_command_after_import(int number)
{
    // The registry starts empty, so the exported command can come from this one file alone.
    platform::Registry registry;
    registry.import_text(support_file_bytes(number), tools::support_file_name(number));
    auto lines = platform::split_lines(registry.export_text(midfile_open_command_key));
    return lines.size() >= 4 ? lines[3] : "<short export>";
}

TEST(SupportFileContents, TheTwoAssociationFilesAreToldApartByMidiplayBat)
{
    const std::string media = exported_command_after_import(1);
    const std::string dos_player = exported_command_after_import(2);

    EXPECT_EQ(media.find("midiplay.bat"), std::string::npos) << media;
    EXPECT_NE(media.find("mplayer.exe"), std::string::npos) << media;
    // The second file must also pass on "%1", the place of the song's path, or the player would
    // start without a song.
    EXPECT_NE(dos_player.find("midiplay.bat"), std::string::npos) << dos_player;
    EXPECT_NE(dos_player.find("%1"), std::string::npos) << dos_player;
}

TEST(SupportFileContents, TheOtherRegistryFileImportsAndLogmidiIsAProgram)
{
    platform::Registry registry;
    EXPECT_NO_THROW(registry.import_text(support_file_bytes(6), "TEMP3.REG"));
    EXPECT_EQ(registry.get_string("HKEY_CLASSES_ROOT\\.mid", ""), "midfile");
    EXPECT_EQ(platform::ProgramRegistry::marked_name(support_file_bytes(5)), "logmidi.exe");
}

TEST(SupportFileContents, OnlyEightFilesExist)
{
    EXPECT_EQ(tools::support_file_name(1), "DATA1.PAK");
    EXPECT_EQ(tools::support_file_name(8), "DATA8.PAK");
    // These are the numbers just outside the range at either end.
    for (int number : {0, 9})
        EXPECT_THROW(support_file_bytes(number), std::out_of_range);
    for (int number = 1; number <= 8; ++number)
        EXPECT_GT(support_file_bytes(number).size(), 10u) << number;
}

// Stands for the driver's DOS player: plays for a second.
class FakePlayer : public platform::Program {
public:
    // The exit is scheduled and not done at once, which leaves the player running long enough for
    // its window title to be seen.
    void start() override { after(1000, [this] { exit(0); }); }
};

TEST(SupportFileContents, MidiplayBatRunsTheDosPlayerOnItsArgument)
{
    support::ManualScheduler scheduler;
    support::MachineBuilder builder;
    builder.file("C:\\WINDOWS\\MIDIPLAY.BAT", support_file_bytes(4));
    builder.file("C:\\WINDOWS\\PLAY.EXE", platform::ProgramRegistry::stub_bytes("play.exe"));
    auto machine = builder.open(scheduler);
    // The stub on the disk carries the name "play.exe", and this entry decides which program
    // object is made for it.
    machine->program_registry().add("play.exe", [] { return std::make_unique<FakePlayer>(); });

    machine->programs().start("C:\\WINDOWS\\MIDIPLAY.BAT C:\\tempxx.mid", platform::WindowStyle::MinimizedNoFocus);
    // Only 10 of the player's 1000 milliseconds pass, so both the batch file and the player are
    // still running when the titles are read.
    scheduler.advance(10);

    auto titles = machine->windows().titles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "MIDIPLAY - PLAY"), titles.end());
    const auto& starts = machine->record().starts();
    auto play = std::find_if(starts.begin(), starts.end(), [](const auto& s) { return s.program_name == "play.exe"; });
    ASSERT_NE(play, starts.end());
    // The batch file was given the song as its argument and must hand it on unchanged.
    EXPECT_EQ(play->command_line, "PLAY.EXE C:\\tempxx.mid");

    // Now the player reaches its exit, the batch file finishes after it, and no window may be
    // left.
    scheduler.run_until_idle();
    EXPECT_TRUE(machine->windows().titles().empty());
}

} // namespace
