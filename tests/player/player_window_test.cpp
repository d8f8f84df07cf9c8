#include "PlayerFixture.h"

#include "panel/PlayerMode.h"
#include "platform/Description.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Midi.h"
#include "panel/Caching.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using toolkit::MsgAnswer;

// Title and text are compared letter for letter, and while_box() finds the question by this title,
// so both must stay exactly as the program shows them.
const char* const missing_title = "Drive / location of MIDs unavaliable, try again?";
const char* const missing_text =
    "Please insert the CD containing the MIDs. Then press OK.  If the MIDs have been deleted off harddrive, and the "
    "old directory is no longer valid, press Cancel to drop back to C:\\.";

class PlayerWindowTest : public player_test::PlayerTest {
protected:
    // Queues the answer to one box only. A test that expects the question twice has to call this
    // twice, before the click that raises it.
    void expect_missing_folder_box(MsgAnswer answer)
    {
        user().expect({missing_title, answer, support::BoxText::exactly(missing_text), toolkit::MsgButtons::OkCancel,
                       toolkit::MsgIcon::Critical});
    }

    // Checks the mode text, both windows and the labels together, since they have to change as
    // one. The text alone does not tell which window is visible: after Command5 it still says "On"
    // with the player hidden.
    void expect_player_mode()
    {
        EXPECT_EQ(main().MIDI_Player.text(), "On");
        EXPECT_TRUE(window().visible());
        EXPECT_FALSE(main().visible());
        EXPECT_FALSE(main().Label11.visible());
        EXPECT_TRUE(panel::is_highlighted(main().Label5));
    }

    // The exact opposite of expect_player_mode() in each of its five points.
    void expect_panel_mode()
    {
        EXPECT_EQ(main().MIDI_Player.text(), "Off");
        EXPECT_FALSE(window().visible());
        EXPECT_TRUE(main().visible());
        EXPECT_TRUE(main().Label11.visible());
        EXPECT_FALSE(panel::is_highlighted(main().Label5));
    }

    // The caching and Hubi panel open and running, as "UnCache" and its selectors leave it.
    void open_caching_panel()
    {
        // Sets the controls directly instead of clicking through the panel, so the swap tests do
        // not depend on how the panel is opened. Red on Label18 gives the later check for white
        // something to detect.
        user().act([&] {
            panel::highlight(main().Label11);
            panel::highlight(main().Label19);
            main().Label18.set_fore_color(toolkit::colors::red);
            for (toolkit::Control* c : std::vector<toolkit::Control*>{&main().Label15, &main().Label18, &main().Label19,
                                                                     &main().Shape2, &main().Image8, &main().Image12})
                c->set_visible(true);
            main().Timer11.set_enabled(true);
            main().Timer13.set_enabled(true);
            // Switched on along with the other timers, but the swap has to leave this one running.
            main().Timer14.set_enabled(true);
            main().Timer15.set_enabled(true);
        });
    }
};

// With no control box and no minimise or maximise button, the title bar offers no way to hide or
// close the window; that is left to the buttons inside it.
TEST_F(PlayerWindowTest, DesignGivesAFixedToolWindowWithoutCloseBox)
{
    open_player();
    auto& w = window();
    EXPECT_EQ(w.caption(), "Vornal Control Panel - Midi player");
    EXPECT_EQ(w.border_style(), toolkit::FormBorder::FixedToolWindow);
    EXPECT_FALSE(w.control_box());
    EXPECT_FALSE(w.min_button());
    EXPECT_FALSE(w.max_button());
    EXPECT_EQ(w.left(), 1230);
    EXPECT_EQ(w.top(), 480);
    EXPECT_EQ(w.width(), 6975);
    EXPECT_EQ(w.height(), 5730);
    EXPECT_EQ(w.File1.pattern(), "*.mid;*.MID;*.Mid");
    EXPECT_EQ(w.MediaBar.device_type(), "Sequencer");
    EXPECT_EQ(w.MediaBar.orientation(), toolkit::Orientation::Vertical);
    EXPECT_FALSE(w.MediaBar.button_visible(toolkit::MediaButton::Record));
    // The counterpart to the hidden Record button: a bar with its buttons hidden altogether would
    // fail here.
    EXPECT_TRUE(w.MediaBar.button_visible(toolkit::MediaButton::Prev));
    EXPECT_FALSE(w.Background_Panel.enabled());
    EXPECT_EQ(w.StatusBar1.panel_text(2), "XXXXXXXX bytes needed for .MID");
}

TEST_F(PlayerWindowTest, TheFirstOpeningAfterAFirstRunShowsTheSavedMemoryText)
{
    setting("RAM installed", "Not yet known, check manually");
    start();
    user().act([&] { main().show(); });
    // Before the memory probe has read its log.
    user().click(main().Label5);
    // The stored text is shown with two dots added. It comes from the settings, since at this
    // moment no newer value has been read.
    EXPECT_EQ(window().StatusBar1.panel_text(1), "Not yet known, check manually..");
    EXPECT_EQ(window().File1.path(), "C:\\MIDI");
    EXPECT_EQ(window().Dir1.path(), "C:\\MIDI");
    EXPECT_EQ(window().Drive1.drive(), "c:");
    user().run_for(1500);
}

// Choosing OK looks for the folder again and, if it is still missing, asks again. The first OK
// finds nothing; the folder is made during the second question, so the second OK succeeds and the
// stored play list is loaded as usual.
TEST_F(PlayerWindowTest, OkInTheMissingFolderQuestionTriesAgain)
{
    setting("MID Directory", "C:\\SONGS");
    builder.file("C:\\KVX\\Playlist.ini", "C:\\SONGS\\x.mid\r\n");
    show_main();
    expect_missing_folder_box(MsgAnswer::Ok);
    expect_missing_folder_box(MsgAnswer::Ok);
    // The user puts the folder back while the second question is up.
    while_box(missing_title, [&] {
        while_box(missing_title, [&] { machine().files().make_directory("C:\\SONGS"); });
    });

    user().click(main().Label5);
    EXPECT_EQ(user().dialogs().boxes().size(), 2u);
    EXPECT_EQ(window().File1.path(), "C:\\SONGS");
    EXPECT_EQ(window().Play_List.items(), std::vector<std::string>{"C:\\SONGS\\x.mid"});
}

// Cancel gives up the stored folder for good: browser and setting both go to C:\, the play list
// file is deleted and both lists are empty.
TEST_F(PlayerWindowTest, CancelInTheMissingFolderQuestionFallsBackToDriveC)
{
    setting("MID Directory", "E:\\MIDS");
    builder.cdrom('E', false);
    builder.file(player_test::playlist_path, "E:\\MIDS\\x.mid\r\n");
    show_main();
    expect_missing_folder_box(MsgAnswer::Cancel);

    user().click(main().Label5);
    EXPECT_EQ(window().File1.path(), "C:\\");
    EXPECT_EQ(window().Dir1.path(), "C:\\");
    EXPECT_EQ(saved("MID Directory"), "C:\\");
    EXPECT_FALSE(builder.exists(player_test::playlist_path));
    EXPECT_TRUE(window().Play_List.items().empty());
    EXPECT_TRUE(main().Play_List_Mirror.items().empty());
}

TEST_F(PlayerWindowTest, AFolderClickOpensItAndIsRemembered)
{
    builder.file("C:\\MIDI\\MORE\\deep.mid", "MThd");
    open_player();
    auto& w = window();
    // Makes sure that entry 0 is the subfolder before it is selected. The single song in it then
    // tells its file list apart from the three songs of C:\MIDI.
    ASSERT_EQ(w.Dir1.list(0), "C:\\MIDI\\MORE");

    user().select(w.Dir1, 0);
    EXPECT_EQ(w.Dir1.path(), "C:\\MIDI\\MORE");
    EXPECT_EQ(w.File1.path(), "C:\\MIDI\\MORE");
    EXPECT_EQ(w.File1.list_count(), 1);
    EXPECT_EQ(saved("MID Directory"), "C:\\MIDI\\MORE");
}

TEST_F(PlayerWindowTest, AFolderThatWentAwayReturnsToTheStoredFolder)
{
    open_player();
    auto& w = window();
    // Removed behind the open window, so the folder list still offers the entry. Selecting it puts
    // both lists back to the stored folder without a question, unlike a missing folder at the
    // opening.
    std::filesystem::remove_all(builder.layout().host_path("C:\\MIDI\\MORE"));

    user().select(w.Dir1, 0);
    EXPECT_EQ(w.Dir1.path(), "C:\\MIDI");
    EXPECT_EQ(w.File1.path(), "C:\\MIDI");
    EXPECT_EQ(saved("MID Directory"), "C:\\MIDI");
    EXPECT_TRUE(user().dialogs().boxes().empty());
}

// Choosing a drive and choosing a folder are separate steps. The drive moves only Dir1, while the
// file list and the stored setting wait until a folder is selected; until then songs are still
// added from C:\MIDI.
TEST_F(PlayerWindowTest, ADriveChangeMovesOnlyTheFolderList)
{
    platform::DriveSpec d;
    d.label = "SONGS";
    builder.drive('D', d);
    builder.file("D:\\TUNES\\d.mid", "MThd");
    open_player();
    auto& w = window();
    int d_entry = -1;
    // The entry is found by its beginning because the text may go on after the drive letter. rfind
    // with position 0 can only match at the start, and -1 remains if no entry fits, which the
    // ASSERT stops before it is used as an index.
    for (int i = 0; i < w.Drive1.list_count(); ++i)
        if (w.Drive1.list(i).rfind("d:", 0) == 0)
            d_entry = i;
    ASSERT_GE(d_entry, 0);

    user().select(w.Drive1, d_entry);
    EXPECT_EQ(w.Dir1.path(), "D:\\");
    EXPECT_EQ(w.File1.path(), "C:\\MIDI");
    EXPECT_EQ(w.File1.list_count(), 3);
    EXPECT_EQ(saved("MID Directory"), "C:\\MIDI");
    // The songs still come from the folder the file list shows.
    user().select(w.File1, 0);
    EXPECT_EQ(w.Play_List.list(0), "C:\\MIDI\\A.MID");

    user().select(w.Dir1, 0);
    EXPECT_EQ(w.File1.path(), "D:\\TUNES");
    EXPECT_EQ(w.File1.list(0), "d.mid");
    EXPECT_EQ(saved("MID Directory"), "D:\\TUNES");
}

// The load only reads the drive list again: it stays on the current drive, whatever drive the stored
// folder lies on, and choosing the folder's drive there is a drive change like any other.
TEST_F(PlayerWindowTest, TheLoadLeavesTheDriveListOnTheCurrentDrive)
{
    platform::DriveSpec d;
    d.label = "SONGS";
    builder.drive('D', d);
    builder.file("D:\\TUNES\\d.mid", "MThd");
    builder.directory("D:\\TUNES\\OLD");
    setting("MID Directory", "D:\\TUNES");
    open_player();
    auto& w = window();
    EXPECT_EQ(w.File1.path(), "D:\\TUNES");
    EXPECT_EQ(w.Dir1.path(), "D:\\TUNES");
    EXPECT_EQ(w.Drive1.drive(), "c:");
    EXPECT_EQ(w.File1.list_count(), 1);

    int d_entry = -1;
    for (int i = 0; i < w.Drive1.list_count(); ++i)
        if (w.Drive1.list(i).rfind("d:", 0) == 0)
            d_entry = i;
    ASSERT_GE(d_entry, 0);
    user().select(w.Drive1, d_entry);
    EXPECT_EQ(w.Drive1.drive(), "d: [SONGS]");
    EXPECT_EQ(w.Dir1.path(), "D:\\");
    EXPECT_EQ(w.File1.path(), "D:\\TUNES");
}

TEST_F(PlayerWindowTest, TheSwapClosesTheCachingPanelBothWays)
{
    show_main();
    // The second round starts in the mode the first one left behind, so the order matters: first
    // into the player, then back out.
    for (bool to_player : {true, false}) {
        SCOPED_TRACE(to_player ? "to the player" : "back to the panel");
        // Opened again in each round because the swap of the first round has just closed it.
        open_caching_panel();
        // In player mode the main window is hidden and cannot be clicked by the user, so the way
        // back calls the handler directly.
        if (to_player)
            user().click(main().Label5);
        else
            user().act([&] { panel::Label5_Click(main()); });

        EXPECT_FALSE(main().Timer11.running());
        EXPECT_FALSE(main().Timer13.running());
        EXPECT_FALSE(main().Timer15.running());
        EXPECT_TRUE(main().Timer14.running());
        EXPECT_FALSE(panel::is_highlighted(main().Label11));
        EXPECT_FALSE(panel::is_highlighted(main().Label19));
        EXPECT_EQ(main().Label18.fore_color(), toolkit::colors::white);
        // open_caching_panel() never colours Label20, so this only guards against the swap giving
        // it another colour.
        EXPECT_EQ(main().Label20.fore_color(), toolkit::colors::white);
        for (toolkit::Control* c : std::vector<toolkit::Control*>{&main().Label15, &main().Label18, &main().Label19,
                                                                 &main().Shape2, &main().Image8, &main().Image12})
            EXPECT_FALSE(c->visible()) << c->name();
        if (to_player)
            expect_player_mode();
        else
            expect_panel_mode();
    }
}

TEST_F(PlayerWindowTest, HidePlayerBringsThePanelBackAndTheSameWindowReturns)
{
    open_player();
    user().select(window().File1, 1);
    // A text that no estimate has produced, so its return further down shows that the window kept
    // its own state while hidden.
    user().act([&] { window().StatusBar1.set_panel_text(2, "1000 bytes needed for .MID"); });
    const std::string memory = window().StatusBar1.panel_text(1);
    user().act([&] { main().Timer11.set_enabled(true); });

    user().click(window().Command4);
    expect_panel_mode();
    EXPECT_EQ(user().app().active_form(), &main());

    // A list written behind the program's back is not read again: the window is not loaded again.
    machine().files().write_lines(player_test::playlist_path, {"C:\\other.mid"});
    // Like the rewritten list file, this would show up if the window were loaded afresh. The list
    // and both status texts must still be those from before the hiding.
    setting("RAM installed", "changed");
    user().click(main().Label5);
    expect_player_mode();
    EXPECT_EQ(window().Play_List.items(), std::vector<std::string>{"C:\\MIDI\\b.mid"});
    EXPECT_EQ(window().StatusBar1.panel_text(2), "1000 bytes needed for .MID");
    EXPECT_EQ(window().StatusBar1.panel_text(1), memory);
}

// The main window comes back minimised but MIDI_Player stays "On", and the later restore leads to
// the player rather than the panel. Timer1 runs while the program is minimised and has stopped
// once the player is back.
TEST_F(PlayerWindowTest, MinimizeLeavesPlayerModeOnAndRestoreBringsThePlayerBack)
{
    open_player();
    user().click(window().Command5);
    EXPECT_FALSE(window().visible());
    EXPECT_TRUE(main().visible());
    EXPECT_EQ(main().window_state(), toolkit::WindowState::Minimized);
    EXPECT_EQ(main().MIDI_Player.text(), "On");
    EXPECT_TRUE(main().Timer1.running());

    user().restore(main());
    expect_player_mode();
    EXPECT_FALSE(main().Timer1.running());
}

// No must leave the program running with the player still in view. The first question is checked
// in full, the second only by its title, as it is the same question with the other answer.
TEST_F(PlayerWindowTest, QuitAsksFirst)
{
    open_player();
    user().expect({"Exit KVX?", MsgAnswer::No, support::BoxText::exactly("Do you really want to quit Vornal Control Panel?"),
                   toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Question});
    user().click(window().Command6);
    EXPECT_FALSE(user().program_ended());
    EXPECT_TRUE(window().visible());

    user().expect_box("Exit KVX?", MsgAnswer::Yes);
    user().click(window().Command6);
    EXPECT_TRUE(user().program_ended());
}

TEST_F(PlayerWindowTest, UncacheAllDropsMelodicAndDrumPatchesOnTheMapper)
{
    show_main();
    // Drops what the start of the program recorded, so the two requests counted below can only
    // come from Uncache_All().
    machine().record().clear();
    user().act([&] { panel::Uncache_All(machine()); });

    const auto& requests = machine().record().midi_requests();
    // An ASSERT, because the loop and the checks after it index both requests and would read past
    // the end of a shorter record.
    ASSERT_EQ(requests.size(), 2u);
    const platform::PatchArray zeros{};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(requests[i].device, -1);
        EXPECT_EQ(requests[i].code, 4u);
        EXPECT_EQ(requests[i].bank_or_patch, 0u);
        EXPECT_EQ(requests[i].array, zeros);
    }
    // The order is fixed as well: melodic patches first, drums second, each with a zero-filled
    // patch array.
    EXPECT_EQ(requests[0].kind, platform::EventRecord::CacheKind::Melodic);
    EXPECT_EQ(requests[1].kind, platform::EventRecord::CacheKind::Drum);
    // The mapper must not stay open after the call.
    EXPECT_FALSE(machine().midi().out_is_open(-1));
}

TEST_F(PlayerWindowTest, UncacheAllWithoutAMapperChangesNothing)
{
    // Set before the program starts, so the mapper is already unusable when Uncache_All() runs.
    // The call has to return quietly, with no device left open and no end of the program.
    builder.midi_out(-1, "MIDI Mapper", 4);
    show_main();
    user().act([&] { panel::Uncache_All(machine()); });
    EXPECT_FALSE(machine().midi().out_is_open(-1));
    EXPECT_FALSE(user().program_ended());
}

} // namespace
