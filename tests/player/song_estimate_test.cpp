/*
 * Checks the estimate of how much patch memory a song needs, first as plain counting and then
 * through the whole program. Count_Bytes_Needed takes the entry at Play_Index, copies the song to
 * a temporary file, has LOGMIDI.EXE list it and searches the listing for patch keys such as "M0 "
 * or "P35 ". The sum appears in the status bars of both windows and in Bytes_Needed; a failure
 * changes only the status bars. Song, tool and list file must be in place before the player opens,
 * and the boxes are set after it.
 */
#include "PlayerFixture.h"

#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/ProgramRegistry.h"
#include "player/PatchSizes.h"
#include "player/SongEstimate.h"
#include "tools/MidiSongWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using player::DrumSet;
using player::Edition;
using player::InstrumentSet;

// Begins with a blank because it is put directly behind the number.
const char* const needed = " bytes needed for .MID";
const char* const failed = "Could not find bytes needed (bad .MID file?)";

// Programs 0 to 127 and drums 27 to 87 make 128 + 61 = 189 keys. The totals catch a wrong size
// anywhere in the table, the texts a shifted position.
TEST(PatchSizes, MatchTheBanksTotals)
{
    const auto& keys = player::patch_keys();
    ASSERT_EQ(keys.size(), 189u);
    std::int64_t stereo = 0, mono = 0, drums = 0;
    for (const auto& key : keys) {
        if (key.drum)
            drums += key.stereo;
        else {
            stereo += key.stereo;
            mono += key.mono;
        }
    }
    EXPECT_EQ(stereo, 65'912'000);
    EXPECT_EQ(mono, 41'290'000);
    EXPECT_EQ(drums, 2'784'000);
    EXPECT_EQ(keys[0].text, "M0 ");
    // The odd one among the texts checked here: it has no closing blank, so it is also found at
    // the very end of a line.
    EXPECT_EQ(keys[32].text, "M32");
    EXPECT_EQ(keys[34].text, "M34 ");
    EXPECT_EQ(keys[128].text, "P27 ");
    EXPECT_EQ(keys[188].text, "P87 ");
}

// A listing, the settings to count it with and the bytes expected. The body goes straight to
// bytes_needed(), without the header lines that come first in a listing file.
struct CountCase {
    const char* what;
    std::vector<std::string> body;
    InstrumentSet instruments;
    DrumSet drums;
    Edition edition;
    std::int64_t bytes;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.what; }

class CountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountTest, AddsTheSizeOfEveryKeyFound)
{
    const auto& c = GetParam();
    EXPECT_EQ(player::bytes_needed(c.body, c.instruments, c.drums, c.edition), c.bytes);
}

constexpr auto S = InstrumentSet::Stereo;
constexpr auto M = InstrumentSet::Mono;
constexpr auto DS = DrumSet::Stereo;
constexpr auto DM = DrumSet::Mono;
constexpr auto Full = Edition::Full;
constexpr auto Eco = Edition::Economy;

// A key counts once for each line that holds it: "M0 M0 " gives 3'641'000, three lines with it
// give three times that. Economy halves the instruments only, and stereo drums count double, so
// the first sum is 1'820'500 + 80'000 = 1'900'500. The closing blank keeps "M1 " from matching
// inside "M12 ". Stereo is not always the larger size: program 14 takes 104'000 in stereo and
// 430'000 in mono.
INSTANTIATE_TEST_SUITE_P(
    Listings, CountTest,
    ::testing::Values(
        CountCase{"no key", {"nothing here", ""}, S, DS, Eco, 0},
        CountCase{"stereo, economy", {"M0 program", "P35 drum"}, S, DS, Eco, 3'641'000 / 2 + 40'000 * 2},
        CountCase{"mono, full", {"M0 program", "P35 drum"}, M, DM, Full, 1'361'000 + 40'000},
        CountCase{"a key on three lines", {"M0 ", "x M0 ", "M0 y"}, S, DM, Full, 3 * 3'641'000},
        CountCase{"a key twice on one line", {"M0 M0 "}, S, DM, Full, 3'641'000},
        CountCase{"several keys on one line", {"M0 P35 M127 "}, S, DM, Full, 3'641'000 + 40'000 + 58'000},
        CountCase{"no key within a longer number", {"M12 "}, S, DM, Full, 165'000},
        CountCase{"M32 needs no blank", {"end M32"}, S, DM, Full, 331'000},
        CountCase{"M31 does", {"end M31"}, S, DM, Full, 0},
        CountCase{"program 14 stereo", {"M14 "}, S, DM, Full, 104'000},
        CountCase{"program 14 mono", {"M14 "}, M, DM, Full, 430'000},
        CountCase{"lower case is no key", {"m0 p35 "}, S, DS, Full, 0},
        CountCase{"drums are never halved", {"P35 "}, M, DM, Eco, 40'000}));

// Count_Bytes_Needed on the machine, with LOGMIDI.EXE in the Windows directory and the control
// panel's boxes as the test sets them.
class SongEstimateTest : public player_test::PlayerTest {
protected:
    SongEstimateTest()
    {
        // The song changes to program 0 and plays note 35 on channel 9, the drum channel when
        // counted from 0. Its listing therefore yields the keys M0 and P35, the same pair as in
        // the first rows of the counting table.
        builder.file("C:\\WINDOWS\\LOGMIDI.EXE", platform::ProgramRegistry::stub_bytes("logmidi.exe"));
        builder.file("C:\\MIDI\\b.mid", tools::write_song({{tools::program_change(0, 0, 0),
                                                             tools::note_on(0, 9, 35)}}));
    }

    // The list file is written first because it is read only when the player opens.
    void open_with(const std::vector<std::string>& entries)
    {
        std::string list;
        for (const auto& entry : entries)
            list += entry + "\r\n";
        builder.file(player_test::playlist_path, list);
        open_player();
    }

    // A ticked box stands for stereo, an unticked one for mono. Call this after open_with(), since
    // it needs the running program.
    void set_boxes(bool instruments, bool drums, const char* economy)
    {
        user().act([&] {
            main().Check_For_Patchchange.set_text("Text1"); // no write-back of the boxes
            main().Instruments.set_value(instruments ? toolkit::CheckBox::Checked : toolkit::CheckBox::Unchecked);
            main().Drums.set_value(drums ? toolkit::CheckBox::Checked : toolkit::CheckBox::Unchecked);
            main().Economy_Mode.set_text(economy);
        });
    }

    void estimate() { user().act([&] { player::Count_Bytes_Needed(window(), window().Play_List); }); }

    void expect_panels(const std::string& text)
    {
        EXPECT_EQ(main().StatusBar1.panel_text(2), text);
        EXPECT_EQ(window().StatusBar1.panel_text(2), text);
    }
};

TEST_F(SongEstimateTest, ListsTheSongAndShowsItsBytesInBothWindows)
{
    open_with({"C:\\MIDI\\b.mid"});
    set_boxes(true, true, "Enabled");
    // Clears the starts made while opening, so that front() below is the start of LOGMIDI.EXE.
    machine().record().clear();
    estimate();

    // Half of 3'641'000 for the program plus twice 40'000 for the drum gives 1'900'500.
    expect_panels("1900500" + std::string(needed));
    EXPECT_EQ(main().Bytes_Needed.text(), "1900500");
    const auto& start = machine().record().starts().front();
    EXPECT_EQ(start.command_line, "C:\\WINDOWS\\LOGMIDI.EXE C:\\tempxxx.mid");
    EXPECT_EQ(start.style, platform::WindowStyle::MinimizedNoFocus);
    EXPECT_EQ(start.current_directory, "C:\\");
    EXPECT_EQ(machine().files().cur_dir(), "C:\\");
    EXPECT_FALSE(builder.exists("C:\\CUSTOM.INI"));
    EXPECT_FALSE(builder.exists("C:\\tempxxx.mid"));
}

TEST_F(SongEstimateTest, ReadsTheEntryAtPlayIndexOfTheListItIsGiven)
{
    builder.file("C:\\MIDI\\c.Mid", tools::write_song({{tools::program_change(0, 0, 14)}}));
    open_with({"C:\\MIDI\\b.mid", "C:\\MIDI\\c.Mid"});
    set_boxes(false, false, "Disabled");
    // The index counts from 0, so "1" means c.Mid with program 14 in mono, 430'000 bytes. Reading
    // the first entry by mistake would give 1'361'000 + 40'000 = 1'401'000.
    user().act([&] { main().Play_Index.set_text("1"); });
    user().act([&] { player::Count_Bytes_Needed(window(), main().Play_List_Mirror); });
    EXPECT_EQ(main().Bytes_Needed.text(), "430000");
}

// A note on an ordinary channel with no program change produces no key. The result is a valid 0
// and must not be reported as a failure.
TEST_F(SongEstimateTest, ASongWithoutProgramsOrDrumsNeedsNothing)
{
    builder.file("C:\\MIDI\\b.mid", tools::write_song({{tools::note_on(0, 0, 60)}}));
    open_with({"C:\\MIDI\\b.mid"});
    set_boxes(true, true, "Enabled");
    estimate();
    expect_panels("0" + std::string(needed));
    EXPECT_EQ(main().Bytes_Needed.text(), "0");
}

TEST_F(SongEstimateTest, TheHeaderOfAListingIsNeverSearched)
{
    // The tool is slower than the wait, so the estimate reads the listing already there.
    builder.tool("logmidi.exe", "delay", "5000");
    // The first five lines are the header. Only the sixth counts, one mono drum of 40'000; a
    // searched header would add 5 times 3'641'000.
    builder.text_file("C:\\CUSTOM.INI", {"M0 ", "M0 ", "M0 ", "M0 ", "M0 ", "P35 "});
    open_with({"C:\\MIDI\\b.mid"});
    set_boxes(true, false, "Disabled");
    estimate();
    EXPECT_EQ(main().Bytes_Needed.text(), "40000");
    // Lets the slow tool finish before the test ends.
    user().run_for(5000);
}

// Each failure must show the same message in both windows and leave Bytes_Needed alone. The cases
// differ in how far the estimate gets: with no usable entry nothing is copied, while a bad listing
// leaves the copy of the song behind.
TEST_F(SongEstimateTest, AFailedEstimateSaysSoAndKeepsTheLastFigure)
{
    struct Case {
        const char* what;
        std::vector<std::string> entries;
        const char* index;
        // Only "garbage" is written to the file. "slow" delays the tool instead, and an empty text
        // leaves b.mid as it is.
        std::string song_bytes;           // what b.mid holds
        std::vector<std::string> listing; // left by an earlier run; none when empty
        bool copy_left;
    };
    // The four-line listing ends within the five header lines, so its "M0 " is not counted and the
    // estimate fails. This case stands last because the delay it sets on the tool is never taken
    // back.
    const std::vector<Case> cases{
        {"not a MIDI file", {"C:\\MIDI\\b.mid"}, "0", "garbage", {}, true},
        {"no such entry", {"C:\\MIDI\\b.mid"}, "1", "", {}, false},
        {"entry's file missing", {"C:\\MIDI\\gone.mid"}, "0", "", {}, false},
        {"Play_Index not a number", {"C:\\MIDI\\b.mid"}, "Text", "", {}, false},
        {"listing of four lines", {"C:\\MIDI\\b.mid"}, "0", "slow", {"1", "2", "3", "M0 "}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kvx.reset();
        run.reset();
        if (c.song_bytes == "garbage")
            builder.file("C:\\MIDI\\b.mid", "garbage");
        if (c.song_bytes == "slow")
            builder.tool("logmidi.exe", "delay", "5000");
        if (!c.listing.empty())
            builder.text_file("C:\\CUSTOM.INI", c.listing);
        open_with(c.entries);
        // Removes a listing left over from an earlier case, which could otherwise be read in place
        // of a missing one. It waits until the program is open because it goes through machine().
        if (c.listing.empty() && builder.exists("C:\\CUSTOM.INI"))
            machine().files().kill("C:\\CUSTOM.INI");
        user().act([&] {
            // A figure none of the cases could produce, so finding it again proves that the
            // failure wrote nothing.
            main().Bytes_Needed.set_text("1234");
            main().Play_Index.set_text(c.index);
        });
        estimate();
        expect_panels(failed);
        EXPECT_EQ(main().Bytes_Needed.text(), "1234");
        EXPECT_EQ(builder.exists("C:\\tempxxx.mid"), c.copy_left);
        EXPECT_FALSE(user().program_ended());
        // A delayed tool must end before the copy is deleted. The deletion then keeps a copy left
        // by this case from being taken for one made in the next.
        user().run_for(5000);
        if (builder.exists("C:\\tempxxx.mid"))
            machine().files().kill("C:\\tempxxx.mid");
    }
}

} // namespace
