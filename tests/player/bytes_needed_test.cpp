/*
 * Checks the estimate of the patch bytes a song needs, from single listing lines up to the text in
 * both status bars. Two tests feed lines straight to add_listing_line; the others use the fixture,
 * which builds a machine with LOGMIDI.EXE, fills the play list and calls Count_Bytes_Needed. That
 * call copies the song, runs the tool on the copy, reads the listing in C:\CUSTOM.INI and puts the
 * total in Bytes_Needed and in panel 2. Files and tool settings go into the builder before
 * start(), which makes the machine from it.
 */
#include "player/BytesNeeded.h"

#include "panel/Main.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Program.h"
#include "platform/ProgramRegistry.h"
#include "support/KvxFixture.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "toolkit/StatusBar.h"
#include "tools/MidiSongWriter.h"
#include "tools/ProgramFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The player window's part in the estimate: its play list and its status bar.
class PlayerStandIn : public toolkit::Form {
public:
    explicit PlayerStandIn(toolkit::Application& app) : Form(app, "PlayerWindow")
    {
        StatusBar1.add_panel("Found XXXXXXXX bytes of DRAM.");
        StatusBar1.add_panel("XXXXXXXX bytes needed for .MID");
    }
    toolkit::ListBox List1{*this, "List1"};
    toolkit::StatusBar StatusBar1{*this, "StatusBar1"};
};

// A listing tool that writes the lines it is given, for listings LOGMIDI.EXE would not write.
class ListingTool : public platform::Program {
public:
    explicit ListingTool(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    void start() override
    {
        // The listing is written before the exit because the estimate waits for the tool to end
        // and reads the file afterwards.
        machine().files().write_lines(context().full_path("CUSTOM.INI"), lines_);
        exit(0);
    }

private:
    std::vector<std::string> lines_;
};

const std::vector<std::string> header = {"h1", "h2", "h3", "h4", "h5"};

// Play list by index: 0 uses program 0 and drum 35, 1 uses neither, 2 is not a MIDI file. Members
// are declared so that player and main are destroyed before run, whose app and context they were
// made from.
class BytesNeededTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        support::installed_driver(builder);
        builder.file("C:\\MIDI\\SONG.MID", tools::midi_song({0}, {35}, 1000));
        builder.file("C:\\MIDI\\QUIET.MID", tools::midi_song({}, {}, 1000));
        builder.file("C:\\MIDI\\BAD.MID", "no song");
    }

    // `tool` names the registered program that runs as LOGMIDI.EXE: the default reads the song,
    // listing.exe writes the lines in `listing`. The program file goes into the layout before the
    // machine is built; the registry belongs to the machine and is filled after.
    void start(const char* tool = "logmidi.exe")
    {
        tools::add_program_file(builder.layout(), "C:\\WINDOWS", "LOGMIDI.EXE", tool);
        run = std::make_unique<support::KvxRun>(builder);
        run->machine.program_registry().add("listing.exe",
                                            [this] { return std::make_unique<ListingTool>(listing); });
        main = std::make_unique<panel::Main>(run->context);
        player = std::make_unique<PlayerStandIn>(run->app);
        for (const char* song : {"C:\\MIDI\\SONG.MID", "C:\\MIDI\\QUIET.MID", "C:\\MIDI\\BAD.MID"})
            player->List1.add_item(song);
        // A figure that no song here gives, so a failed estimate can be seen to leave it alone.
        main->Bytes_Needed.set_text("1234");
    }

    // `instruments` picks the stereo sizes over the mono ones, `drums` doubles the drum bytes, and
    // the economy text Enabled halves the melodic bytes.
    void boxes(bool instruments, bool drums, const char* economy)
    {
        main->Instruments.set_value(instruments ? toolkit::CheckBox::Checked : toolkit::CheckBox::Unchecked);
        main->Drums.set_value(drums ? toolkit::CheckBox::Checked : toolkit::CheckBox::Unchecked);
        main->Economy_Mode.set_text(economy);
    }

    // Runs the estimate on the entry `index`; the boxes are set only in the fields, so no switching runs.
    std::string estimate(int index)
    {
        main->Play_Index.set_text(std::to_string(index));
        player::Count_Bytes_Needed(*main, player->List1, player->StatusBar1);
        EXPECT_EQ(main->StatusBar1.panel_text(2), player->StatusBar1.panel_text(2));
        return player->StatusBar1.panel_text(2);
    }

    platform::FileSystem& files() { return run->machine.files(); }

    support::MachineBuilder builder;
    std::unique_ptr<support::KvxRun> run;
    std::unique_ptr<panel::Main> main;
    std::unique_ptr<PlayerStandIn> player;
    std::vector<std::string> listing;
};

// Sums over the whole table, so one wrong size among the 128 programs or the 61 drum notes shifts
// a total. Totals build up from call to call, and M and P keys add to separate sums, so `stereo`
// can collect both.
TEST_F(BytesNeededTest, TheSizeTableAddsUpForEveryKey)
{
    player::ListingTotals stereo, mono;
    for (int program = 0; program < 128; ++program) {
        std::string key = "M" + std::to_string(program) + " ";
        player::add_listing_line(key, true, stereo);
        player::add_listing_line(key, false, mono);
    }
    for (int note = 27; note <= 87; ++note)
        player::add_listing_line("P" + std::to_string(note) + " ", true, stereo);
    EXPECT_EQ(stereo.melodic, 65912000);
    EXPECT_EQ(mono.melodic, 41290000);
    EXPECT_EQ(stereo.drums, 2784000);
}

// Each row is one line with fresh totals. In the last row drum 35 gives 40,000, while 88 and 26
// lie outside 27 to 87 and give nothing.
TEST_F(BytesNeededTest, KeysMatchOnlyAsTheyAreWritten)
{
    struct Case {
        const char* line;
        bool stereo;
        std::int64_t melodic;
        std::int64_t drums;
    } cases[] = {
        {"M12 ", true, 165000, 0},       // neither "M1 " nor "M2 " inside it
        {"uses M32", true, 331000, 0},   // one of the three keys without a blank
        {"uses M31", true, 0, 0},
        {"m0 p35 ", true, 0, 0},         // letter case counts
        {"M0 M0 ", true, 3641000, 0},    // once a line
        {"M14 ", true, 104000, 0},       // the one program whose stereo patch is the smaller
        {"M14 ", false, 430000, 0},
        {"M51 ", false, 142000, 0},      // one size for both
        {"M0 P35 P88 P26 ", false, 1361000, 40000},
    };
    for (const auto& c : cases) {
        player::ListingTotals totals;
        player::add_listing_line(c.line, c.stereo, totals);
        EXPECT_EQ(totals.melodic, c.melodic) << c.line;
        EXPECT_EQ(totals.drums, c.drums) << c.line;
    }
}

// The rows share one machine, so each starts after the estimate before it has removed its listing
// and song copy. Second row: mono 1,361,000 plus 40,000 for drum 35 is 1,401,000; the third
// doubles the drums and gives 1,441,000.
TEST_F(BytesNeededTest, TheSongsListingGivesTheTotalForTheActiveSet)
{
    start();
    struct Case {
        bool instruments, drums;
        const char* economy;
        const char* total;
    } cases[] = {
        {true, true, "Enabled", "1900500"},   // 3,641,000 / 2 + 40,000 * 2
        {false, false, "Disabled", "1401000"},
        {false, true, "enabled", "1441000"},  // only "Enabled" halves
    };
    for (const auto& c : cases) {
        boxes(c.instruments, c.drums, c.economy);
        EXPECT_EQ(estimate(0), std::string(c.total) + " bytes needed for .MID");
        EXPECT_EQ(main->Bytes_Needed.text(), c.total);
        EXPECT_FALSE(files().file_exists("C:\\CUSTOM.INI"));
        EXPECT_FALSE(files().file_exists("C:\\tempxxx.mid"));
    }
    const auto& start = run->machine.record().starts().back();
    EXPECT_EQ(start.command_line, "C:\\WINDOWS\\LOGMIDI.EXE C:\\tempxxx.mid");
    EXPECT_EQ(start.style, platform::WindowStyle::MinimizedNoFocus);
    EXPECT_EQ(files().cur_dir('C'), "C:\\");
    EXPECT_EQ(files().current_drive(), 'C');
}

// Zero is a valid result and replaces the 1234; a failure would keep it.
TEST_F(BytesNeededTest, ASongWithoutProgramsOrDrumsNeedsNothing)
{
    start();
    boxes(true, true, "Enabled");
    EXPECT_EQ(estimate(1), "0 bytes needed for .MID");
    EXPECT_EQ(main->Bytes_Needed.text(), "0");
}

// The first five lines are header even when they hold keys, so M0, M1, P35, M2 and M3 add nothing.
// The line with M4 twice adds 351,000 once, like the other two.
TEST_F(BytesNeededTest, OnlyLinesAfterTheHeaderCountEachTimeTheyHoldAKey)
{
    listing = {"M0 ", "M1 ", "P35 ", "M2 ", "M3 ", "M4 ", "M4 ", "M4 M4 ", "nothing here"};
    start("listing.exe");
    boxes(true, false, "Disabled");
    EXPECT_EQ(estimate(0), "1053000 bytes needed for .MID"); // program 4 on three lines: 3 * 351,000
}

// A listing tool slower than the fixed pause: each song still gets the figure of its own listing,
// never the previous song's, and the estimate waits only as long as the tool runs.
TEST_F(BytesNeededTest, ASlowListingToolStillGivesEverySongItsOwnFigure)
{
    builder.tool("logmidi.exe", "delay", "2500");
    struct Song {
        const char* path;
        std::vector<int> programs, drums;
        const char* total;
    } songs[] = {
        {"C:\\MIDI\\ONE.MID", {0}, {35}, "3681000"},       // 3,641,000 + 40,000
        {"C:\\MIDI\\TWO.MID", {1, 14}, {}, "3375000"},     // 3,271,000 + 104,000
        {"C:\\MIDI\\THREE.MID", {}, {36, 38}, "80000"},    // 17,000 + 63,000
        {"C:\\MIDI\\FOUR.MID", {40}, {42}, "1719000"},     // 1,706,000 + 13,000
    };
    for (const auto& song : songs)
        builder.file(song.path, tools::midi_song(song.programs, song.drums, 1000));
    start();
    player->List1.clear();
    for (const auto& song : songs)
        player->List1.add_item(song.path);
    boxes(true, false, "Disabled");

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(songs[i].path);
        const std::int64_t before = run->app.loop().now_ms();
        EXPECT_EQ(estimate(i), std::string(songs[i].total) + " bytes needed for .MID");
        EXPECT_EQ(main->Bytes_Needed.text(), songs[i].total);
        EXPECT_FALSE(files().file_exists("C:\\CUSTOM.INI"));
        EXPECT_FALSE(files().file_exists("C:\\tempxxx.mid"));
        const std::int64_t waited = run->app.loop().now_ms() - before;
        // The lower bound shows that the listing was not read before the tool ended; the upper one
        // leaves less than 100 ms for noticing the end and reading the result.
        EXPECT_GE(waited, 2500);
        EXPECT_LT(waited, 2600);
    }
}

// A tool that has not ended after ten seconds gives the failure text, even with an earlier song's
// listing still in place; the figure before it stays.
TEST_F(BytesNeededTest, AListingToolThatDoesNotEndInTimeIsAFailure)
{
    builder.tool("logmidi.exe", "delay", "12000");
    // Five header lines and one with program 0: read by mistake, this old listing would give
    // 3641000 instead of the failure text.
    builder.file("C:\\CUSTOM.INI", "h1\r\nh2\r\nh3\r\nh4\r\nh5\r\nM0 \r\n");
    start();
    boxes(true, false, "Disabled");
    const std::int64_t before = run->app.loop().now_ms();
    EXPECT_EQ(estimate(0), "Could not find bytes needed (bad .MID file?)");
    EXPECT_EQ(main->Bytes_Needed.text(), "1234");
    const std::int64_t waited = run->app.loop().now_ms() - before;
    EXPECT_GE(waited, 10000);
    EXPECT_LT(waited, 10100);
}

// The rows fail at two stages. Without a usable index the estimate stops before it copies the
// song; with a bad song, or a listing shorter than its header, the copy has already been made and
// stays behind.
TEST_F(BytesNeededTest, AFailedEstimateSaysSoAndKeepsTheLastFigure)
{
    struct Case {
        const char* what;
        const char* tool;
        std::vector<std::string> lines;
        std::string index;
        bool song_copy_left;
    } cases[] = {
        {"a song the tool cannot read leaves no listing", "logmidi.exe", {}, "2", true},
        {"a listing of four lines", "listing.exe", {"1", "2", "3", "4"}, "0", true},
        {"no entry at the index", "logmidi.exe", {}, "7", false},
        {"an index that is no number", "logmidi.exe", {}, "x", false},
        {"an index beyond 16 bits", "logmidi.exe", {}, "40000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        listing = c.lines;
        // Main and player were made from run, so they are let go first; each row then gets a new
        // machine from the same builder.
        main.reset();
        player.reset();
        run.reset();
        // The copy is put on the disk here and deleted after start(), so one found at the end was
        // made by this row.
        builder.file("C:\\tempxxx.mid", "");
        start(c.tool);
        files().kill("C:\\tempxxx.mid");
        main->Play_Index.set_text(c.index);
        player::Count_Bytes_Needed(*main, player->List1, player->StatusBar1);
        EXPECT_EQ(main->StatusBar1.panel_text(2), "Could not find bytes needed (bad .MID file?)");
        EXPECT_EQ(player->StatusBar1.panel_text(2), "Could not find bytes needed (bad .MID file?)");
        EXPECT_EQ(main->Bytes_Needed.text(), "1234");
        EXPECT_EQ(files().file_exists("C:\\tempxxx.mid"), c.song_copy_left);
    }
}

} // namespace
