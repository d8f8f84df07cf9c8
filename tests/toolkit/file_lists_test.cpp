/*
 * Checks the drive, directory and file lists against an in-memory disk. The fixture fills that
 * disk, hands it to the application before the design ends, and logs each list's change events.
 * The tests then set paths from code or through the scripted user and compare both the rows and
 * the log. The three lists are not wired to one another here, so each one is moved on its own.
 */
#include "FakeFiles.h"

#include "support/ScriptedUser.h"
#include "toolkit/Application.h"
#include "toolkit/DirListBox.h"
#include "toolkit/DriveListBox.h"
#include "toolkit/Error.h"
#include "toolkit/FileListBox.h"
#include "toolkit/Form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace toolkit;
using toolkit_test::FakeFiles;
using toolkit_test::NumberedError;
using ::testing::ElementsAre;

namespace {

TEST(FilePattern, MatchesAnyWildcardOfTheListIgnoringCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A pattern must cover the whole name, so *.mid does not take song.midi. The pair *.* also
    // matches a name without a dot, ? stands for exactly one character, a space after a semicolon
    // is ignored, and an empty pattern matches nothing.
    const Case cases[] = {
        {"KVX.EXE", "*.exe;*.EXE", true},
        {"kvx.exe", "*.EXE", true},
        {"VORNAL_I.DAT", "*.exe;*.EXE;*.dat;*.DAT;*.fff;*.FFF", true},
        {"song.MID", "*.mid;*.MID;*.Mid", true},
        {"song.midi", "*.mid", false},
        {"README", "*.*", true},
        {"a.txt", "?.txt", true},
        {"ab.txt", "?.txt", false},
        {"v8_is.fff", "*.pat; *.fff", true},
        {"iw.ini", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.matches, FileListBox::matches(c.name, c.pattern)) << c.name << " against " << c.pattern;
}

struct FileListsTest : ::testing::Test {
    Application app{"Vornal Control Panel", ClockKind::Virtual};
    FakeFiles files;
    Form form{app, "Splashscreen"};
    DriveListBox Drives{form, "Drives"};
    DirListBox Directories{form, "Directories"};
    FileListBox Files{form, "Files"};
    support::ScriptedUser user{app};
    std::vector<std::string> log;

    void SetUp() override
    {
        // The mixed case is deliberate test data: FakeFiles stores C:\Apps as C:\APPS, and the
        // tests expect the upper-case form.
        for (auto* dir : {"C:\\IWAVE", "C:\\Apps", "C:\\windows", "C:\\IWAVE\\PATCHES"})
            files.add_directory(dir);
        files.add_file("C:\\IWAVE\\IW.INI", "");
        files.add_file("C:\\IWAVE\\IWINIT.EXE", "");
        files.add_file("C:\\IWAVE\\VORNAL_D.DAT", "");
        // The lists read the disk when they open, so it has to be in place before finish_design
        // and show.
        app.set_file_access(&files);
        Files.set_pattern("*.exe;*.EXE;*.dat;*.DAT");
        Drives.on_change = [&] { log.push_back("drive " + Drives.drive()); };
        Directories.on_change = [&] { log.push_back("dir " + Directories.path()); };
        Directories.on_click = [&] { log.push_back("dir click " + std::to_string(Directories.list_index())); };
        Files.on_path_change = [&] { log.push_back("files " + Files.path()); };
        app.finish_design();
        form.show();
    }
};

TEST_F(FileListsTest, ListsOpenOnTheCurrentDriveAndDirectory)
{
    EXPECT_EQ("c: [SYSTEM]", Drives.drive());
    ASSERT_EQ(2, Drives.list_count());
    // Drive d has an empty label, so its row has no brackets. It is listed although it is not
    // ready.
    EXPECT_EQ("d:", Drives.list(1));
    EXPECT_EQ("C:\\", Directories.path());
    EXPECT_EQ("C:\\", Files.path());
    // The handlers were already installed when the lists opened, so this shows that taking up the
    // starting paths raises no change event.
    EXPECT_TRUE(log.empty());
}

TEST_F(FileListsTest, DriveChangesOnlyWhenAnotherDriveIsChosenAndUnknownLettersAreRefused)
{
    // Drive c is already chosen and case is ignored, so this is no change and logs nothing. The
    // refused letter q leaves no entry either, which is why two remain.
    Drives.set_drive("C:");
    Drives.set_drive("d"); // a drive that is not ready can still be chosen
    try {
        Drives.set_drive("q:");
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(Error::DeviceUnavailable, e.code());
    }
    user.select(Drives, 0);
    EXPECT_THAT(log, ElementsAre("drive d:", "drive c: [SYSTEM]"));
}

TEST_F(FileListsTest, DirectoryListShowsSortedSubdirectoriesAndItsParents)
{
    Directories.set_path("c:\\iwave");
    EXPECT_EQ("C:\\IWAVE", Directories.path());
    // Negative rows run upwards from the open directory: -1 is the directory itself and -2 its
    // parent. Rows from 0 on are its subdirectories, and one past the last reads as empty.
    EXPECT_EQ("C:\\IWAVE", Directories.list(-1));
    EXPECT_EQ("C:\\", Directories.list(-2));
    ASSERT_EQ(1, Directories.list_count());
    EXPECT_EQ("C:\\IWAVE\\PATCHES", Directories.list(0));
    EXPECT_EQ("", Directories.list(1));
    // Taken relative to the open directory, C:\IWAVE, so it leads to C:\.
    Directories.set_path("..");
    EXPECT_THAT(std::vector<std::string>({Directories.list(0), Directories.list(1), Directories.list(2)}),
                ElementsAre("C:\\APPS", "C:\\IWAVE", "C:\\WINDOWS"));
    Directories.set_path("C:\\"); // unchanged: no event
    EXPECT_THAT(log, ElementsAre("dir C:\\IWAVE", "dir C:\\"));
}

TEST_F(FileListsTest, DirectoryListTakesADriveListEntryAndKeepsItsPathWhenTheDriveFails)
{
    files.current['c'] = "C:\\WINDOWS";
    Directories.set_path(Drives.drive()); // "c: [SYSTEM]": that drive's current directory
    EXPECT_EQ("C:\\WINDOWS", Directories.path());
    try {
        // FakeFiles reports drive d as not ready before it looks for the directory, so the code is
        // 71. The list must pass that error on and keep the path it had.
        Directories.set_path("d:\\");
        ADD_FAILURE() << "no error";
    } catch (const NumberedError& e) {
        EXPECT_EQ(71, e.code); // the machine's error, untouched
    }
    EXPECT_EQ("C:\\WINDOWS", Directories.path());
}

TEST_F(FileListsTest, SingleClickHighlightsAndDoubleClickOpens)
{
    user.select(Directories, 1);
    EXPECT_EQ("C:\\", Directories.path());
    user.open(Directories, 1);
    EXPECT_EQ("C:\\IWAVE", Directories.path());
    // After opening, the highlight is on row -1, the directory just opened, and not on the old row
    // number.
    EXPECT_EQ(-1, Directories.list_index());
    EXPECT_THAT(log, ElementsAre("dir click 1", "dir C:\\IWAVE"));
}

TEST_F(FileListsTest, AParentsRowTakesAClickToo)
{
    Directories.set_path("C:\\IWAVE\\PATCHES");
    log.clear();
    // From C:\IWAVE\PATCHES row -1 is PATCHES, -2 is IWAVE and -3 is C:\. The lowest valid row
    // therefore depends on the depth: once C:\IWAVE is open, -3 is refused as well.
    user.select(Directories, -3);
    EXPECT_EQ(-3, Directories.list_index());
    EXPECT_EQ("C:\\", Directories.list(Directories.list_index()));
    user.select(Directories, -1);
    EXPECT_THAT(log, ElementsAre("dir click -3", "dir click -1"));
    // Above the root there is no row.
    EXPECT_THROW(Directories.set_list_index(-4), Error);
    user.open(Directories, -2);
    EXPECT_EQ("C:\\IWAVE", Directories.path());
    EXPECT_THROW(Directories.set_list_index(-3), Error);
}

TEST_F(FileListsTest, FileListShowsTheMatchingFilesOfItsPath)
{
    // The closing backslash is dropped from the stored path. Of the three files there, IW.INI does
    // not fit the fixture's pattern, so two are listed.
    Files.set_path("C:\\IWAVE\\");
    EXPECT_EQ("C:\\IWAVE", Files.path());
    ASSERT_EQ(2, Files.list_count());
    EXPECT_EQ("IWINIT.EXE", Files.list(0));
    EXPECT_EQ("VORNAL_D.DAT", Files.list(1));
    EXPECT_EQ("", Files.list(2)); // one past the end reads as empty
    // A new pattern filters the list again at once, without a path event, so the log keeps its
    // single entry.
    Files.set_pattern("*.ini");
    EXPECT_EQ(1, Files.list_count());
    user.select(Files, 0);
    EXPECT_EQ("IW.INI", Files.file_name());
    EXPECT_THAT(log, ElementsAre("files C:\\IWAVE"));
}

} // namespace
