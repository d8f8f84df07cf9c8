/*
 * Drives the compile window the way a user does, from the choice of gipc.exe and a configuration
 * to the start of gIPC. Tests set files, settings and drives on the builder, call start() to open
 * the host and show the window, then work through a scripted user. A pick in the file list either
 * finds gipc.exe and stores its directory or reads a configuration, which fills List1 and rows and
 * adds up the sizes of the .PAT files. Command4 then starts gIPC with a command line made from
 * those choices, and the machine's record keeps it for checking.
 */
#include "compiler/CompileWindow.h"

#include "apps/Host.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "platform/ScriptedProgram.h"
#include "support/MachineBuilder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using toolkit::MsgAnswer;

// Used both to store the setting before start() and to read back what the window stored, so both
// sides use one spelling.
const char* const gipc_directory_key = "gIPC directory";

// A valid configuration with four entries in two banks. patch_dir goes in as given, and since the
// window puts a file name straight behind it, it needs its closing backslash for the files to be
// found.
Lines configuration(const std::string& patch_dir = "C:\\PAT\\")
{
    return {
        "###################################",
        "# Bankwright configuration",
        "# file for use with gIPC.",
        "# Date - 21.12.2026",
        "###################################",
        "",
        "[Ultrasound]",
        "PatchDir=" + patch_dir,
        "",
        "[Melodic Bank 0]",
        "BankName=UltraSound melodic bank",
        "PatchDir=" + patch_dir,
        "0=piano",
        "#exclude:3",
        "1=organ",
        "",
        "[Drum Bank 0]",
        "BankName=UltraSound drum bank",
        "PatchDir=" + patch_dir,
        "27=kick",
        "28=snare",
    };
}

// The compile window alone on a machine with gipc.exe in C:\GIPC, configurations in C:\CONF and
// .PAT files in C:\PAT (snare.pat is missing). gIPC records its starts and ends at once.
class CompileWindowTest : public ::testing::Test {
protected:
    CompileWindowTest()
    {
        // The sizes differ so that a total tells which files were counted: 100 + 250 + 40 = 390.
        builder.file("C:\\GIPC\\gipc.exe", platform::ProgramRegistry::stub_bytes("gipc.exe"));
        builder.text_file("C:\\CONF\\ZR.INI", configuration());
        // Has a melodic bank but no [Ultrasound] line, which is enough for it to be refused.
        builder.text_file("C:\\CONF\\OTHER.INI", {"[Melodic Bank 0]", "N", "D", "0=a"});
        builder.file("C:\\PAT\\piano.pat", std::string(100, 'p'));
        builder.file("C:\\PAT\\organ.pat", std::string(250, 'o'));
        builder.file("C:\\PAT\\kick.pat", std::string(40, 'k'));
    }

    // Has to follow every builder call that the window should see when it opens, such as a stored
    // gIPC directory. The order inside matters too: the user and the window need the open host,
    // and gipc.exe is registered before anything can start it.
    void start()
    {
        host.emplace("Bankwright", toolkit::ClockKind::Virtual,
                     [this](platform::Scheduler& scheduler) { return builder.open(scheduler); });
        user = std::make_unique<support::ScriptedUser>(host->app());
        machine().program_registry().add("gipc.exe", scripted([](ScriptedProgram& p) { p.exit(0); }));
        main = std::make_unique<compiler::Main>(host->context());
        user->act([&] { main->show_from_menu(); });
    }

    platform::Machine& machine() { return host->machine(); }

    // Setting the path inside act() also moves File1 to the new directory, which pick() relies on.
    void browse(const std::string& directory)
    {
        user->act([&] { main->Dir1.set_path(directory); });
    }

    // Looks for the exact name, letter case included. FAIL() leaves only this helper and not the
    // test that called it, so further failures can follow a missing name.
    void pick(const std::string& name)
    {
        const auto& items = main->File1.list_count();
        for (int i = 0; i < items; ++i)
            if (main->File1.list(i) == name) {
                user->select(main->File1, i);
                return;
            }
        FAIL() << name << " is not in the file list";
    }

    // gipc.exe goes first because, while its directory is unknown, picking it stores the directory
    // instead of reading a configuration. The second pick is then read as one.
    void pick_gipc_then(const std::string& configuration_name)
    {
        browse("C:\\GIPC");
        pick("gipc.exe");
        browse("C:\\CONF");
        pick(configuration_name);
    }

    // Gives nullopt while nothing has been stored, which differs from a stored empty text.
    std::optional<std::string> stored_gipc_directory()
    {
        return builder.read_setting("Vornal Zadeziroz", "Bankwright", gipc_directory_key);
    }

    // The order is that of dependence, since members are destroyed in reverse: the window and the
    // user go before the host they refer to, and the builder that opened the machine goes last.
    support::MachineBuilder builder;
    std::optional<apps::Host> host;
    std::unique_ptr<support::ScriptedUser> user;
    std::unique_ptr<compiler::Main> main;
};

TEST_F(CompileWindowTest, OpensAskingForGipc)
{
    start();
    EXPECT_EQ(main->caption(), "Bankwright");
    EXPECT_EQ(main->Frame1.caption(), "Patch - Where is gIPC.EXE?");
    EXPECT_EQ(main->Label7.caption(), "Awaiting file selection .  .   .");
    // Visible and enabled are separate conditions for Command4: reading a configuration shows it,
    // and a known gIPC directory enables it. The tests below reach each one without the other.
    EXPECT_FALSE(main->Command4.visible());
    EXPECT_FALSE(main->Command4.enabled());
    EXPECT_TRUE(main->Command2.enabled());
    EXPECT_FALSE(main->Frame4.enabled());
    EXPECT_FALSE(main->HScroll1.enabled());
    EXPECT_FALSE(main->List1.visible());
    EXPECT_EQ(main->Text1.text(), "Temp");
    EXPECT_EQ(main->Label13.caption(), "0");
    EXPECT_EQ(main->HScroll4.value(), 64);
}

TEST_F(CompileWindowTest, FromTheMenuAKnownGipcAsksForTheConfiguration)
{
    // Stored before start(), because the question in the frame is already chosen when the window
    // is shown.
    builder.setting("Vornal Zadeziroz", "Bankwright", gipc_directory_key, "C:\\GIPC");
    start();
    EXPECT_EQ(main->Frame1.caption(), "Patch - Where is .INI file?");
    EXPECT_TRUE(main->visible());
}

TEST_F(CompileWindowTest, PickingGipcFirstRemembersItsDirectoryOnly)
{
    start();
    browse("C:\\GIPC");
    pick("gipc.exe");
    EXPECT_EQ(main->Frame1.caption(), "Patch - Where is .INI file?");
    EXPECT_EQ(main->Gipc_Dir.text(), "C:\\GIPC");
    EXPECT_EQ(stored_gipc_directory(), "C:\\GIPC");
    // Usable but still hidden, as no configuration has been read yet. The second pick below shows
    // it, although that file turns out not to be valid.
    EXPECT_TRUE(main->Command4.enabled());
    EXPECT_FALSE(main->Command4.visible());
    EXPECT_EQ(main->List1.list_count(), 0);
    EXPECT_EQ(main->Label7.caption(), "Awaiting file selection .  .   .");

    // From now on every click reads a configuration, gipc.exe included.
    pick("gipc.exe");
    EXPECT_EQ(main->Label7.caption(), "Not a valid gIPC .INI file");
    EXPECT_TRUE(main->Command4.visible());
}

TEST_F(CompileWindowTest, AConfigurationFillsThePatchListWithDefaultsAndTotalsItsSizes)
{
    start();
    int selections = 0;
    // Set after the window is up and before the configuration is read, so only the selections made
    // by the reading are counted.
    main->settings.on_selected = [&] { ++selections; };
    pick_gipc_then("ZR.INI");

    // The "#exclude:3" line between the first two entries does not become a row, and both banks go
    // into one list in file order.
    EXPECT_EQ(main->List1.items(), (Lines{"0=piano", "1=organ", "27=kick", "28=snare"}));
    ASSERT_EQ(main->rows.count(), 4);
    for (const auto& entry : main->rows.entries()) {
        SCOPED_TRACE(entry.Entry_Line);
        EXPECT_EQ(entry.Reverb, "80");
        EXPECT_EQ(entry.Chorus, "80");
        EXPECT_EQ(entry.Attenuation, "0");
        EXPECT_EQ(entry.Pan, "64");
        EXPECT_EQ(entry.Layer_Slots[9], bankedit::Layer_Slot{});
    }
    EXPECT_EQ(main->Patch_Dir.text(), "C:\\PAT\\");
    // snare.pat is missing and adds nothing, so the total stays at 390 and the label below reports
    // the gap instead of an invalid file.
    EXPECT_EQ(main->Label13.caption(), "390");
    EXPECT_EQ(main->Label7.caption(), "Some files where missing...");
    // The size pass selects every entry, then the first again.
    EXPECT_EQ(selections, 5);
    EXPECT_EQ(main->List1.list_index(), 0);
    // The name comes from the entry's text behind the equals sign, with .pat added: "0=piano"
    // gives piano.pat.
    EXPECT_EQ(main->Label11.caption(), "piano.pat");

    EXPECT_TRUE(main->List1.visible());
    EXPECT_FALSE(main->Command2.enabled());
    EXPECT_TRUE(main->Command4.visible());
    EXPECT_TRUE(main->Frame4.enabled());
    EXPECT_TRUE(main->HScroll1.enabled() && main->HScroll4.enabled());
    EXPECT_FALSE(main->Shape1.visible());
    EXPECT_EQ(main->mouse_pointer(), toolkit::MousePointer::Default);
    EXPECT_EQ(main->Gipc_Dir.text(), "C:\\GIPC");
}

TEST_F(CompileWindowTest, ReadingAgainStartsFromEmptyRowsAndAZeroTotal)
{
    // With this file all four are there, which makes the total 390 + 10 = 400 and changes the
    // label to the valid one.
    builder.file("C:\\PAT\\snare.pat", std::string(10, 's'));
    start();
    pick_gipc_then("ZR.INI");
    // The slider changes the selected row, and that is row 0 because the size pass ends on the
    // first entry.
    user->move_slider(main->HScroll1, 3);
    EXPECT_EQ(main->rows.at(0).Reverb, "3");
    EXPECT_EQ(main->Label7.caption(), "Valid gIPC .INI file");

    // Picking the same file again has to read it again. The edited 3 is dropped for the default
    // 80, the slider follows, and a total that was not cleared first would be 800.
    pick("ZR.INI");
    EXPECT_EQ(main->rows.count(), 4);
    EXPECT_EQ(main->rows.at(0).Reverb, "80");
    EXPECT_EQ(main->HScroll1.value(), 80);
    EXPECT_EQ(main->Label13.caption(), "400");
}

TEST_F(CompileWindowTest, WhatIsNoConfigurationLeavesThePatchListEmpty)
{
    builder.text_file("C:\\CONF\\GONE.INI", configuration());
    start();
    // A good configuration is read first, so the empty list and the zero total checked below are
    // the work of the failed reading and not the opening state.
    pick_gipc_then("ZR.INI");
    struct Case {
        const char* file;
    } cases[] = {{"OTHER.INI"}, {"GONE.INI"}};
    // Deleted after the file list was filled, so pick() still finds the name and the window meets
    // a file it cannot open.
    machine().files().kill("C:\\CONF\\GONE.INI");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        pick(c.file);
        EXPECT_EQ(main->Label7.caption(), "Not a valid gIPC .INI file");
        EXPECT_EQ(main->List1.list_count(), 0);
        EXPECT_EQ(main->rows.count(), 0);
        EXPECT_EQ(main->Label13.caption(), "0");
        // Still the directory from ZR.INI: a failed reading clears the rows but not this text.
        EXPECT_EQ(main->Patch_Dir.text(), "C:\\PAT\\");
        // The sliders move, and nothing is stored.
        EXPECT_TRUE(main->HScroll2.enabled());
        user->move_slider(main->HScroll2, 1);
    }
}

// "C:\PAT" and "piano.pat" run together as "C:\PATpiano.pat", which does not exist. The
// configuration itself is still accepted, so the label speaks of missing files and not of an
// invalid one.
TEST_F(CompileWindowTest, APatchDirectoryWithoutItsBackslashFindsNoFile)
{
    builder.text_file("C:\\CONF\\NOSLASH.INI", configuration("C:\\PAT"));
    start();
    pick_gipc_then("NOSLASH.INI");
    EXPECT_EQ(main->Patch_Dir.text(), "C:\\PAT");
    EXPECT_EQ(main->Label13.caption(), "0");
    EXPECT_EQ(main->Label7.caption(), "Some files where missing...");
}

TEST_F(CompileWindowTest, WriteStartsGipcInTheConfigurationsDirectory)
{
    start();
    pick_gipc_then("ZR.INI");
    user->act([&] { main->Text1.set_text("ZR"); });
    user->click(main->Command4);

    const auto& start = machine().record().starts().back();
    // The program's path is the remembered directory plus gipc.exe, d: carries the configuration's
    // directory, i: its file name, and n: the text of Text1 with .fff behind it.
    EXPECT_EQ(start.command_line, "C:\\GIPC\\gipc.exe d:C:\\CONF i:ZR.INI n:ZR.fff");
    EXPECT_EQ(start.style, platform::WindowStyle::NormalNoFocus);
    // The start happens in the configuration's directory, not in the one that holds gipc.exe.
    EXPECT_EQ(start.current_directory, "C:\\CONF");
    EXPECT_EQ(start.error, 0);
    EXPECT_EQ(machine().files().current_drive(), 'C');
    // Starting gIPC puts these two controls back as they were when the window opened, the reverse
    // of what reading the configuration did.
    EXPECT_TRUE(main->Command2.enabled());
    EXPECT_FALSE(main->Frame4.enabled());
}

TEST_F(CompileWindowTest, WriteIsEnabledOnlyOnceGipcIsKnown)
{
    start();
    browse("C:\\CONF");
    pick("ZR.INI");
    EXPECT_EQ(main->Gipc_Dir.text(), "");
    EXPECT_EQ(stored_gipc_directory(), std::nullopt);
    // Shown with the patch list, but with nothing to start it stays disabled.
    EXPECT_TRUE(main->Command4.visible());
    EXPECT_FALSE(main->Command4.enabled());
    // user_click() tells whether the click got through. A disabled button has to refuse it, and
    // the empty record below confirms that nothing was started.
    EXPECT_FALSE(main->Command4.user_click());
    EXPECT_TRUE(machine().record().starts().empty());

    // Finding gipc.exe enables it; the configuration read next starts it from there.
    pick_gipc_then("ZR.INI");
    EXPECT_TRUE(main->Command4.enabled());
    user->click(main->Command4);
    // The name is Temp.fff because Text1 was left at its opening text.
    EXPECT_EQ(machine().record().starts().back().command_line, "C:\\GIPC\\gipc.exe d:C:\\CONF i:ZR.INI n:Temp.fff");
}

TEST_F(CompileWindowTest, AGipcDirectoryStoredEarlierEnablesWriteWithTheConfiguration)
{
    builder.setting("Vornal Zadeziroz", "Bankwright", gipc_directory_key, "C:\\GIPC");
    start();
    // The stored directory alone does not enable the button at opening; that happens when a
    // configuration is read, which also fills Gipc_Dir.
    EXPECT_FALSE(main->Command4.enabled());
    browse("C:\\CONF");
    pick("ZR.INI");
    EXPECT_EQ(main->Gipc_Dir.text(), "C:\\GIPC");
    EXPECT_TRUE(main->Command4.visible());
    EXPECT_TRUE(main->Command4.enabled());
}

TEST_F(CompileWindowTest, NameAndCopyrightRefuseOverlongText)
{
    start();
    pick_gipc_then("ZR.INI");
    user->expect({"8 letter compability broken", MsgAnswer::Ok, "You can only have 8 letters for your filename.",
                  toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    // The caret is at the start: the fifth letter typed pushes the ninth character out.
    user->type(main->Text1, "ABCDE");
    EXPECT_EQ(main->Text1.text(), "ABCDETem");

    // Eight letters are already there, so four more give twelve, and each letter over the limit
    // brings its own box: four in all. Expectations are set before the paste because the boxes
    // come up while it runs.
    user->expect({"8 letter compability broken", MsgAnswer::Ok, support::BoxText::any(), {}, {}, 4});
    user->paste(main->Text1, "WXYZ");
    EXPECT_EQ(main->Text1.text().size(), 8u);

    // 230 letters against the 220 that are kept make ten boxes, one for each letter cut.
    const std::string long_text(230, 'c');
    user->expect({"Copyright too long", MsgAnswer::Ok, "You cannot have a copyright string longer than 256 bytes.",
                  toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, 10});
    user->paste(main->Text2, long_text);
    EXPECT_EQ(main->Text2.text(), std::string(220, 'c'));
    user->verify();
}

// The limits count letters: a letter of two bytes is one letter, and a cut takes whole letters only.
TEST_F(CompileWindowTest, NameAndCopyrightLimitsCountLetters)
{
    // One letter in two bytes of UTF-8, so counting bytes and counting letters give different
    // results.
    const std::string e = "\xC3\xA9"; // é
    const auto times = [](const std::string& letter, int count) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += letter;
        return out;
    };
    struct Case {
        const char* what;
        bool copyright;
        std::string pasted;
        int boxes;
        std::string kept;
    };
    // Eight such letters take 16 bytes and still fit the name. In the second case nine letters in
    // 17 bytes lose the last one whole and keep 15 bytes; a cut after eight bytes would split a
    // letter.
    const std::vector<Case> cases{
        {"eight letters fill the name", false, times(e, 8), 0, times(e, 8)},
        {"a ninth letter goes whole", false, "a" + times(e, 8), 1, "a" + times(e, 7)},
        {"220 letters fill the copyright", true, times(e, 220), 0, times(e, 220)},
        {"ten over go one by one", true, times(e, 230), 10, times(e, 220)},
    };
    start();
    pick_gipc_then("ZR.INI");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        toolkit::TextBox& box = c.copyright ? main->Text2 : main->Text1;
        // All cases share one window, so the box is emptied first and the pasted text is all that
        // gets counted.
        user->act([&] { box.set_text(""); });
        if (c.boxes > 0)
            user->expect({c.copyright ? "Copyright too long" : "8 letter compability broken", MsgAnswer::Ok,
                          support::BoxText::any(), toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, c.boxes});
        user->paste(box, c.pasted);
        user->verify();
        EXPECT_EQ(box.text(), c.kept);
    }
}

TEST_F(CompileWindowTest, ButtonsReachTheirHooks)
{
    start();
    std::vector<std::string> calls;
    main->compile_bank = [&] { calls.push_back("compile"); };
    main->show_layers = [&] { calls.push_back("layers"); };
    // The window has to be hidden by the time this hook runs, so the check is made inside it and
    // not after the click.
    main->focus_menu = [&] { calls.push_back("menu"); EXPECT_FALSE(main->visible()); };
    // No configuration has been picked, because reading one would disable Command2 and the click
    // would not arrive.
    user->click(main->Command2);
    user->click(main->Command3);
    user->click(main->Command1);
    EXPECT_EQ(calls, (Lines{"compile", "layers", "menu"}));
}

TEST_F(CompileWindowTest, ADriveThatCannotBeReadLeavesTheLists)
{
    builder.cdrom('D', false);
    start();
    browse("C:\\CONF");
    // Finds the drive by the first two characters, as an entry may carry more text behind the
    // letter.
    for (int i = 0; i < main->Drive1.list_count(); ++i)
        if (main->Drive1.list(i).rfind("d:", 0) == 0)
            user->select(main->Drive1, i);
    // After the refused drive all three lists agree on C: again, with the directory that was open
    // before.
    EXPECT_EQ(main->Dir1.path(), "C:\\CONF");
    EXPECT_EQ(main->File1.path(), "C:\\CONF");
    EXPECT_EQ(main->Drive1.drive().substr(0, 2), "c:");
}

} // namespace
