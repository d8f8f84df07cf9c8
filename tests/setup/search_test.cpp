/*
 * Runs the start-up form's drive search on a described machine and checks the fields, message
 * boxes and installer steps that result. A test lays out drives and files on builder, opens the
 * form, queues the boxes it expects if there are any, and triggers the search inside act.
 * SearchWalk and SearchPasses call VornalDirectory for single drive passes, while SearchForFiles
 * and the fixtures derived from it run Search_For_Files with its installer steps replaced. Results
 * meet in the text fields of s(), where a starting text such as Text11 means that nothing was
 * recorded.
 */
#include "FirstRunFixture.h"

#include "setup/DriveSelection.h"

#include <string>
#include <vector>

namespace {

using toolkit::MsgAnswer;

const std::string big(64, 'x');

// Expected texts after pass 1 over drive C. Text11 and Kvx_Dir are the fields' starting texts, so
// a case uses them to say that nothing was recorded.
struct WalkCase {
    const char* name;
    std::vector<const char*> files;
    const char* dat_dir;
    const char* kvx_dir;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class SearchWalk : public FirstRunFixture, public testing::WithParamInterface<WalkCase> {};

TEST_P(SearchWalk, RecordsWhereTheFilesLie)
{
    for (const char* file : GetParam().files)
        builder.file(file, big);
    open();

    // Each data name is given in one spelling, the program name in two, so kvx.exe and KVX.EXE
    // match but Kvx.exe does not.
    act([&] { search().VornalDirectory(1, "VORNAL_I.DAT", "VORNAL_D.DAT", "kvx.exe", "KVX.EXE"); });

    EXPECT_EQ(s().Dat_Dir.text(), GetParam().dat_dir);
    EXPECT_EQ(s().Kvx_Dir.text(), GetParam().kvx_dir);
    EXPECT_EQ(s().Kvx_Found.text(), std::string(GetParam().kvx_dir) == "Kvx_Dir" ? "False" : "True");
}

// Siblings are walked in reverse order, a parent before its own subdirectories, and the root last.
// A data file overwrites the earlier find, while the program file keeps the first: B is met before
// A, so data in both ends as C:\A and a program in both as C:\B. With A, A\SUB and B the order is
// B, A, A\SUB, which leaves C:\A\SUB.
INSTANTIATE_TEST_SUITE_P(
    Search, SearchWalk,
    testing::Values(
        WalkCase{"UpperCaseDataFiles", {"C:\\BANK\\VORNAL_I.DAT", "C:\\BANK\\VORNAL_D.DAT"}, "C:\\BANK", "Kvx_Dir"},
        WalkCase{"OtherCaseIsNotFound", {"C:\\BANK\\vornal_i.dat", "C:\\BANK\\Vornal_D.dat"}, "Text11", "Kvx_Dir"},
        WalkCase{"DrumFileAlone", {"C:\\BANK\\VORNAL_D.DAT"}, "C:\\BANK", "Kvx_Dir"},
        WalkCase{"SiblingsLastFoundWins", {"C:\\A\\VORNAL_I.DAT", "C:\\B\\VORNAL_I.DAT"}, "C:\\A", "Kvx_Dir"},
        WalkCase{"SubdirectoryAfterItsParent",
                 {"C:\\A\\VORNAL_I.DAT", "C:\\A\\SUB\\VORNAL_D.DAT", "C:\\B\\VORNAL_I.DAT"}, "C:\\A\\SUB", "Kvx_Dir"},
        WalkCase{"ProgramFileFirstMetWins", {"C:\\A\\KVX.EXE", "C:\\B\\kvx.exe"}, "Text11", "C:\\B"},
        WalkCase{"ProgramFileOtherCaseIgnored", {"C:\\A\\Kvx.exe"}, "Text11", "Kvx_Dir"},
        WalkCase{"RootFilesCountAsTheRoot", {"C:\\VORNAL_I.DAT", "C:\\A\\VORNAL_D.DAT", "C:\\KVX.EXE"}, "C:\\", "C:\\"}),
    [](const testing::TestParamInfo<WalkCase>& param_info) { return std::string(param_info.param.name); });

class SearchPasses : public FirstRunFixture {
protected:
    // Passes count drives from C: 1 is C, 2 is D and 10 is L. The form is kept between calls, so a
    // later pass sees what an earlier one left in the fields.
    void run_pass(int pass)
    {
        act([&] { search().VornalDirectory(pass, "VORNAL_I.DAT", "VORNAL_D.DAT", "kvx.exe", "KVX.EXE"); });
    }
};

// Pass 1 walks C:\A without a find. That directory would show up in the result if pass 2 reused it
// for a drive that has only a root.
TEST_F(SearchPasses, RootWithoutSubdirectoriesIsRecordedAsTheRootNotAsTheLastWalkedDirectory)
{
    builder.file("C:\\A\\README.TXT", big);
    builder.drive('D', {});
    builder.file("D:\\VORNAL_I.DAT", big);
    open();

    run_pass(1);
    ASSERT_EQ(s().Dat_Dir.text(), "Text11");
    run_pass(2);

    EXPECT_EQ(s().Dat_Dir.text(), "D:\\");
}

TEST_F(SearchPasses, MissingDriveCostsNothingButItsPass)
{
    builder.file("C:\\BANK\\VORNAL_I.DAT", big);
    open();

    // Pass 3 means drive E, which this machine does not have. The bank on C must stay unseen,
    // because a pass looks at its own drive only.
    run_pass(3);

    EXPECT_EQ(s().Dat_Dir.text(), "Text11");
    EXPECT_EQ(s().CDROM_INSTALL.text(), "False");
    EXPECT_TRUE(user->dialogs().boxes().empty());
}

TEST_F(SearchPasses, EmptyCdromDriveEndsItsPassAfterThePrompt)
{
    const std::string prompt_of_c = "If this CD-ROM drive C is the fastest one, please insert your Vornal Zadeziroz "
                                    "CD-ROM and press OK to continue.";
    // Finds the lone letter between spaces and overwrites it; CD-ROM does not match, since its C
    // is followed by D. For 'D' the text then reads "CD-ROM drive D is the fastest one".
    auto with_letter = [&](char letter) {
        std::string text = prompt_of_c;
        text[text.find(" C ") + 1] = letter;
        return text;
    };
    // The letter follows from the pass: pass 10 is nine after C, so L. Pass 3 is the one case here
    // with the longer advice.
    const struct {
        int pass;
        char letter;
        std::string prompt;
    } cases[] = {
        {2, 'D', with_letter('D')},
        {3, 'E', with_letter('E') + "  If not, leave it empty.  It is recommended that the CD-ROM drive is not only "
                                    "fast, but also awakens quickly from a sleep-mode (fast drives tend to slow down if "
                                    "not in use just after 10 seconds or so)."},
        {4, 'F', with_letter('F')},
        {10, 'L', with_letter('L')},
    };
    for (const auto& c : cases)
        builder.cdrom(c.letter, /*ready=*/false);
    open();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        // An earlier round leaves True in this field, so it is reset; otherwise the check below
        // could succeed without this pass having set it.
        act([&] { s().CDROM_INSTALL.set_text("False"); });
        user->expect(support::ExpectedBox{"Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok, c.prompt,
                                          toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information});

        run_pass(c.pass);

        EXPECT_EQ(s().CDROM_INSTALL.text(), "True");
        EXPECT_EQ(s().Dat_Dir.text(), "Text11");
    }
}

// Cursor_Frame starts at 0 and wraps after 17 steps, so the few steps of this layout can be read
// directly as a count. README.TXT adds none.
TEST_F(SearchPasses, PointerStepsOncePerPassAndOncePerFilePositionOfEveryScan)
{
    builder.drive('D', {});
    builder.file("D:\\A\\VORNAL_I.DAT", big);
    builder.file("D:\\A\\README.TXT", big);  // not in the file list's pattern
    builder.file("D:\\B\\KVX.EXE", big);
    builder.file("D:\\B\\SUB\\ONE.FFF", big);
    open();

    run_pass(2);

    // The pass, then one past the last file and each file: B (2), B\SUB (2), A (2), the root (1).
    EXPECT_EQ(s().Cursor_Frame.text(), "8");
    EXPECT_EQ(s().Dat_Dir.text(), "D:\\A");
    EXPECT_EQ(s().Kvx_Dir.text(), "D:\\B");
}

// The whole search with the installer steps replaced by a record of their calls.
class SearchForFiles : public FirstRunFixture {
protected:
    // Call it after the machine is laid out, since it opens the form itself. The replacement steps
    // only append their names in call order, which shows the branch taken without copying files.
    void open_recording()
    {
        open();
        auto record = [this](const char* step) { return [this, step] { steps.push_back(step); }; };
        search().steps = {record("Start_CDROM_INSTALL"), record("Xcopy_Files"), record("IwInit_Update"),
                          record("Save_Settings")};
    }
    void run() { act([&] { search().Search_For_Files(); }); }

    std::vector<std::string> steps;
    const std::vector<std::string> copy_steps{"Start_CDROM_INSTALL", "Xcopy_Files", "IwInit_Update", "Save_Settings"};
    const std::vector<std::string> in_place_steps{"Xcopy_Files", "IwInit_Update", "Save_Settings"};
};

TEST_F(SearchForFiles, NoBankAnywhereEndsTheProgramAfterTenPasses)
{
    builder.setting("Vornal Zadeziroz", "Control Panel", "Succesful Installation?", "No");
    open_recording();
    user->expect(support::ExpectedBox{"Vornal Control Panel", MsgAnswer::Ok, support::BoxText::containing("No files found...  "),
                                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::None});

    run();

    EXPECT_TRUE(user->program_ended());
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(setting("Control Panel", "Succesful Installation?"), "No");
    // Bar: 15 + 1 % + ten passes of 2 %.
    EXPECT_EQ(s().Init_bar.width(), 15 + 30 + 10 * 60);
}

// The CD-ROM drive met in pass 2 sets CDROM_INSTALL. This, not the kind of drive holding the bank,
// selects the "Files found" box with its Cancel button over the "Old files found" box.
TEST_F(SearchForFiles, CdromMetBeforeAHardDiskBankAsksTheCopyQuestion)
{
    builder.cdrom('D');
    builder.drive('E', {});
    builder.file("E:\\BANK\\VORNAL_I.DAT", big);
    open_recording();
    user->expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
    user->expect(support::ExpectedBox{"Files found in E:\\BANK!", MsgAnswer::No,
                                      support::BoxText::containing("(using last-found priority)"),
                                      toolkit::MsgButtons::YesNoCancel, toolkit::MsgIcon::Information});

    run();

    EXPECT_EQ(steps, in_place_steps);
    EXPECT_EQ(s().CDROM_INSTALL.text(), "True");
    EXPECT_EQ(s().Copy_Drive.text(), "Text29");
}

TEST_F(SearchForFiles, YesToTheCopyQuestionCopiesFromTheFoundDirectory)
{
    builder.cdrom('D');
    builder.file("D:\\ZADEZIR\\VORNAL_D.DAT", big);
    open_recording();
    user->expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
    user->expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::Yes);

    run();

    EXPECT_EQ(steps, copy_steps);
    // Here the found directory becomes the source of the copy; for old files it goes to
    // Copy_Target instead.
    EXPECT_EQ(s().Copy_Drive.text(), "D:\\ZADEZIR");
    EXPECT_EQ(chooser().caption(), setup::Drive_Selection::copy_caption);
}

TEST_F(SearchForFiles, CancelEndsTheProgramWithNothingDone)
{
    builder.cdrom('D');
    builder.file("D:\\ZADEZIR\\VORNAL_I.DAT", big);
    open_recording();
    user->expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
    user->expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::Cancel);

    run();

    EXPECT_TRUE(user->program_ended());
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(setting("Control Panel", "Succesful Installation?"), "<absent>");
}

struct BarCase {
    const char* name;
    char drive;
    MsgAnswer answer;  // to "Old files found in ...!"
    int bar_at_save;   // Init_bar's width when Save_Settings runs
    int bar_after;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class SearchBar : public SearchForFiles, public testing::WithParamInterface<BarCase> {};

TEST_P(SearchBar, AdvancesByPassAndBranch)
{
    const BarCase& c = GetParam();
    if (c.drive != 'C')
        builder.drive(c.drive, {});
    // The letter is made a string first, because adding a char to a literal would move the pointer
    // instead of joining text.
    builder.file(std::string(1, c.drive) + ":\\BANK\\VORNAL_I.DAT", big);
    open_recording();
    int bar_at_save = -1;
    // Replaces the recorder set by open_recording, because the width has to be read while the step
    // runs: for a copy from F it is 3800 here and 3980 at the end.
    search().steps.save_settings = [&] { bar_at_save = s().Init_bar.width(); };
    user->expect_box(std::string("Old files found in ") + c.drive + ":\\BANK!", c.answer);

    run();

    EXPECT_EQ(bar_at_save, c.bar_at_save);
    EXPECT_EQ(s().Init_bar.width(), c.bar_after);
}

// From 15 twips: 1 % at the start, 2 % a pass, 5 % before a copy, three times 5 % before use in place;
// a copy found on drive F only is set to 3800 before the settings and 3980 after them.
INSTANTIATE_TEST_SUITE_P(
    Search, SearchBar,
    testing::Values(BarCase{"CopyFromC", 'C', MsgAnswer::Yes, 15 + 30 + 60 + 150, 15 + 30 + 60 + 150},
                    BarCase{"InPlaceOnC", 'C', MsgAnswer::No, 15 + 30 + 60 + 450, 15 + 30 + 60 + 450},
                    BarCase{"CopyFromF", 'F', MsgAnswer::Yes, 3800, 3980},
                    BarCase{"InPlaceOnF", 'F', MsgAnswer::No, 15 + 30 + 240 + 450, 15 + 30 + 240 + 450},
                    BarCase{"CopyFromG", 'G', MsgAnswer::Yes, 15 + 30 + 300 + 150, 15 + 30 + 300 + 150}),
    [](const testing::TestParamInfo<BarCase>& param_info) { return std::string(param_info.param.name); });

// cdrom_install is the text expected afterwards. With no CD-ROM drive on the machine the answer
// alone decides it: True for a copy, False for use in place.
struct OldFilesCase {
    const char* name;
    MsgAnswer answer;
    const char* cdrom_install;
    bool copies;
};

void PrintTo(const OldFilesCase& c, std::ostream* os) { *os << c.name; }

class SearchOldFiles : public SearchForFiles, public testing::WithParamInterface<OldFilesCase> {};

TEST_P(SearchOldFiles, AskToUpdateAndPointTheChooserAtTheSource)
{
    builder.file("C:\\OLD\\VORNAL_I.DAT", big);
    open_recording();
    user->expect(support::ExpectedBox{"Old files found in C:\\OLD!", GetParam().answer,
                                      support::BoxText::containing("Do you want to update your old Vornal Zadeziroz"),
                                      toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Exclamation});

    run();

    EXPECT_EQ(steps, GetParam().copies ? copy_steps : in_place_steps);
    EXPECT_EQ(s().CDROM_INSTALL.text(), GetParam().cdrom_install);
    EXPECT_EQ(s().Copy_Target.text(), "C:\\OLD");
    EXPECT_EQ(chooser().caption(), setup::Drive_Selection::update_caption);
    EXPECT_EQ(chooser().Chosen_Dir.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Search, SearchOldFiles,
                         testing::Values(OldFilesCase{"Yes", MsgAnswer::Yes, "True", true},
                                         OldFilesCase{"No", MsgAnswer::No, "False", false}),
                         [](const testing::TestParamInfo<OldFilesCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

// The search ends with the pass that finds a bank, here pass 1 on C, so D is not walked and its
// KVX.EXE stays unrecorded.
TEST_F(SearchForFiles, ProgramFileOnALaterDriveIsNotSearchedFor)
{
    builder.file("C:\\BANK\\VORNAL_I.DAT", big);
    builder.drive('D', {});
    builder.file("D:\\KVX\\KVX.EXE", big);
    open_recording();
    user->expect_box("Old files found in C:\\BANK!", MsgAnswer::No);

    run();

    EXPECT_EQ(s().Kvx_Dir.text(), "Kvx_Dir");
    EXPECT_EQ(s().Kvx_Found.text(), "False");
}

} // namespace
