#include "PlayerFixture.h"

#include "player/PlayList.h"
#include "platform/Description.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using toolkit::MediaButton;

// These six go on and off together when songs are added or removed in the window. Loading a stored
// list is different, as it enables Play and Next but not Stop, so the loading tests ask for single
// buttons.
const std::vector<MediaButton> list_buttons{MediaButton::Play,  MediaButton::Next, MediaButton::Prev,
                                            MediaButton::Pause, MediaButton::Stop, MediaButton::Back};

class PlayListTest : public player_test::PlayerTest {
protected:
    // Returns a copy, which lets a test keep the list beyond the end of the program that showed
    // it.
    std::vector<std::string> play_list() { return window().Play_List.items(); }
    std::vector<std::string> mirror() { return main().Play_List_Mirror.items(); }

    void expect_buttons(bool enabled)
    {
        for (auto button : list_buttons)
            EXPECT_EQ(window().MediaBar.button_enabled(button), enabled) << toolkit::to_string(button);
    }

    // Index of a name in the browser's file list.
    int file_index(const std::string& name)
    {
        // The comparison is exact, so "A.MID" and "a.mid" are different names here. If nothing
        // matches, the test is marked as failed but goes on with index 0, so later failures may
        // only be a consequence of this one.
        for (int i = 0; i < window().File1.list_count(); ++i)
            if (window().File1.list(i) == name)
                return i;
        ADD_FAILURE() << name << " is not listed";
        return 0;
    }
};

// A root folder already ends in a backslash and gets no second one; other folders do get one.
// Commas in folder or file name pass through untouched.
TEST(BrowserFilePath, JoinsFolderAndNameWithOneBackslash)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    for (const auto& c : std::vector<Case>{
             {"C:\\", "song.mid", "C:\\song.mid"},
             {"C:\\MIDI", "song.mid", "C:\\MIDI\\song.mid"},
             {"D:\\Songs, old", "a,b.mid", "D:\\Songs, old\\a,b.mid"},
         })
        EXPECT_EQ(player::browser_file_path(c.folder, c.name), c.path) << c.folder;
}

TEST_F(PlayListTest, ClickedFilesAreAppendedToBothListsAndSaved)
{
    open_player();
    expect_buttons(false);

    // A click that selects no file must add nothing. The selections after it are out of browser
    // order and repeat b.mid, which shows that entries are appended as clicked and duplicates are
    // kept.
    user().click(window().File1);
    EXPECT_TRUE(play_list().empty());
    user().select(window().File1, file_index("b.mid"));
    user().select(window().File1, file_index("A.MID"));
    user().select(window().File1, file_index("b.mid"));

    const std::vector<std::string> expected{"C:\\MIDI\\b.mid", "C:\\MIDI\\A.MID", "C:\\MIDI\\b.mid"};
    EXPECT_EQ(play_list(), expected);
    EXPECT_EQ(mirror(), expected);
    expect_buttons(true);
    // Compared as bytes to fix the line ends too: each entry, the last one included, is closed by
    // CR and LF.
    EXPECT_EQ(builder.bytes(player_test::playlist_path), "C:\\MIDI\\b.mid\r\nC:\\MIDI\\A.MID\r\nC:\\MIDI\\b.mid\r\n");
}

TEST_F(PlayListTest, AFileOfARootFolderGetsOneBackslash)
{
    builder.file("C:\\root.mid", "MThd");
    // The folder is taken from the settings when the player opens, so it has to be set first.
    setting("MID Directory", "C:\\");
    open_player();
    user().select(window().File1, file_index("root.mid"));
    EXPECT_EQ(play_list(), std::vector<std::string>{"C:\\root.mid"});
}

// The browser's order ignores case, which puts A.MID before b.mid and c.Mid, and the play list
// takes over that order.
TEST_F(PlayListTest, AddAllTakesEveryListedSongInListOrder)
{
    open_player();
    user().click(window().Command1);
    const std::vector<std::string> expected{"C:\\MIDI\\A.MID", "C:\\MIDI\\b.mid", "C:\\MIDI\\c.Mid"};
    EXPECT_EQ(play_list(), expected);
    EXPECT_EQ(mirror(), expected);
    expect_buttons(true);
    EXPECT_EQ(builder.lines(player_test::playlist_path), expected);
}

TEST_F(PlayListTest, AddAllInAFolderWithoutSongsStillEnablesAndRewrites)
{
    setting("MID Directory", "C:\\MIDI\\MORE");
    open_player();
    // Written after the opening, so it is not loaded as an entry. Finding the file empty
    // afterwards proves that Command1 wrote it anew even with nothing to add.
    machine().files().write_bytes(player_test::playlist_path, "junk\r\n");

    user().click(window().Command1);
    EXPECT_TRUE(play_list().empty());
    expect_buttons(true);
    EXPECT_EQ(builder.bytes(player_test::playlist_path), "");
}

TEST_F(PlayListTest, RemoveAllEmptiesBothListsAndTheFile)
{
    open_player();
    user().click(window().Command1);
    // Points at the third of the three songs, so the "0" expected later shows a real reset and not
    // just the starting value.
    user().act([&] { main().Play_Index.set_text("2"); });

    user().click(window().Command3);
    EXPECT_TRUE(play_list().empty());
    EXPECT_TRUE(mirror().empty());
    EXPECT_EQ(main().Play_Index.text(), "0");
    expect_buttons(false);
    EXPECT_EQ(builder.bytes(player_test::playlist_path), "");
}

// Each line becomes an entry without any checks: four lines give four entries, among them an empty
// one, a path whose file does not exist, a repeated one and one with a comma that must not be
// split.
TEST_F(PlayListTest, TheStoredListIsLoadedAtTheFirstOpeningExactlyAsWritten)
{
    builder.file(player_test::playlist_path, "C:\\MIDI\\a,b.mid\r\n\r\nD:\\gone.mid\r\nC:\\MIDI\\a,b.mid\r\n");
    show_main();
    // Not read before the player window is first shown.
    EXPECT_TRUE(mirror().empty());

    user().click(main().Label5);
    const std::vector<std::string> expected{"C:\\MIDI\\a,b.mid", "", "D:\\gone.mid", "C:\\MIDI\\a,b.mid"};
    EXPECT_EQ(play_list(), expected);
    EXPECT_EQ(mirror(), expected);
    EXPECT_TRUE(window().MediaBar.button_enabled(MediaButton::Next));
    EXPECT_TRUE(window().MediaBar.button_enabled(MediaButton::Play));
    EXPECT_FALSE(window().MediaBar.button_enabled(MediaButton::Stop));
}

// A play list saved by a host editor (LF, no end on the last line) is read line by line, and a
// rewrite keeps its line ends.
TEST_F(PlayListTest, AStoredListWithOtherLineEndsIsReadByLinesAndKeepsThem)
{
    builder.file(player_test::playlist_path, "C:\\MIDI\\A.MID\nC:\\MIDI\\b.mid");
    open_player();
    EXPECT_EQ(play_list(), (std::vector<std::string>{"C:\\MIDI\\A.MID", "C:\\MIDI\\b.mid"}));

    user().click(window().File1);
    user().select(window().File1, file_index("A.MID"));
    EXPECT_EQ(builder.bytes(player_test::playlist_path), "C:\\MIDI\\A.MID\nC:\\MIDI\\b.mid\nC:\\MIDI\\A.MID");
}

// The smallest list that enables Play and Next; an empty one leaves both off.
TEST_F(PlayListTest, OneStoredEntryCanBePlayed)
{
    builder.file(player_test::playlist_path, "C:\\MIDI\\b.mid\r\n");
    open_player();
    EXPECT_TRUE(window().MediaBar.button_enabled(MediaButton::Next));
    EXPECT_TRUE(window().MediaBar.button_enabled(MediaButton::Play));
}

TEST_F(PlayListTest, AnEmptyOrMissingFileLoadsNothingQuietly)
{
    // The round without a file comes first because the builder keeps its files from round to
    // round; once the empty file is written, it stays.
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "empty file" : "no file");
        // Closes the program of the round before, so that open_player() below counts as a first
        // opening and reads the file again.
        kvx.reset();
        run.reset();
        if (present)
            builder.file(player_test::playlist_path, "");
        open_player();
        EXPECT_TRUE(play_list().empty());
        EXPECT_FALSE(window().MediaBar.button_enabled(MediaButton::Next));
        EXPECT_FALSE(window().MediaBar.button_enabled(MediaButton::Play));
        EXPECT_TRUE(user().dialogs().boxes().empty());
    }
}

TEST_F(PlayListTest, AListThatCannotBeSavedStaysInBothWindows)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Settings outlive a restart as well, so the second case puts Directory back to the real
    // folder before it makes the list file read only. The file has to exist before the fault is
    // set on it.
    const std::vector<Case> cases{
        {"program directory missing", [this] { setting("Directory", "C:\\GONE"); }},
        {"list file read only",
         [this] {
             setting("Directory", "C:\\KVX");
             builder.file(player_test::playlist_path, "");
             builder.fault(player_test::playlist_path, platform::FaultKind::ReadOnly);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kvx.reset();
        run.reset();
        c.arrange();
        open_player();
        user().click(window().Command1);
        // The failed save is silent: no box appears and the three songs stay in both windows.
        EXPECT_EQ(play_list().size(), 3u);
        EXPECT_EQ(mirror().size(), 3u);
        EXPECT_TRUE(user().dialogs().boxes().empty());
    }
}

TEST_F(PlayListTest, TheListSurvivesToTheNextRun)
{
    open_player();
    // Picked against the browser's order, so a list sorted anew on loading would not equal
    // first_run.
    user().select(window().File1, file_index("c.Mid"));
    user().select(window().File1, file_index("A.MID"));
    const auto first_run = play_list();

    kvx.reset();
    run.reset();
    open_player();
    EXPECT_EQ(play_list(), first_run);
    EXPECT_EQ(mirror(), first_run);
}

} // namespace
