/*
 * Checks the modal directory chooser by acting as its user: opening and highlighting directories,
 * changing drives, making a directory and pressing OK. A test hands show() a list of actions,
 * which are queued first and then run one after another while the window is open; the list ends
 * with an OK that closes the window, so that show() can return. The outcome is read from
 * Chosen_Dir, which follows the opened directory and not the highlighted one, and in update mode
 * also from the setup form's Dat_Dir.
 */
#include "FirstRunFixture.h"

#include "setup/DriveSelection.h"
#include "platform/FileSystem.h"

#include <string>

namespace {

using toolkit::MsgAnswer;

class DriveSelection : public FirstRunFixture {
protected:
    DriveSelection()
    {
        builder.directory("C:\\VORNAL");
        // A drive that is present but not ready appears in the drive list and fails once it is
        // selected.
        builder.cdrom('D', /*ready=*/false);
    }

    toolkit::DirListBox& dir() { return chooser().Dir1; }

    // Entries are looked up by full path, and just the subdirectories of the open directory are
    // listed. The path must therefore be visible at the moment of the call; otherwise the test is
    // marked failed and -1 comes back.
    int index_of(const std::string& path)
    {
        for (int i = 0; i < dir().list_count(); ++i)
            if (dir().list(i) == path)
                return i;
        ADD_FAILURE() << path << " is not listed under " << dir().path();
        return -1;
    }

    // Shows the chooser modally; each action runs while it waits, in turn.
    void show(std::initializer_list<std::function<void()>> actions)
    {
        // All actions are queued before the window opens, since show_modal() does not return until
        // it closes.
        for (const auto& action : actions)
            user->when_modal(chooser(), action);
        act([&] { chooser().show_modal(); });
    }

    std::function<void()> open_dir(std::string path)
    {
        // The index is looked up when the action runs, not when the list of actions is built: an
        // earlier action may have opened another directory and changed the entries.
        return [this, path] { user->open(dir(), index_of(path)); };
    }
    std::function<void()> ok()
    {
        return [this] { user->click(chooser().Command2); };
    }
};

TEST_F(DriveSelection, OpeningADirectoryChoosesItAndAClickOnlyHighlights)
{
    open();
    show({open_dir("C:\\WINDOWS"),
          [this] {
              EXPECT_EQ(chooser().Chosen_Dir.text(), "C:\\WINDOWS");
              // Selecting is a single click. It moves the highlight to SYSTEM, while Chosen_Dir
              // stays at the open C:\WINDOWS.
              user->select(dir(), index_of("C:\\WINDOWS\\SYSTEM"));
              EXPECT_EQ(chooser().Chosen_Dir.text(), "C:\\WINDOWS");
          },
          ok()});

    EXPECT_FALSE(chooser().visible());
    EXPECT_EQ(chooser().Chosen_Dir.text(), "C:\\WINDOWS");
}

TEST_F(DriveSelection, OkWithNothingOpenedSaysSoAndStaysOpen)
{
    open();
    user->expect(support::ExpectedBox{std::string(setup::Drive_Selection::copy_caption), MsgAnswer::Ok,
                                      support::BoxText::containing("No directory has been opened yet."),
                                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information});
    // The first OK brings up the box and leaves the window open, so the remaining actions still
    // have a chooser to work on.
    show({ok(), [this] { EXPECT_TRUE(chooser().visible()); }, open_dir("C:\\VORNAL"), ok()});

    EXPECT_EQ(chooser().Chosen_Dir.text(), "C:\\VORNAL");
}

TEST_F(DriveSelection, UnreadableDriveSaysSoAndKeepsTheOpenDirectory)
{
    open();
    user->expect(support::ExpectedBox{"Drive cannot be read", MsgAnswer::Ok,
                                      support::BoxText::containing("Drive D: cannot be read (Disk not ready)"),
                                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation});
    show({open_dir("C:\\VORNAL"),
          [this] {
              auto& drives = chooser().Drive1;
              // Drive entries can carry more text after the letter, so only the start is compared;
              // rfind with position 0 is a starts-with test.
              for (int i = 0; i < drives.list_count(); ++i)
                  if (drives.list(i).rfind("d:", 0) == 0)
                      user->select(drives, i);
              EXPECT_EQ(dir().path(), "C:\\VORNAL");
              // The drive list has to fall back to C as well, or it would disagree with the
              // directory list below it.
              EXPECT_EQ(drives.drive().substr(0, 2), "c:");
              EXPECT_TRUE(chooser().visible());
          },
          ok()});

    EXPECT_EQ(chooser().Chosen_Dir.text(), "C:\\VORNAL");
}

struct MakeCase {
    const char* name;
    const char* answer;
    bool made;
};

void PrintTo(const MakeCase& c, std::ostream* os) { *os << c.name; }

class DriveSelectionMake : public DriveSelection, public testing::WithParamInterface<MakeCase> {};

TEST_P(DriveSelectionMake, MakesTheDirectoryUnderTheHighlightedOneWithoutOpeningIt)
{
    const MakeCase& c = GetParam();
    open();
    user->expect_input("Create new directory, do NOT EXCEED 8 LETTERS!!", c.answer,
                       "Enter directory to add to C:\\VORNAL");
    // Index -2 opens the parent of the open directory: from C:\WINDOWS it leads to C:\, where
    // C:\VORNAL is listed and can be highlighted.
    show({open_dir("C:\\WINDOWS"), [this] { user->open(dir(), -2); },
          [this] { user->select(dir(), index_of("C:\\VORNAL")); }, [this] { user->click(chooser().Command1); },
          ok()});

    // OK takes the directory that was open before, not the new one.
    EXPECT_EQ(chooser().Chosen_Dir.text(), "C:\\");
    EXPECT_EQ(machine->files().list_directories("C:\\VORNAL").size(), c.made ? 1u : 0u);
    if (c.made) {
        EXPECT_TRUE(builder.exists(std::string("C:\\VORNAL\\") + c.answer));
    }
}

// The first name has 14 characters and is made in full, so the limit of 8 in the prompt is advice
// and is not enforced. An empty answer stands for Cancel and makes nothing.
INSTANTIATE_TEST_SUITE_P(DriveSelection, DriveSelectionMake,
                         testing::Values(MakeCase{"LongerThanEightLetters", "ZADEZIROZ_BANK", true},
                                         MakeCase{"Cancelled", "", false}),
                         [](const testing::TestParamInfo<MakeCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

TEST_F(DriveSelection, ADirectoryThatExistsIsReported)
{
    builder.directory("C:\\VORNAL\\BANK");
    open();
    user->expect_input("Create new directory, do NOT EXCEED 8 LETTERS!!", "BANK");
    user->expect(support::ExpectedBox{"Create new directory", MsgAnswer::Ok,
                                      support::BoxText::containing("The directory C:\\VORNAL\\BANK could not be made ("),
                                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation});
    show({open_dir("C:\\VORNAL"), [this] { user->click(chooser().Command1); }, ok()});

    EXPECT_EQ(chooser().Chosen_Dir.text(), "C:\\VORNAL");
}

TEST_F(DriveSelection, OkInUpdateModeSwapsThePickWithTheOldDirectory)
{
    open();
    act([&] {
        // Dat_Dir holds the old files before the pick. OK exchanges the two fields, so the copy
        // that follows finds its source in Dat_Dir and its target in Chosen_Dir.
        s().Dat_Dir.set_text("C:\\OLD");
        chooser().set_caption(std::string(setup::Drive_Selection::update_caption));
    });
    show({open_dir("C:\\VORNAL"), ok()});

    EXPECT_EQ(s().Dat_Dir.text(), "C:\\VORNAL");
    EXPECT_EQ(chooser().Chosen_Dir.text(), "C:\\OLD");
}

} // namespace
