/*
 * Checks the Options window of the installed program: restoring IW.INI from its backup, removing
 * the soundbank, quitting, and closing the window. The fixture lays out bank, program, support and
 * bystander files together with the settings that tell the removal where to look. A test adjusts
 * the builder or with_backup, calls show(), queues the message boxes it expects, and only then
 * clicks a button through the control panel. Afterwards it compares files byte for byte and looks
 * at the settings. Parameterised suites cover the ways a restore can fail, directory settings that
 * name nothing usable, and banks lying in the root of a drive.
 */
#include "KvxWindowsFixture.h"

#include "panel/Options.h"
#include "platform/Description.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/SettingsStore.h"
#include "common/ZadezirozFileSet.h"
#include "setup/Splashscreen.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using panel_test::kvx_app;
using support::BoxText;
using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

constexpr const char* iw_ini = "C:\\IWAVE\\IW.INI";
constexpr const char* backup = "C:\\WINDOWS\\IW.INI";
// Compared byte for byte with IW.INI after a restore or a removal, so the CRLF line ends are part
// of the expectation.
const std::string backup_bytes = "[vendors]\r\ndefault=arkwell_gm\r\n[patch editor]\r\neffects=off\r\n";

// The fixture puts each of these into C:\WINDOWS. The same list drives the checks after a removal,
// so a name added here is both created and expected to go.
const std::vector<std::string> support_files = {"MIDMEDIA.REG", "MIDIPLAY.REG", "MIDIPLAY.PIF", "MIDIPLAY.BAT",
                                                "LOGMIDI.EXE",  "TEMP3.REG",    "IWINIT.PIF",   "LOGMIDI.PIF"};

// The message texts are matched exactly, including the double blanks between sentences.
const std::string restored_text = "Reset operation done.  Will now quit.";
const std::string no_backup_text = "Backup file not found.  Please edit the Iw.Ini file manually and rerun Vornal "
                                   "Control Panel.  A new backup will then be made";
const std::string remove_question =
    "This procedure will remove all Vornal Zadeziroz patchset files off harddrive (.Dat/.Fff).  It will then restore "
    "your Iw.Ini to its state of which it was before you installed Vornal Zadeziroz.  Press OK to delete files and "
    "update your Iw.Ini, press Cancel to cancel procedure.";
const std::string removed_text =
    "Files and registry entries have been deleted, and your Iw.Ini has been restored to its original state prior to "
    "Vornal Zadeziroz.  Please uninstall Vornal Control Panel manually from Explorer Control Panel.";

// An installed soundbank: the bank in C:\ZADEZIROZ, the program in C:\KVX, the support files and the
// backup in the Windows directory, and files of the same kinds elsewhere that must stay.
class OptionsTest : public panel_test::KvxWindowsTest {
protected:
    OptionsTest()
    {
        for (const auto& name : support_files)
            builder.file("C:\\WINDOWS\\" + name, "support");
        // The names mix upper and lower case, so the removal has to match them without regard to
        // case. NOTES.TXT has another extension and must survive in the same directory.
        for (const char* file : {"VORN_IM.FFF", "vorn_ds.fff", "Vorn_is.Fff", "VORNAL_I.DAT", "vornal_d.dat", "NOTES.TXT"})
            builder.file(std::string("C:\\ZADEZIROZ\\") + file, "bank");
        // OLD.FFF lies in the program directory and goes with a removal, because the "Directory"
        // setting leads there as well; the program and its README stay.
        for (const char* file : {"KVX.EXE", "README.TXT", "OLD.FFF"})
            builder.file(std::string("C:\\KVX\\") + file, "program");
        // Files that share a name or an extension with what is deleted but lie in other
        // directories. A removal that took the wrong directory would show up here.
        for (const char* file : {"C:\\ROOT.DAT", "C:\\ROOT.FFF", "C:\\IW.INI", "C:\\IWAVE\\ARK_GM.FFF"})
            builder.file(file, "keep");
        builder.setting(kvx_app, "Control Panel", "Directory", "C:\\KVX");
        builder.setting(kvx_app, "Zadeziroz", "Directory Installed to:", "C:\\ZADEZIROZ");
        builder.setting(kvx_app, "Zadeziroz", "Economy mode", "Disabled");
        // Belongs to another section of the same application. It shows that a removal clears the
        // whole application key and that a cancelled one leaves even this alone.
        builder.setting(kvx_app, "Bankwright", "gIPC directory", "C:\\GIPC");
    }

    // Hides the base class's show() to write the backup at the last moment. That way a test can
    // still clear with_backup in its body, after the constructor has run.
    void show()
    {
        if (with_backup)
            builder.file(backup, backup_bytes);
        KvxWindowsTest::show();
    }

    panel::Options& options() { return kvx->options(); }

    // Opens the Options window from the control panel and clicks `button` in it.
    void click_in_options(toolkit::PictureButton panel::Options::*button)
    {
        // The action is registered before the click on About, because that click opens the window
        // modally and the action has to be waiting for it by then.
        user->when_modal(options(), [this, button] { user->click(options().*button); });
        user->click(main().About);
    }

    // A missing file yields a text of its own, so a comparison fails with a readable message and
    // no empty optional is dereferenced.
    std::string iw_ini_bytes() { return builder.bytes(iw_ini).value_or("(missing)"); }

    // Opens the registry afresh from the machine's directory and asks for the application's key as
    // a whole, so a single leftover section would still count as existing.
    bool settings_application_exists()
    {
        return platform::Registry::open(builder.root()).key_exists(platform::SettingsStore::key_of(kvx_app));
    }

    std::string setting(std::string_view section, std::string_view key)
    {
        return builder.read_setting(kvx_app, section, key).value_or("(absent)");
    }

    // Read by show(), so a change after that call has no effect.
    bool with_backup = true;

    // Includes the backup: a removal copies it back over IW.INI and then deletes it, unlike a
    // restore, which leaves it in place.
    void expect_support_files_gone()
    {
        for (const auto& name : support_files)
            EXPECT_FALSE(builder.exists("C:\\WINDOWS\\" + name)) << name;
        EXPECT_FALSE(builder.exists(backup));
    }

    void expect_untouched_files_kept()
    {
        for (const char* file : {"C:\\ROOT.DAT", "C:\\ROOT.FFF", "C:\\IW.INI", "C:\\IWAVE\\ARK_GM.FFF",
                                 "C:\\ZADEZIROZ\\NOTES.TXT", "C:\\KVX\\KVX.EXE", "C:\\KVX\\README.TXT"})
            EXPECT_TRUE(builder.exists(file)) << file;
    }

    // All or nothing: the five bank files must either all be there or all be gone, so a partial
    // deletion fails for both values of `present`.
    void expect_bank_files(bool present)
    {
        for (const char* file : {"VORN_IM.FFF", "vorn_ds.fff", "Vorn_is.Fff", "VORNAL_I.DAT", "vornal_d.dat"})
            EXPECT_EQ(builder.exists(std::string("C:\\ZADEZIROZ\\") + file), present) << file;
    }
};

// A restore copies the backup and does not move it, so IW.INI and the backup end up with the same
// bytes. It also marks the installation as unfinished, and that is what makes the next start
// search for the files again.
TEST_F(OptionsTest, RestorePutsTheBackupBackAndTheNextStartInstallsAgain)
{
    show();
    user->expect({"Overwrote Iw.ini with old copy.", MsgAnswer::Ok, BoxText::exactly(restored_text), MsgButtons::Ok,
                  MsgIcon::Information});
    click_in_options(&panel::Options::Command1);

    EXPECT_TRUE(user->program_ended());
    EXPECT_EQ(iw_ini_bytes(), backup_bytes);
    EXPECT_EQ(builder.bytes(backup), backup_bytes);
    EXPECT_EQ(setting("Control Panel", "Succesful Installation?"), "No");
    // The first run is closed before a second host opens the same directory.
    close();

    // The next start, on the machine as the restore left it.
    host = std::make_unique<apps::Host>(apps::KvxProgram::title, toolkit::ClockKind::Virtual,
                                        [this](platform::Scheduler& scheduler) {
                                            // Opens the directory as it lies and lays out nothing
                                            // new, so the second start reads the "No" that the
                                            // restore stored.
                                            return platform::Machine::open(builder.root(), scheduler);
                                        });
    kvx = std::make_unique<apps::KvxProgram>(host->context());
    user = std::make_unique<support::ScriptedUser>(host->app());
    int searches = 0;
    // Set before start(), so that a search begun during the start is counted; the second of run
    // time after it lets the splash screen get that far.
    kvx->splash().search_for_files = [&] { ++searches; };
    kvx->start();
    user->run_for(1000);
    EXPECT_EQ(searches, 1);
}

// An empty `arrange` has a double meaning: nothing is applied after the showing, and the backup is
// not created in the first place.
struct RestoreFailure {
    const char* what;
    // Applied once the control panel is up (it needs IW.INI itself); none: no backup at all.
    std::function<void(platform::Machine&)> arrange;
};

// Lets GoogleTest print the name of a case in place of the raw bytes of the struct.
void PrintTo(const RestoreFailure& c, std::ostream* os) { *os << c.what; }

class RestoreFailureTest : public OptionsTest, public ::testing::WithParamInterface<RestoreFailure> {};

// Three different causes must end alike: the same box, IW.INI left as it was, the installation
// marked unfinished, and the program ended.
TEST_P(RestoreFailureTest, SaysTheBackupIsMissingMarksTheInstallationUnfinishedAndQuits)
{
    with_backup = GetParam().arrange != nullptr;
    show();
    if (GetParam().arrange)
        GetParam().arrange(machine());
    // Taken after the fault is arranged and before the click, so the comparison covers only what
    // the restore itself does.
    const std::string before = iw_ini_bytes();
    user->expect({"Missing backup of Iw.Ini", MsgAnswer::Ok, BoxText::exactly(no_backup_text), MsgButtons::Ok,
                  MsgIcon::Critical});
    click_in_options(&panel::Options::Command1);

    EXPECT_TRUE(user->program_ended());
    EXPECT_EQ(iw_ini_bytes(), before);
    EXPECT_EQ(setting("Control Panel", "Succesful Installation?"), "No");
}

// Only the first case really lacks a backup. In the other two it exists, but the copy fails
// because of the environment or the lock on IW.INI, and the same box is expected.
INSTANTIATE_TEST_SUITE_P(
    Options, RestoreFailureTest,
    ::testing::Values(
        RestoreFailure{"no backup", nullptr},
        RestoreFailure{"INTERWAVE unset", [](platform::Machine& m) { m.environment().unset("INTERWAVE"); }},
        RestoreFailure{"IW.INI locked",
                       [](platform::Machine& m) { m.files().set_fault(iw_ini, platform::FaultKind::Locked); }}));

// Two boxes come in a fixed order, the question and then the report, and both are queued before
// the click because the removal runs through within it. The removal covers the bank directory, the
// program directory, the support files, IW.INI and the settings.
TEST_F(OptionsTest, RemovalDeletesTheBankTheSupportFilesAndEverySetting)
{
    show();
    user->expect({"Remove Vornal Zadeziroz data-files?", MsgAnswer::Ok, BoxText::exactly(remove_question),
                  MsgButtons::OkCancel, MsgIcon::Exclamation});
    user->expect({"Files have been deleted", MsgAnswer::Ok, BoxText::exactly(removed_text), MsgButtons::Ok,
                  MsgIcon::Information});
    click_in_options(&panel::Options::Command2);

    EXPECT_TRUE(user->program_ended());
    expect_bank_files(false);
    EXPECT_FALSE(builder.exists("C:\\KVX\\OLD.FFF"));
    EXPECT_EQ(iw_ini_bytes(), backup_bytes);
    expect_support_files_gone();
    expect_untouched_files_kept();
    EXPECT_FALSE(settings_application_exists());
}

// A step that fails must not stop the ones after it: the bank on the CD-ROM stays and IW.INI has
// no backup to come from, yet OLD.FFF, the support files and the settings still go.
TEST_F(OptionsTest, RemovalPassesOverWhatItCannotDelete)
{
    // No backup, and a bank used in place from a CD-ROM.
    with_backup = false;
    builder.cdrom('D');
    builder.file("D:\\ZADEZIR\\VORN_IM.FFF", "bank");
    // Replaces the directory the constructor stored, so the removal now looks on D: and no longer
    // in C:\ZADEZIROZ.
    builder.setting(kvx_app, "Zadeziroz", "Directory Installed to:", "D:\\ZADEZIR");
    show();
    const std::string before = iw_ini_bytes();
    user->expect_box("Remove Vornal Zadeziroz data-files?", MsgAnswer::Ok);
    user->expect_box("Files have been deleted", MsgAnswer::Ok, BoxText::exactly(removed_text));
    click_in_options(&panel::Options::Command2);

    EXPECT_TRUE(user->program_ended());
    EXPECT_EQ(iw_ini_bytes(), before);
    EXPECT_TRUE(builder.exists("D:\\ZADEZIR\\VORN_IM.FFF"));
    EXPECT_FALSE(builder.exists("C:\\KVX\\OLD.FFF"));
    for (const auto& name : support_files)
        EXPECT_FALSE(builder.exists("C:\\WINDOWS\\" + name)) << name;
    EXPECT_FALSE(settings_application_exists());
}

// Bank directory settings that name no directory: the removal deletes no bank file for them.
class RemovalDirectoryTest : public OptionsTest, public ::testing::WithParamInterface<const char*> {};

// Both directory settings get the same unusable value, so OLD.FFF survives here, unlike in a
// normal removal. The work that does not depend on them, on the support files, IW.INI and the
// settings, is still done in full.
TEST_P(RemovalDirectoryTest, DeletesNothingOutsideTheDirectoryTheSettingNames)
{
    builder.setting(kvx_app, "Zadeziroz", "Directory Installed to:", GetParam());
    builder.setting(kvx_app, "Control Panel", "Directory", GetParam());
    show();
    user->expect_box("Remove Vornal Zadeziroz data-files?", MsgAnswer::Ok);
    user->expect_box("Files have been deleted", MsgAnswer::Ok);
    click_in_options(&panel::Options::Command2);

    EXPECT_TRUE(user->program_ended());
    expect_bank_files(true);
    EXPECT_TRUE(builder.exists("C:\\KVX\\OLD.FFF"));
    expect_untouched_files_kept();
    expect_support_files_gone();
    EXPECT_EQ(iw_ini_bytes(), backup_bytes);
    EXPECT_FALSE(settings_application_exists());
}

// Among the values are a drive without a directory, a lone backslash, a relative name and a
// directory that does not exist. ROOT.DAT and ROOT.FFF would vanish if "C:" or "\" were taken as
// the root. "C:\" is not in this list because it names a root properly and follows the rules
// tested below.
INSTANTIATE_TEST_SUITE_P(Options, RemovalDirectoryTest,
                         ::testing::Values("", "C:", "\\", "ZADEZIROZ", "C:\\MISSING"));

// The closing box is this lead, the text of the case and the end, joined without separators. The
// double blanks at the seams therefore belong to these two strings.
const std::string root_removal_lead = "The support files and registry entries have been deleted, and your Iw.Ini has "
                                      "been restored to its original state prior to Vornal Zadeziroz.  ";
const std::string root_removal_end = "  Please uninstall Vornal Control Panel manually from Explorer Control Panel.";

struct RootCase {
    const char* what;
    std::vector<std::string> files;  // put there besides the fixture's own
    std::string installed_to;
    std::string program_directory;
    std::string title;
    std::string says;  // the closing box between its lead and its last sentence
    // `gone` and `kept` list only what matters to the case; the fixture's own bystander files are
    // checked for all cases alike.
    std::vector<std::string> gone;
    std::vector<std::string> kept;
};

void PrintTo(const RootCase& c, std::ostream* os) { *os << c.what; }

// A bank in a drive's root, as the first run stores it when the bank is used where it lies there:
// only the bank's own files go, and the closing box says what went and what stayed.
class RemovalInARootTest : public OptionsTest, public ::testing::WithParamInterface<RootCase> {};

// In a root the extension is not enough for a deletion, since other programs' .DAT and .FFF files
// may lie there. The removal goes by the names of the patchset's files and reports the others as
// left. The title depends on the outcome: it says that files were deleted as soon as one root lost
// at least one.
TEST_P(RemovalInARootTest, DeletesOnlyTheBanksOwnFilesAndSaysWhatItLeft)
{
    const auto& c = GetParam();
    builder.cdrom('D');
    for (const auto& file : c.files)
        builder.file(file, "bank");
    // Overrides the directories from the fixture, so C:\ZADEZIROZ is no longer named and its files
    // are not looked for.
    builder.setting(kvx_app, "Zadeziroz", "Directory Installed to:", c.installed_to);
    builder.setting(kvx_app, "Control Panel", "Directory", c.program_directory);
    show();
    user->expect_box("Remove Vornal Zadeziroz data-files?", MsgAnswer::Ok);
    user->expect({c.title, MsgAnswer::Ok, BoxText::exactly(root_removal_lead + c.says + root_removal_end),
                  MsgButtons::Ok, MsgIcon::Information});
    click_in_options(&panel::Options::Command2);

    EXPECT_TRUE(user->program_ended());
    for (const auto& file : c.gone)
        EXPECT_FALSE(builder.exists(file)) << file;
    for (const auto& file : c.kept)
        EXPECT_TRUE(builder.exists(file)) << file;
    expect_untouched_files_kept();
    expect_support_files_gone();
    EXPECT_EQ(iw_ini_bytes(), backup_bytes);
    EXPECT_FALSE(settings_application_exists());
}

// The names are listed as if in capitals, where A sorts before the underscore: V8_IX.FFF,
// vornal_i.dat, VORN_IM.FFF. README.TXT on D: is not mentioned, as it has neither extension.
// "C:\ZADEZIROZ\.." is resolved first and reported as C:\. "C:\" and "c:\" are one root and give
// one report, while D: and C: give two, the bank's before the program's. Files on the CD-ROM
// appear as not deletable, not as foreign.
INSTANTIATE_TEST_SUITE_P(
    Options, RemovalInARootTest,
    ::testing::Values(
        RootCase{"bank in C's root",
                 {"C:\\VORN_IM.FFF", "C:\\vornal_i.dat", "C:\\V8_IX.FFF"},
                 "C:\\",
                 "C:\\KVX",
                 "Files have been deleted",
                 "C:\\ is the root of a drive, so only the patchset's own files were deleted there.  Deleted: V8_IX.FFF, "
                 "vornal_i.dat, VORN_IM.FFF.  Left, as they are not the patchset's own: ROOT.DAT, ROOT.FFF.",
                 {"C:\\VORN_IM.FFF", "C:\\vornal_i.dat", "C:\\V8_IX.FFF", "C:\\KVX\\OLD.FFF"},
                 {}},
        RootCase{"bank used in place on a CD-ROM's root",
                 {"D:\\VORN_IM.FFF", "D:\\VORNAL_I.DAT", "D:\\README.TXT"},
                 "D:\\",
                 "C:\\KVX",
                 "No patchset files deleted",
                 "D:\\ is the root of a drive, so only the patchset's own files were deleted there.  Deleted: none.  "
                 "Left, as they could not be deleted: VORNAL_I.DAT, VORN_IM.FFF.",
                 {"C:\\KVX\\OLD.FFF"},
                 {"D:\\VORN_IM.FFF", "D:\\VORNAL_I.DAT", "D:\\README.TXT"}},
        RootCase{"no bank file in the root",
                 {},
                 "C:\\",
                 "C:\\KVX",
                 "No patchset files deleted",
                 "C:\\ is the root of a drive, so only the patchset's own files were deleted there.  Deleted: none, no "
                 "file of the patchset was there.  Left, as they are not the patchset's own: ROOT.DAT, ROOT.FFF.",
                 {},
                 {"C:\\ZADEZIROZ\\VORN_IM.FFF"}},
        RootCase{"a path that comes back to the root",
                 {"C:\\VORN_DS.FFF"},
                 "C:\\ZADEZIROZ\\..",
                 "C:\\KVX",
                 "Files have been deleted",
                 "C:\\ is the root of a drive, so only the patchset's own files were deleted there.  Deleted: "
                 "VORN_DS.FFF.  Left, as they are not the patchset's own: ROOT.DAT, ROOT.FFF.",
                 {"C:\\VORN_DS.FFF"},
                 {"C:\\ZADEZIROZ\\VORN_IM.FFF"}},
        RootCase{"bank and program in one root, reported once",
                 {"C:\\V8_I.DAT"},
                 "C:\\",
                 "c:\\",
                 "Files have been deleted",
                 "C:\\ is the root of a drive, so only the patchset's own files were deleted there.  Deleted: V8_I.DAT.  "
                 "Left, as they are not the patchset's own: ROOT.DAT, ROOT.FFF.",
                 {"C:\\V8_I.DAT"},
                 {"C:\\KVX\\OLD.FFF"}},
        RootCase{"bank and program in two roots",
                 {"C:\\VORN_IS.FFF", "D:\\VORN_IS.FFF"},
                 "D:\\",
                 "C:\\",
                 "Files have been deleted",
                 "D:\\ is the root of a drive, so only the patchset's own files were deleted there.  Deleted: none.  "
                 "Left, as they could not be deleted: VORN_IS.FFF.  C:\\ is the root of a drive, so only the "
                 "patchset's own files were deleted there.  Deleted: VORN_IS.FFF.  Left, as they are not the "
                 "patchset's own: ROOT.DAT, ROOT.FFF.",
                 {"C:\\VORN_IS.FFF"},
                 {"D:\\VORN_IS.FFF", "C:\\KVX\\OLD.FFF"}}));

// Every file the first run copies is one the removal takes from a root.
TEST_F(OptionsTest, InARootTheRemovalTakesEveryFileTheFirstRunCopies)
{
    // Built from the list the first run copies by, so a file added there is checked here without a
    // change to the test.
    for (const auto& file : common::zadeziroz_file_set())
        builder.file("C:\\" + std::string(file.name), "bank");
    builder.setting(kvx_app, "Zadeziroz", "Directory Installed to:", "C:\\");
    show();
    user->expect_box("Remove Vornal Zadeziroz data-files?", MsgAnswer::Ok);
    // Only the end of the report is compared, because the list of deleted names grows with the
    // file set. It still proves that no file of the set was taken for a foreign one.
    user->expect_box("Files have been deleted", MsgAnswer::Ok,
                     BoxText::containing("Left, as they are not the patchset's own: ROOT.DAT, ROOT.FFF."));
    click_in_options(&panel::Options::Command2);

    for (const auto& file : common::zadeziroz_file_set())
        EXPECT_FALSE(builder.exists("C:\\" + std::string(file.name))) << file.name;
    expect_untouched_files_kept();
}

// Cancel ends only the removal. The Options window stays open behind the question, so the test has
// to close it with Command4 before the control panel takes input again.
TEST_F(OptionsTest, RemovalAnsweredWithCancelTouchesNothing)
{
    show();
    const std::string before = iw_ini_bytes();
    user->expect_box("Remove Vornal Zadeziroz data-files?", MsgAnswer::Cancel);
    // Both clicks happen inside the modal action; the click on About further down is what opens
    // the window and sets this off.
    user->when_modal(options(), [this] {
        user->click(options().Command2);
        EXPECT_TRUE(options().visible());
        user->click(options().Command4);
    });
    user->click(main().About);

    EXPECT_FALSE(user->program_ended());
    EXPECT_FALSE(options().visible());
    EXPECT_TRUE(main().accepts_input());
    EXPECT_EQ(iw_ini_bytes(), before);
    expect_bank_files(true);
    for (const auto& name : support_files)
        EXPECT_TRUE(builder.exists("C:\\WINDOWS\\" + name)) << name;
    EXPECT_EQ(setting("Control Panel", "Succesful Installation?"), "Yes");
    EXPECT_EQ(setting("Bankwright", "gIPC directory"), "C:\\GIPC");
}

// Ends the program as the restore does, but the installation stays marked "Yes", so the difference
// lies in the stored setting and the untouched IW.INI.
TEST_F(OptionsTest, QuitEndsTheProgramAndChangesNothing)
{
    show();
    const std::string before = iw_ini_bytes();
    click_in_options(&panel::Options::Command3);

    EXPECT_TRUE(user->program_ended());
    EXPECT_EQ(iw_ini_bytes(), before);
    EXPECT_EQ(setting("Control Panel", "Succesful Installation?"), "Yes");
}

TEST_F(OptionsTest, EnterClosesTheWindowOverTheControlPanel)
{
    show();
    user->when_modal(options(), [this] {
        // Centred over the control panel.
        EXPECT_NEAR(options().left() + options().width() / 2, main().left() + main().width() / 2, 1);
        // The tolerance of 1 takes up the rounding when the two heights are halved.
        EXPECT_NEAR(options().top() + options().height() / 2, main().top() + main().height() / 2, 1);
        user->press_key(options(), toolkit::keys::Return);
    });
    user->click(main().About);

    EXPECT_FALSE(user->program_ended());
    EXPECT_FALSE(options().visible());
    EXPECT_TRUE(main().accepts_input());
}

} // namespace
