// kvx's first start on a fresh demo machine, then its second start.
#include "apps/Host.h"
#include "apps/KvxProgram.h"
#include "panel/Main.h"
#include "platform/DemoMachine.h"
#include "platform/Description.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "platform/SettingsStore.h"
#include "player/PlayerWindow.h"
#include "setup/BankCopy.h"
#include "setup/Installer.h"
#include "setup/Splashscreen.h"
#include "setup/SupportFiles.h"
#include "support/ScriptedUser.h"
#include "tools/AllTools.h"
#include "tools/Iwcfgpnl.h"
#include "tools/IwcfgpnlWindow.h"
#include "tools/Notepad.h"
#include "tools/NotepadWindow.h"
#include "toolkit/Keys.h"
#include "tools/SupportFileContents.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using toolkit::MsgAnswer;

// One start of kvx: the program on a virtual clock on the machine in `root`.
struct KvxStart {
    // Building a KvxStart does not start the program. Tests use the gap before start() to queue
    // answers, add files or set faults.
    explicit KvxStart(const std::filesystem::path& root)
        : host(apps::KvxProgram::title, root, toolkit::ClockKind::Virtual), program(host.context()),
          machine(host.machine()), main(program.main()), splash(program.splash()), installer(program.installer()),
          user(host.app())
    {
    }

    // Returns once the first chain of modal boxes is through; whatever waits on timers needs
    // run_for() afterwards. Answers must be queued before this call.
    void start() { user.act([this] { program.start(); }); }

    std::string file(const std::string& path) { return machine.files().read_bytes(path); }
    std::string setting(const std::string& section, const std::string& key)
    {
        // The application name is fixed, so callers give only section and key.
        return machine.settings().get("Vornal Zadeziroz", section, key);
    }

    // Runs the start-up chain; once UltraSound Properties is up, enables the full stereo set in it
    // (so later starts show no "not enabled" box) and closes it; then lets the panel come up.
    void start_and_enable()
    {
        start();
        // The clock is virtual: time moves on when the test says so, and no real waiting takes
        // place.
        user.run_for(1000);
        auto tasks = machine.programs().running_tasks("iwcfgpnl.exe");
        // A failed ASSERT leaves this helper but not the test that called it, whose later checks
        // still run.
        ASSERT_EQ(tasks.size(), 1u);
        // The cast relies on the task having been looked up by the name of its executable, which
        // makes it an Iwcfgpnl.
        auto* properties = static_cast<tools::Iwcfgpnl*>(machine.programs().program(tasks[0]))->window();
        const auto& names = properties->set_names();
        auto stereo = std::find(names.begin(), names.end(), "vornal_full_stereo");
        // Needed before the index is worked out: for a missing name, stereo - begin would be one
        // past the last entry.
        ASSERT_NE(stereo, names.end());
        user.restore(*properties);
        // The list box shows the sets in the order of set_names(), so the position in one is the
        // index in the other.
        user.select(properties->sets, static_cast<int>(stereo - names.begin()));
        user.click(properties->default_button);
        user.click(properties->close_button);
        // The panel comes up only after Properties has been closed, hence a second stretch of
        // virtual time.
        user.run_for(3000);
    }

    // The boxes of IW.INI's entry, answered as a satisfied user does.
    void expect_iw_ini_boxes()
    {
        // The four boxes are queued in the order in which they appear. Call this after queueing
        // the boxes of the search and the copy, which come earlier.
        user.expect_box("Multiple Vornal settings found in Iw.ini", MsgAnswer::Ok);
        user.expect_box("Vornal settings manually removed by user.", MsgAnswer::Ok);
        user.expect_box("Beware of long directory names!", MsgAnswer::Ok);
        user.expect_box("Success?", MsgAnswer::Yes);
    }

    // In the chooser: opens `path` on its drive, then OK.
    void choose(const std::string& path)
    {
        auto& chooser = installer.chooser();
        // The action runs later, inside start(), so path is copied. The chooser may be captured by
        // reference because it belongs to the installer and outlives this function.
        user.when_modal(chooser, [this, &chooser, path] {
            for (int i = 0; i < chooser.Drive1.list_count(); ++i)
                if (std::tolower(static_cast<unsigned char>(chooser.Drive1.list(i)[0]))
                    == std::tolower(static_cast<unsigned char>(path[0])))
                    user.select(chooser.Drive1, i);
            // The path is set directly instead of being opened entry by entry, so a directory at
            // any depth can be reached. The drive comes first, since changing it moves the
            // directory list as well.
            chooser.Dir1.set_path(path);
            user.click(chooser.Command2);
        });
    }

    // Members are built in the order of declaration. The program needs the host's context and the
    // references below point into these two, so host and program have to stay first, in this
    // order.
    apps::Host host;
    apps::KvxProgram program;
    platform::Machine& machine;
    panel::Main& main;
    setup::Splashscreen& splash;
    setup::Installer& installer;
    support::ScriptedUser user;
};

class FirstRun : public testing::Test {
protected:
    FirstRun()
    {
        // The process id keeps test programs that run side by side out of each other's directory.
        root = std::filesystem::path(testing::TempDir()) / ("kvx-first-run-" + std::to_string(::getpid()));
        // An earlier process with the same id may have broken off and left its files, which would
        // turn this first start into a later one.
        std::filesystem::remove_all(root);
        platform::lay_out_demo_base(root, tools::demo_parts());
    }
    ~FirstRun() override { std::filesystem::remove_all(root); }

    // Changes the demo machine's description before a start.
    void describe(const std::function<void(platform::Description&)>& change)
    {
        // Loads, changes and saves the whole description, so what the change does not touch stays
        // as the demo machine has it. A KvxStart made afterwards sees the new values.
        auto description = platform::Description::load(root);
        change(description);
        description.save(root);
    }

    std::filesystem::path root;
};

// Goes through the whole installation by hand, new directory included, and then starts again on
// the same disk.
TEST_F(FirstRun, CopiesTheBankEntersTheSetsAndTheNextStartGoesStraightToThePanel)
{
    {
        // The block ends this start before the next one is built. What the second start knows can
        // come only from the files under root.
        KvxStart kvx(root);
        auto& user = kvx.user;
        auto& chooser = kvx.installer.chooser();
        user.expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
        user.expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::Yes);
        user.expect_input("Create new directory, do NOT EXCEED 8 LETTERS!!", "VORNAL", "Enter directory to add to C:\\");
        user.when_modal(chooser, [&] {
            chooser.Dir1.set_path("C:\\");
            user.click(chooser.Command1);
            // The list is searched after the click, as C:\VORNAL does not exist until the input
            // box has been answered.
            for (int i = 0; i < chooser.Dir1.list_count(); ++i)
                if (chooser.Dir1.list(i) == "C:\\VORNAL")
                    user.open(chooser.Dir1, i);
            user.click(chooser.Command2);
        });
        user.expect_box("Multiple Vornal settings found in Iw.ini", MsgAnswer::Ok);
        user.expect_box("Vornal settings manually removed by user.", MsgAnswer::Ok);
        user.expect_box("Beware of long directory names!", MsgAnswer::Ok);
        user.expect_box("Success?", MsgAnswer::Yes);

        // Everything the user will say is queued by now, because the search, the chooser and the
        // first boxes run inside this call.
        kvx.start();
        user.run_for(1000);

        // UltraSound Properties is up: the user enables the soundbank there.
        auto tasks = kvx.machine.programs().running_tasks("iwcfgpnl.exe");
        ASSERT_EQ(tasks.size(), 1u);
        auto* properties = static_cast<tools::Iwcfgpnl*>(kvx.machine.programs().program(tasks[0]))->window();
        const auto& names = properties->set_names();
        auto stereo = std::find(names.begin(), names.end(), "vornal_full_stereo");
        ASSERT_NE(stereo, names.end());
        user.restore(*properties);
        user.select(properties->sets, static_cast<int>(stereo - names.begin()));
        // Properties looks for the files in the directory named in IW.INI, so this also shows that
        // the entry points to the new copy.
        EXPECT_EQ(properties->status.caption(), "All 3 bank files found.");
        user.click(properties->default_button);
        user.click(properties->close_button);

        user.run_for(3000);

        EXPECT_FALSE(user.program_ended());
        EXPECT_TRUE(kvx.main.visible());
        EXPECT_FALSE(kvx.splash.visible());
        // Contents are compared and not just names: the target must equal the CD byte for byte.
        for (const auto& file : setup::zadeziroz_file_set())
            EXPECT_EQ(kvx.file("C:\\VORNAL\\" + std::string(file.name)), kvx.file("D:\\ZADEZIR\\" + std::string(file.name)));
        // A support file may be installed under another name than it is shipped with, so the two
        // names are kept apart.
        for (const auto& file : setup::support_files())
            EXPECT_EQ(kvx.file("C:\\WINDOWS\\" + std::string(file.installed)), kvx.file("C:\\KVX\\" + std::string(file.shipped)));
        const std::string iw_ini = kvx.file("C:\\IWAVE\\IW.INI");
        // The line end is part of the search, so nothing may follow the directory; C:\VORNAL2
        // would not match.
        EXPECT_NE(iw_ini.find("vorn_im.fff=C:\\VORNAL\r\n"), std::string::npos);
        EXPECT_NE(iw_ini.find("default=vornal_full_stereo\r\n"), std::string::npos);
        // An entry that was there before must come through the edit unchanged.
        EXPECT_NE(iw_ini.find("arkwell_gm=ark_gm.fff, ark_drum.fff\r\n"), std::string::npos);
        // A second IW.INI lies in the Windows directory. The sets belong in the one under
        // C:\IWAVE, and this one must stay free of them.
        EXPECT_EQ(kvx.file("C:\\WINDOWS\\IW.INI").find("vornal"), std::string::npos);
    }
    {
        KvxStart kvx(root);
        kvx.start();
        kvx.user.run_for(4000);

        EXPECT_TRUE(kvx.main.visible());
        // Not one box on the second start: the settings were enough to go past the search and the
        // set was found enabled.
        EXPECT_TRUE(kvx.user.dialogs().boxes().empty());
        EXPECT_EQ(kvx.machine.settings().get("Vornal Zadeziroz", "Zadeziroz", "Directory Installed to:"), "C:\\VORNAL");
        EXPECT_EQ(kvx.machine.settings().get("Vornal Zadeziroz", "Control Panel", "Directory"), "C:\\KVX");
    }
}

// The demo user's program directory lies on C, the bank on the CD: with the bank used off the CD,
// the settings name both, and the play list is kept in the program directory from one start to the next.
TEST_F(FirstRun, ProgramOnDriveCBankOffTheCdAndThePlayListSurvivesARestart)
{
    {
        KvxStart kvx(root);
        kvx.user.expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
        // No leaves the bank on the CD, so no chooser needs to be queued.
        kvx.user.expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::No);
        kvx.expect_iw_ini_boxes();

        kvx.start_and_enable();

        EXPECT_TRUE(kvx.main.visible());
        EXPECT_EQ(kvx.setting("Control Panel", "Directory"), "C:\\KVX");
        EXPECT_EQ(kvx.setting("Zadeziroz", "Directory Installed to:"), "D:\\ZADEZIR");
        EXPECT_EQ(kvx.setting("Control Panel", "Succesful Installation?"), "Yes");
        EXPECT_NE(kvx.file("C:\\IWAVE\\IW.INI").find("vorn_im.fff=D:\\ZADEZIR\r\n"), std::string::npos);
        for (const auto& file : setup::support_files())
            EXPECT_EQ(kvx.file("C:\\WINDOWS\\" + std::string(file.installed)), kvx.file("C:\\KVX\\" + std::string(file.shipped)));
        // Neither the bank nor an empty directory for it may appear on the hard disk.
        EXPECT_FALSE(kvx.machine.files().exists("C:\\VORNAL"));
    }
    // Declared outside the blocks to carry the title from the second start to the third.
    std::string song;
    {
        KvxStart kvx(root);
        kvx.start();
        kvx.user.run_for(4000);
        ASSERT_TRUE(kvx.main.visible());
        kvx.user.click(kvx.main.Label5);
        auto& player = kvx.program.player();
        player.File1.set_path("C:\\MIDI");
        ASSERT_GT(player.File1.list_count(), 0);
        // A selection in the file list is enough to add the song to the play list.
        kvx.user.select(player.File1, 0);
        ASSERT_EQ(player.Play_List.items().size(), 1u);
        song = player.Play_List.items()[0];
        // Checked while the program is still running: the list is written when it changes, not on
        // exit.
        EXPECT_EQ(kvx.file("C:\\KVX\\Playlist.ini"), song + "\r\n");
    }
    {
        KvxStart kvx(root);
        kvx.start();
        kvx.user.run_for(4000);
        kvx.user.click(kvx.main.Label5);

        // Exactly one entry, so loading the list neither loses the song nor adds it twice.
        EXPECT_EQ(kvx.program.player().Play_List.items(), std::vector<std::string>{song});
        EXPECT_TRUE(kvx.user.dialogs().boxes().empty());
    }
}

// The Notepad the first run opened still holds IW.INI as it was before the patch sets went in; a
// later Ctrl+S there must not undo the install without a word.
TEST_F(FirstRun, TheOldTextInTheFirstRunsNotepadDoesNotSilentlyUndoTheInstall)
{
    KvxStart kvx(root);
    kvx.user.expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
    kvx.user.expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::No);
    kvx.expect_iw_ini_boxes();
    kvx.start_and_enable();
    // The reference for the final check. The ASSERT below makes sure that the install is in it;
    // without that, an unchanged file would prove nothing.
    const std::string installed = kvx.file("C:\\IWAVE\\IW.INI");
    ASSERT_NE(installed.find("[vendor vornal_full_stereo]"), std::string::npos);

    // The first run leaves its Notepad open, and it is found through the task list like
    // Properties.
    auto tasks = kvx.machine.programs().running_tasks("notepad.exe");
    ASSERT_EQ(tasks.size(), 1u);
    auto& notepad = *static_cast<tools::Notepad*>(kvx.machine.programs().program(tasks[0]))->window();
    EXPECT_EQ(notepad.document.text().find("vornal"), std::string::npos);  // the old text
    // The edit goes through the control as typing would, on top of the old text. If it were saved,
    // the patch sets would be gone.
    notepad.document.user_edit(notepad.document.text() + "; a late edit\r\n");
    // Notepad has to notice that the file on disk is no longer the one it loaded. No turns down
    // the overwrite.
    kvx.user.expect({"Notepad", MsgAnswer::No,
                     support::BoxText::containing("The file C:\\IWAVE\\IW.INI has been changed by another program"),
                     toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Exclamation});

    kvx.user.press_key(notepad, 'S', toolkit::Shift::Ctrl);

    // Equality with the installed text rules out a partial save and the late edit as well.
    EXPECT_EQ(kvx.file("C:\\IWAVE\\IW.INI"), installed);
}

TEST_F(FirstRun, YesAtTheLowSpaceQuestionUsesTheBankOffTheCd)
{
    describe([](platform::Description& d) {
        // The drive is copied, changed and put back, so its other properties are kept.
        auto c = *d.drive('C');
        // 50,000,000 free bytes against the 130,000,000 that a copy needs, so the box must appear.
        c.free = 50000000;
        d.set_drive('C', c);
    });
    KvxStart kvx(root);
    kvx.user.expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
    kvx.user.expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::Yes);
    // Picks a directory that already exists, so no input box is needed.
    kvx.choose("C:\\MIDI");
    kvx.user.expect({"More avaliable bytes are needed, use patchset off CDROM?", MsgAnswer::Yes,
                     support::BoxText::containing("The patchset requires 130000000 bytes free on your C:.  You "
                                                  "currently only have 50000000 bytes left."),
                     toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Critical});
    kvx.expect_iw_ini_boxes();

    kvx.start_and_enable();

    EXPECT_TRUE(kvx.main.visible());
    EXPECT_FALSE(kvx.machine.files().exists("C:\\MIDI\\VORNAL_I.DAT"));
    EXPECT_NE(kvx.file("C:\\IWAVE\\IW.INI").find("vorn_im.fff=D:\\ZADEZIR\r\n"), std::string::npos);
    // The directory was picked before the question came up, so it could still slip into IW.INI; no
    // entry may point to it.
    EXPECT_EQ(kvx.file("C:\\IWAVE\\IW.INI").find("=C:\\MIDI"), std::string::npos);
    // Recorded from where the bank lies, not from what was picked in the chooser.
    EXPECT_EQ(kvx.setting("Zadeziroz", "Directory Installed to:"), "D:\\ZADEZIR");
    EXPECT_EQ(kvx.setting("Control Panel", "Succesful Installation?"), "Yes");
}

// Old data files on the hard disk: the user updates them from the CD, picked as the source.
TEST_F(FirstRun, UpdateModeRefreshesTheOldFilesFromThePickedSource)
{
    {
        // This start is never run. It serves to put the old files on the disk through the
        // machine's own file system, and is gone before the real one is built.
        KvxStart kvx(root);
        kvx.machine.files().make_directory("C:\\OLD");
        // Both contents differ from the CD's files, so equality later on shows that they were
        // replaced.
        kvx.machine.files().write_bytes("C:\\OLD\\VORNAL_I.DAT", "old instruments");
        kvx.machine.files().write_bytes("C:\\OLD\\VORNAL_D.DAT", "old drums");
    }
    KvxStart kvx(root);
    // The first question is already about the old files; the request to insert the CD is not
    // expected here.
    kvx.user.expect_box("Old files found in C:\\OLD!", MsgAnswer::Yes);
    // The same helper as for a copy, but in update mode the picked directory is the source.
    kvx.choose("D:\\ZADEZIR");
    kvx.expect_iw_ini_boxes();

    kvx.start_and_enable();

    EXPECT_TRUE(kvx.main.visible());
    EXPECT_EQ(kvx.installer.chooser().caption(), "Copy soundbank from Where?");
    // The whole set is compared although just two files were old, so the update also has to bring
    // in the ones that were absent.
    for (const auto& file : setup::zadeziroz_file_set())
        EXPECT_EQ(kvx.file("C:\\OLD\\" + std::string(file.name)), kvx.file("D:\\ZADEZIR\\" + std::string(file.name)))
            << file.name;
    EXPECT_NE(kvx.file("C:\\IWAVE\\IW.INI").find("vorn_im.fff=C:\\OLD\r\n"), std::string::npos);
    // The old directory stays the installation; the CD was merely the source.
    EXPECT_EQ(kvx.setting("Zadeziroz", "Directory Installed to:"), "C:\\OLD");
    EXPECT_EQ(kvx.setting("Control Panel", "Directory"), "C:\\KVX");
}

struct LostCopyCase {
    const char* name;
    MsgAnswer answer;
};

void PrintTo(const LostCopyCase& c, std::ostream* os) { *os << c.name; }

class FirstRunLostCopy : public FirstRun, public testing::WithParamInterface<LostCopyCase> {};

// One bank file refuses to be written in the picked directory: neither IW.INI nor the settings may
// name that directory. Yes goes on with the bank off the CD; No quits and leaves the first run to
// the next start.
TEST_P(FirstRunLostCopy, ACopyThatLostAFileIsNeverRecordedAsTheInstallation)
{
    // Yes means going on with the bank on the CD; with No the program ends at the box.
    const bool use_cd = GetParam().answer == MsgAnswer::Yes;
    std::string iw_ini_before;
    {
        KvxStart kvx(root);
        kvx.machine.files().make_directory("C:\\VORNAL");
        // Read before the run, to show later that No has left the file untouched.
        iw_ini_before = kvx.file("C:\\IWAVE\\IW.INI");
    }
    KvxStart kvx(root);
    // Set on this start's own machine, before start(). The file is not in C:\VORNAL yet, so the
    // fault hits the attempt to create it.
    kvx.machine.files().set_fault("C:\\VORNAL\\V8_IM.FFF", platform::FaultKind::ReadOnly);
    kvx.user.expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
    kvx.user.expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::Yes);
    kvx.choose("C:\\VORNAL");
    kvx.user.expect({"Soundbank copy incomplete!", GetParam().answer,
                     support::BoxText::containing("did not arrive whole in C:\\VORNAL:  V8_IM.FFF (Permission "
                                                  "denied).  The soundbank has not been installed there."),
                     toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Critical});
    if (use_cd) {
        // Queued for Yes alone, since with No the program ends before it gets to IW.INI.
        kvx.expect_iw_ini_boxes();
        kvx.start_and_enable();
    } else {
        kvx.start();
        kvx.user.run_for(1000);
    }

    EXPECT_EQ(kvx.user.program_ended(), !use_cd);
    const std::string iw_ini = kvx.file("C:\\IWAVE\\IW.INI");
    // The equals sign ties the search to a directory entry, and it must come up empty for both
    // answers.
    EXPECT_EQ(iw_ini.find("=C:\\VORNAL"), std::string::npos);
    if (use_cd) {
        EXPECT_NE(iw_ini.find("vorn_im.fff=D:\\ZADEZIR\r\n"), std::string::npos);
        EXPECT_EQ(kvx.setting("Zadeziroz", "Directory Installed to:"), "D:\\ZADEZIR");
        EXPECT_EQ(kvx.setting("Control Panel", "Succesful Installation?"), "Yes");
    } else {
        // The whole text is compared, so not even a reordered line would pass.
        EXPECT_EQ(iw_ini, iw_ini_before);
        EXPECT_EQ(kvx.setting("Zadeziroz", "Directory Installed to:"), "");
        EXPECT_EQ(kvx.setting("Control Panel", "Succesful Installation?"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(FirstRun, FirstRunLostCopy,
                         testing::Values(LostCopyCase{"UseTheCd", MsgAnswer::Yes}, LostCopyCase{"Quit", MsgAnswer::No}),
                         [](const testing::TestParamInfo<LostCopyCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

// On Windows NT the user names the program directory, and Regedit finds SetupNT.REG there.
TEST_F(FirstRun, OnWindowsNtRegeditImportsSetupNtRegFromTheProgramDirectory)
{
    // Changed before the start is built, as the program picks its Windows NT path from the
    // platform.
    describe([](platform::Description& d) { d.system().platform = platform::PlatformId::WindowsNT; });
    KvxStart kvx(root);
    // The box is matched by the machine's current directory, which is asked for here so that the
    // test does not depend on where that is.
    kvx.user.expect_input(kvx.machine.files().cur_dir(), "C:\\KVX");
    kvx.user.expect_box("You are running Windows NT!", MsgAnswer::Ok);

    kvx.start();

    // The Windows NT path ends the program by itself, with no panel and no virtual time to run.
    EXPECT_TRUE(kvx.user.program_ended());
    // The value can get into the registry only through the import, so finding it shows that
    // Regedit was given the right file.
    EXPECT_EQ(kvx.machine.registry().get_string(tools::setup_nt_key, "Bank directory"), "D:\\ZADEZIR");
}

} // namespace
