/*
 * Drives player::Engine through play lists on a simulated machine: media bar clicks or direct
 * Timer1_Timer calls go in, and the tests read back the lists, timers, recorded program starts and
 * status text. Starting an entry estimates its bytes, copies the song to C:\tempxx.mid and starts
 * the DOS player on the copy. Timer8 then steps the progress bar through the download, Timer9
 * counts the song's seconds, and Timer10 starts the next entry 500 ms after the end. The play
 * state lives in fields of panel::Main, so tests can also set it by hand.
 */
#include "player/Engine.h"

#include "panel/Main.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"
#include "support/KvxFixture.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "toolkit/MediaControl.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/StatusBar.h"
#include "tools/DosPlayer.h"
#include "tools/MidiSongWriter.h"
#include "tools/ProgramFile.h"
#include "tools/SupportFileContents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using toolkit::MediaButton;

// The player window's part in the engine.
class PlayerStandIn : public toolkit::Form {
public:
    explicit PlayerStandIn(toolkit::Application& app) : Form(app, "PlayerWindow")
    {
        set_caption("Vornal Control Panel - Midi player");
        MediaBar.set_device_type("Sequencer");
        for (auto button : {MediaButton::Prev, MediaButton::Next, MediaButton::Play, MediaButton::Pause,
                            MediaButton::Back, MediaButton::Stop})
            MediaBar.set_button_enabled(button, true);
        StatusBar1.add_panel("Found XXXXXXXX bytes of DRAM.");
        StatusBar1.add_panel("XXXXXXXX bytes needed for .MID");
        end_design();
    }
    toolkit::ListBox List1{*this, "List1"};
    toolkit::MediaControl MediaBar{*this, "MediaBar"};
    toolkit::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    toolkit::StatusBar StatusBar1{*this, "StatusBar1"};
};

constexpr const char* song_a = "C:\\MIDI\\A.MID"; // program 0: 1,361,000 bytes on mono instruments
constexpr const char* song_b = "C:\\MIDI\\B.MID";
constexpr const char* song_c = "C:\\MIDI\\C.MID";
// The exact command line of a song start. The estimate's LOGMIDI runs land in the same record of
// starts, so dos_player_starts() goes by this text. The estimate's own copy is tempxxx.mid, with
// one x more.
constexpr const char* dos_player_start = "C:\\WINDOWS\\MIDIPLAY.BAT C:\\tempxx.mid";

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        support::installed_driver(builder);
        builder.env("PATH", "C:\\WINDOWS;C:\\IWAVE");
        builder.file("C:\\WINDOWS\\MIDIPLAY.BAT", tools::support_file_bytes(4));
        tools::add_program_file(builder.layout(), "C:\\WINDOWS", "LOGMIDI.EXE", "logmidi.exe");
        // Three songs with different needs: A loads program 0 and lasts 3 s, B loads drum 35
        // (40,000 bytes) and lasts 2.5 s, C loads nothing and lasts 1 s. A download tick is
        // therefore 14 ms for A and 1 ms for B and C.
        builder.file(song_a, tools::midi_song({0}, {}, 3000));
        builder.file(song_b, tools::midi_song({}, {35}, 2500));
        builder.file(song_c, tools::midi_song({}, {}, 1000));
    }

    void start(std::vector<std::string> entries = {song_a, song_b, song_c})
    {
        run = std::make_unique<support::KvxRun>(builder);
        main = std::make_unique<panel::Main>(run->context);
        player = std::make_unique<PlayerStandIn>(run->app);
        engine = std::make_unique<player::Engine>(
            *main, player::PlayerFace{*player, player->List1, player->MediaBar, player->ProgressBar1, player->StatusBar1},
            [this] { ++saves; }, [this] { ++uncaches; });
        main->load();
        player->show();
        // The engine selects the same index in the window's list and in the panel's mirror, so
        // both are filled alike; entries() compares their lengths whenever it is called.
        for (const auto& entry : entries) {
            player->List1.add_item(entry);
            main->Play_List_Mirror.add_item(entry);
        }
    }

    support::ScriptedUser& user() { return run->user; }
    platform::FileSystem& files() { return run->machine.files(); }
    std::vector<std::string> entries()
    {
        std::vector<std::string> out;
        for (int i = 0; i < player->List1.list_count(); ++i)
            out.push_back(player->List1.list(i));
        EXPECT_EQ(player->List1.list_count(), main->Play_List_Mirror.list_count());
        return out;
    }
    int dos_player_starts()
    {
        int count = 0;
        for (const auto& s : run->machine.record().starts())
            count += s.command_line == dos_player_start;
        return count;
    }
    bool dos_player_running() { return !run->machine.programs().running_tasks(tools::DosPlayer::program_name).empty(); }
    std::string panel2() { return player->StatusBar1.panel_text(2); }

    support::MachineBuilder builder;
    std::unique_ptr<support::KvxRun> run;
    std::unique_ptr<panel::Main> main;
    std::unique_ptr<PlayerStandIn> player;
    std::unique_ptr<player::Engine> engine;
    int saves = 0;
    int uncaches = 0;
};

// 150,000 / 100,000 is 1.5 and 250,000 / 100,000 is 2.5, and both go to the even 2, while 3.5 goes
// to 4. 50,000 gives 0.5, which rounds to 0 and is raised to 1. Blanks around the figure are
// accepted; empty text or text that is not wholly a number throws.
TEST(DownloadInterval, BytesOverTheDivisorRoundedHalfToEvenAndNeverZero)
{
    struct Case {
        const char* bytes;
        std::int64_t divisor;
        int ms;
    } cases[] = {
        {"1234567", 100000, 12}, {"1234567", 30000, 41}, {"150000", 100000, 2}, {"250000", 100000, 2},
        {" 350000 ", 100000, 4}, {"50000", 100000, 1},   {"0", 30000, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(player::download_interval(c.bytes, c.divisor), c.ms) << c.bytes << " / " << c.divisor;
    for (const char* bad : {"Bytes_Needed", "", "12x"})
        EXPECT_THROW(player::download_interval(bad, 100000), std::exception) << bad;
}

TEST_F(EngineTest, ASongDownloadsPlaysForItsLengthAndTheNextEntryFollows)
{
    start();
    user().click_button(player->MediaBar, MediaButton::Play);
    EXPECT_EQ(main->Play_State.text(), "Playing");
    EXPECT_EQ(player->List1.list_index(), 0);
    EXPECT_EQ(main->Play_List_Mirror.list_index(), 0);
    EXPECT_EQ(panel2(), "1361000 bytes needed for .MID");
    EXPECT_EQ(dos_player_starts(), 1);
    EXPECT_EQ(run->machine.record().starts().back().style, platform::WindowStyle::MinimizedNoFocus);
    EXPECT_EQ(files().read_bytes("C:\\tempxx.mid"), files().read_bytes(song_a));
    // 1,361,000 / 100,000 is 13.61, rounded to 14 ms a tick.
    EXPECT_EQ(main->Timer8.interval(), 14);
    // The song check is armed for a start by click; the start by Timer10 further down leaves it
    // off.
    EXPECT_TRUE(main->valid_midi.enabled());
    EXPECT_EQ(saves, 1);

    // 33 ticks of 14 ms: 3, 6, ... 96, then the song phase with the song's length as maximum.
    user().run_for(32 * 14);
    EXPECT_FLOAT_EQ(player->ProgressBar1.value(), 96);
    EXPECT_FLOAT_EQ(main->ProgressBar1.value(), 96);
    // The 33rd tick ends the download: Timer8 hands over to Timer9, and the bar starts again from
    // 0 with the song's 3000 ms, in seconds, as its maximum.
    user().run_for(14);
    EXPECT_FALSE(main->Timer8.enabled());
    EXPECT_TRUE(main->Timer9.enabled());
    EXPECT_FLOAT_EQ(player->ProgressBar1.max(), 3.0f);
    EXPECT_FLOAT_EQ(player->ProgressBar1.value(), 0);

    // A song of 3 s ends at the 4th tick; 500 ms later the next entry starts without a check.
    user().run_for(4000);
    EXPECT_EQ(main->Play_State.text(), "Not playing");
    EXPECT_TRUE(main->Timer10.enabled());
    user().run_for(500);
    EXPECT_EQ(entries(), (std::vector<std::string>{song_b, song_c}));
    EXPECT_EQ(main->Play_State.text(), "Playing");
    EXPECT_EQ(dos_player_starts(), 2);
    EXPECT_EQ(files().read_bytes("C:\\tempxx.mid"), files().read_bytes(song_b));
    EXPECT_EQ(panel2(), "40000 bytes needed for .MID");
    EXPECT_EQ(main->Timer8.interval(), 1); // 40,000 / 30,000 rounds to 1
    EXPECT_FALSE(main->valid_midi.enabled());
    EXPECT_EQ(saves, 1) << "songs that advance by themselves do not rewrite the list";
}

TEST_F(EngineTest, StopBetweenSongsKeepsTheNextStartAndTheEndOfTheListEndsItQuietly)
{
    // Both entries are the same file, so the tests below tell them apart by the number left in the
    // list and the number of starts.
    start({song_c, song_c});
    user().click_button(player->MediaBar, MediaButton::Play);
    user().run_for(33 + 2000); // no bytes to load, then a song of 1 s ends at its 2nd tick
    ASSERT_TRUE(main->Timer10.enabled());
    user().click_button(player->MediaBar, MediaButton::Stop);
    user().run_for(500);
    EXPECT_EQ(dos_player_starts(), 2) << "Stop leaves the pending next entry";
    EXPECT_EQ(entries(), (std::vector<std::string>{song_c}));

    // The last entry ends: its removal leaves nothing to select, so the start ends there.
    user().run_for(33 + 2000);
    ASSERT_TRUE(main->Timer10.enabled());
    // Marker text in both bars, so the placeholder found afterwards must have been written by the
    // start that found no entry.
    main->StatusBar1.set_panel_text(2, "before");
    player->StatusBar1.set_panel_text(2, "before");
    user().run_for(500);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(panel2(), "XXXXXXXX bytes needed for .MID");
    EXPECT_EQ(main->StatusBar1.panel_text(2), "XXXXXXXX bytes needed for .MID");
    // The state is set before an entry is looked for, so the field reads Playing although no
    // program was started and both timers are off.
    EXPECT_EQ(main->Play_State.text(), "Playing");
    EXPECT_EQ(dos_player_starts(), 2);
    EXPECT_FALSE(main->Timer8.enabled());
    EXPECT_FALSE(main->Timer10.enabled());
}

TEST_F(EngineTest, StopEndsTheDosPlayerAndKeepsTheEntry)
{
    start();
    user().click_button(player->MediaBar, MediaButton::Play);
    user().run_for(100);
    ASSERT_TRUE(dos_player_running());
    user().click_button(player->MediaBar, MediaButton::Stop);
    // Stop acts by typing into the DOS player's window, so the player gets 10 ms to take the keys
    // and end.
    user().run_for(10);
    EXPECT_FALSE(dos_player_running());
    EXPECT_FALSE(files().file_exists("C:\\tempxx.mid"));
    EXPECT_EQ(main->Play_State.text(), "Not playing");
    EXPECT_EQ(panel2(), "XXXXXXXX bytes needed for .MID");
    EXPECT_EQ(main->Bytes_Needed.text(), "0");
    EXPECT_FALSE(main->Timer8.enabled());
    EXPECT_EQ(entries(), (std::vector<std::string>{song_a, song_b, song_c}));
    EXPECT_EQ(saves, 2);

    // With no DOS player window nothing is typed anywhere.
    auto keys_before = run->machine.record().keys().size();
    user().click_button(player->MediaBar, MediaButton::Stop);
    EXPECT_EQ(run->machine.record().keys().size(), keys_before);
}

TEST_F(EngineTest, NextStopsTheSongRemovesItAndPlaysTheNextWithACheck)
{
    start();
    user().click_button(player->MediaBar, MediaButton::Play);
    user().run_for(100);
    user().click_button(player->MediaBar, MediaButton::Next);
    EXPECT_EQ(entries(), (std::vector<std::string>{song_b, song_c}));
    EXPECT_EQ(files().read_bytes("C:\\tempxx.mid"), files().read_bytes(song_b));
    EXPECT_EQ(dos_player_starts(), 2);
    EXPECT_EQ(saves, 3) << "Play once, Next twice";
    EXPECT_TRUE(main->valid_midi.enabled());
    user().run_for(10);
    // Two starts were recorded, so a single running task shows that the first DOS player ended and
    // does not play on beside the second.
    EXPECT_EQ(run->machine.programs().running_tasks(tools::DosPlayer::program_name).size(), 1u);
}

TEST_F(EngineTest, PlayStopsAtItsFirstFailure)
{
    // An empty list: only the state changes.
    start({});
    user().click_button(player->MediaBar, MediaButton::Play);
    EXPECT_EQ(main->Play_State.text(), "Playing");
    EXPECT_EQ(dos_player_starts(), 0);
    EXPECT_EQ(saves, 0);

    // The first start of a run with an estimate that fails: the DOS player starts, then the download
    // interval cannot be worked out from the unset figure.
    run.reset();
    builder.file(song_a, "no song");
    start();
    // The field's starting text is read rather than written out here. It is not a number, so
    // download_interval throws on it after the DOS player has been started; the download timer,
    // the song check and the save come later in the start and are skipped.
    std::string unset = main->Bytes_Needed.text();
    user().click_button(player->MediaBar, MediaButton::Play);
    EXPECT_EQ(main->Bytes_Needed.text(), unset);
    EXPECT_EQ(dos_player_starts(), 1);
    EXPECT_FALSE(main->Timer8.enabled());
    EXPECT_FALSE(main->valid_midi.enabled());
    EXPECT_EQ(saves, 0);
}

// The check reads two logs: in result.log the fourth line, or the last one of a shorter log, and
// in iwinit.log the busy message. In the first row the memory text stands fourth of five lines;
// the rows with two lines and one line rely on the last-line rule.
TEST_F(EngineTest, TheSongCheckReportsABadSongAndABusyCard)
{
    struct Case {
        const char* what;
        std::vector<std::string> result_log;
        bool busy;
        std::vector<std::string> titles;
    } cases[] = {
        {"out of memory", {"1", "2", "3", "MIDI player out of memory", "5"}, false, {"Red Alert!"}},
        {"a short log's last line", {"1", "MIDI player out of memory"}, false, {"Red Alert!"}},
        {"busy card", {"1", "2", "3", "Playing."}, true, {"Card in use."}},
        {"both, the memory box first", {"MIDI player out of memory"}, true, {"Red Alert!", "Card in use."}},
        {"nothing wrong", {"1", "2", "3", "Playing."}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run.reset();
        start();
        main->Bytes_Needed.set_text("0");
        for (const auto& title : c.titles)
            user().expect_box(title, toolkit::MsgAnswer::Ok);
        user().click_button(player->MediaBar, MediaButton::Play);
        user().run_for(50); // the DOS player has written its log; the check reads what the test leaves
        files().write_lines("C:\\IWAVE\\result.log", c.result_log);
        files().write_lines("C:\\IWAVE\\iwinit.log",
                            {"banner", c.busy ? "Card is busy.  Close all other applications and try again." : "ok"});
        // 50 + 1950 ms makes the 2 s by which the check has run. Song A is still playing then,
        // since its download takes 33 * 14 = 462 ms and the song 4 s more, so the row with nothing
        // wrong reads Playing.
        user().run_for(1950);
        user().verify();
        EXPECT_EQ(user().dialogs().box_titles(), c.titles);
        // The check works once for each start: it turns itself off and clears its interval,
        // whatever it found.
        EXPECT_EQ(main->valid_midi.interval(), 0);
        EXPECT_FALSE(main->valid_midi.enabled());
        if (!c.titles.empty()) {
            EXPECT_EQ(main->Play_State.text(), "Not playing");
            EXPECT_FALSE(files().file_exists("C:\\tempxx.mid"));
            EXPECT_FALSE(main->Timer8.enabled());
            // When both faults are found, the busy card is handled second and its text replaces
            // the one about memory.
            EXPECT_EQ(panel2(), c.busy ? "XXXXXXXX bytes needed for .MID" : "Bad .MID file/not enough conv. mem.");
            EXPECT_EQ(entries().size(), 3u) << "the check removes nothing";
        } else {
            EXPECT_EQ(main->Play_State.text(), "Playing");
        }
    }
}

TEST_F(EngineTest, WhileMinimisedTheCaptionScrollsAndAStoppedListPlaysOn)
{
    start();
    main->Scroll_Text.set_text("abcdef");
    main->Play_State.set_text("Not playing");
    player->List1.set_list_index(0);
    main->Play_List_Mirror.set_list_index(0);
    main->Bytes_Needed.set_text("0");
    // One tick is run by calling the handler directly, so the window need not be minimised. It
    // takes two characters off the front of the text, abcdef becoming cdef, and counts itself in
    // Scroll_Ticks.
    engine->Timer1_Timer();
    EXPECT_EQ(main->caption(), "cdef");
    EXPECT_EQ(main->Scroll_Ticks, 1);
    // The stopped song leaves the list and the next one starts, with a check.
    EXPECT_EQ(entries(), (std::vector<std::string>{song_b, song_c}));
    EXPECT_EQ(main->Play_State.text(), "Playing");
    EXPECT_EQ(dos_player_starts(), 1);
    EXPECT_TRUE(main->valid_midi.enabled());

    // At two characters a tick the 214 of restart_text are used up after 107 ticks, so a restart
    // from a count of 110 comes once the text has scrolled out.
    main->Scroll_Ticks = 110;
    engine->Timer1_Timer();
    EXPECT_EQ(main->Scroll_Ticks, 0);
    EXPECT_EQ(main->caption(), player::Engine::restart_text);
    EXPECT_EQ(std::string(player::Engine::restart_text).size(), 214u);
    EXPECT_EQ(dos_player_starts(), 1) << "nothing starts while a song plays";
}

TEST_F(EngineTest, AMinimisedStartWithoutASongPlaysNothing)
{
    start({song_a});
    // A playable copy of another song is left where the DOS player would look. Song A is the sole
    // entry, so once the tick removes it nothing can be selected, and the start has to end before
    // the player is run.
    files().write_bytes("C:\\tempxx.mid", files().read_bytes(song_c));
    main->Play_State.set_text("Not playing");
    player->List1.set_list_index(0);
    main->Play_List_Mirror.set_list_index(0);
    engine->Timer1_Timer();
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(dos_player_starts(), 0) << "the last song's copy is not played again";
    EXPECT_FALSE(main->Timer8.enabled());
}

// Songs that are gone: deleted from the disk, or on a CD that was taken out.
constexpr const char* gone = "C:\\MIDI\\GONE.MID";
constexpr const char* on_no_disc = "E:\\SONGS\\X.MID";

TEST_F(EngineTest, TheNextEntryStartPassesOverSongsThatAreGoneAndStopsWhenNoneIsLeft)
{
    builder.cdrom('E', false);
    start({song_c, gone, on_no_disc, song_b});
    user().click_button(player->MediaBar, MediaButton::Play);
    user().run_for(33 + 2000 + 500); // song C ends, the next entry starts 500 ms later
    EXPECT_EQ(entries(), (std::vector<std::string>{gone, on_no_disc, song_b}));
    // Songs that cannot be found stay in the list and are stepped over: after song C is removed,
    // indices 0 and 1 are passed and song B at 2 is selected in both lists.
    EXPECT_EQ(player->List1.list_index(), 2);
    EXPECT_EQ(main->Play_List_Mirror.list_index(), 2);
    EXPECT_EQ(main->Play_State.text(), "Playing");
    EXPECT_EQ(dos_player_starts(), 2);
    EXPECT_EQ(files().read_bytes("C:\\tempxx.mid"), files().read_bytes(song_b));
    EXPECT_EQ(panel2(), "40000 bytes needed for .MID");
    EXPECT_TRUE(main->Timer8.enabled());

    // Song B ends: what is left cannot be played, so the player stops and says so; the list keeps it.
    user().run_for(33 * 1 + 3500 + 500);
    EXPECT_EQ(entries(), (std::vector<std::string>{gone, on_no_disc}));
    EXPECT_EQ(main->Play_State.text(), "Not playing");
    EXPECT_EQ(panel2(), player::Engine::no_song_text);
    EXPECT_EQ(main->StatusBar1.panel_text(2), player::Engine::no_song_text);
    EXPECT_EQ(player->List1.list_index(), -1);
    EXPECT_EQ(main->Play_List_Mirror.list_index(), -1);
    EXPECT_EQ(dos_player_starts(), 2);
    EXPECT_FALSE(main->Timer8.enabled());
    // Another 5 s bring no start: having given up, this path does not try again by itself, unlike
    // the minimised tick in the next test.
    user().run_for(5000);
    EXPECT_EQ(dos_player_starts(), 2);
    EXPECT_EQ(entries(), (std::vector<std::string>{gone, on_no_disc}));
}

TEST_F(EngineTest, TheMinimisedStartPassesOverSongsThatAreGoneAndStopsWhenNoneIsLeft)
{
    builder.cdrom('E', false);
    start({song_a, on_no_disc, gone, song_c});
    main->Play_State.set_text("Not playing"); // song A was stopped
    player->List1.set_list_index(0);
    main->Play_List_Mirror.set_list_index(0);
    engine->Timer1_Timer();
    EXPECT_EQ(entries(), (std::vector<std::string>{on_no_disc, gone, song_c}));
    EXPECT_EQ(main->Play_List_Mirror.list_index(), 2);
    EXPECT_EQ(player->List1.list_index(), 2);
    EXPECT_EQ(main->Play_State.text(), "Playing");
    EXPECT_EQ(dos_player_starts(), 1);
    EXPECT_EQ(files().read_bytes("C:\\tempxx.mid"), files().read_bytes(song_c));
    EXPECT_EQ(panel2(), "0 bytes needed for .MID");
    EXPECT_TRUE(main->valid_midi.enabled());

    // Song C is over: nothing that is left can be played.
    main->Play_State.set_text("Not playing");
    engine->Timer1_Timer();
    EXPECT_EQ(entries(), (std::vector<std::string>{on_no_disc, gone}));
    EXPECT_EQ(main->Play_State.text(), "Not playing");
    EXPECT_EQ(panel2(), player::Engine::no_song_text);
    EXPECT_EQ(main->StatusBar1.panel_text(2), player::Engine::no_song_text);
    EXPECT_EQ(dos_player_starts(), 1);
    // Later ticks take nothing out of the list; a song that comes back plays.
    engine->Timer1_Timer();
    EXPECT_EQ(entries(), (std::vector<std::string>{on_no_disc, gone}));
    EXPECT_EQ(dos_player_starts(), 1);
    // The missing file comes back with song B's contents. The next tick searches the list afresh,
    // passes the entry on the absent disc at index 0 and starts index 1.
    files().write_bytes(gone, files().read_bytes(song_b));
    engine->Timer1_Timer();
    EXPECT_EQ(entries(), (std::vector<std::string>{on_no_disc, gone}));
    EXPECT_EQ(main->Play_List_Mirror.list_index(), 1);
    EXPECT_EQ(main->Play_State.text(), "Playing");
    EXPECT_EQ(dos_player_starts(), 2);
    EXPECT_EQ(files().read_bytes("C:\\tempxx.mid"), files().read_bytes(song_b));
}

TEST_F(EngineTest, PrevStepsBackButNotPastTheFirstEntryAndEstimatesIt)
{
    start();
    // Prev works from Play_Index, not from the list's selection: 1 becomes 0, and the song there
    // is opened in the media bar and estimated, with no DOS player started.
    main->Play_Index.set_text("1");
    user().click_button(player->MediaBar, MediaButton::Prev);
    EXPECT_EQ(main->Play_Index.text(), "0");
    EXPECT_EQ(uncaches, 1);
    EXPECT_EQ(player->MediaBar.file_name(), song_a);
    EXPECT_TRUE(player->MediaBar.is_open());
    EXPECT_EQ(panel2(), "1361000 bytes needed for .MID");
    // A further step back would give -1; the index stays at 0.
    user().click_button(player->MediaBar, MediaButton::Prev);
    EXPECT_EQ(main->Play_Index.text(), "0");
    EXPECT_EQ(dos_player_starts(), 0);
    EXPECT_EQ(main->Play_State.text(), "Text9") << "the engine's state is untouched";
}

TEST_F(EngineTest, ASongWhoseLengthCannotBeReadPlaysForAHundredAndOneSeconds)
{
    start({song_a});
    main->Bytes_Needed.set_text("0");
    user().click_button(player->MediaBar, MediaButton::Play);
    // Play has already copied and estimated the song, so spoiling the file now affects the length
    // probe at the start of the song phase, while the download still takes 33 ticks of 14 ms.
    files().write_bytes(song_a, "gone bad"); // the probe reads the song's own file
    user().run_for(33 * 14 + 5);
    ASSERT_TRUE(main->Timer9.enabled());
    // 100 is the fallback maximum. As with a readable length, the song ends at the first tick
    // beyond the maximum, so the 100th one-second tick leaves Timer9 on and the 101st turns it
    // off.
    EXPECT_FLOAT_EQ(player->ProgressBar1.max(), 100.0f);
    user().run_for(100 * 1000);
    EXPECT_TRUE(main->Timer9.enabled());
    user().run_for(1000);
    EXPECT_FALSE(main->Timer9.enabled());
    EXPECT_EQ(main->Play_State.text(), "Not playing");
}

} // namespace
