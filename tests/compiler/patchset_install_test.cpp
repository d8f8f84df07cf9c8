/*
 * Drives the patchset installer from the menu and checks what it does to IW.INI and the card.
 * Command1 enters a named set of up to three bank files into IW.INI. Command5 then makes it the
 * default of [vendors] and starts a batch that initialises the card, and a timer reads the outcome
 * four seconds later. EnableTest begins where an install has succeeded, and the other tests begin
 * with a newly opened form. Loops over cases end the program run after each case but keep the
 * builder, so they set IW.INI again where a case could have changed it.
 */
#include "BankwrightFixture.h"

#include "compiler/PatchsetInstall.h"
#include "platform/Card.h"
#include "platform/Environment.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "tools/DriverTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using compiler_test::BankwrightRun;
using toolkit::MsgAnswer;

constexpr const char* iw_ini_path = "C:\\IWAVE\\IW.INI";

// The set ark appears in each of the three places an install writes to: a description, a line in
// [vendors] and a vendor section. default=english stands ahead of the default of [vendors], so a
// search that ignored sections would change the wrong line.
const std::vector<std::string> iw_ini_lines{
    "[languages]",
    "default=english",
    "[patch descriptions]",
    "ark=Arkwell set",
    "[vendors]",
    "ark=ark.fff",
    "default=ark",
    "effects=on",
    "",
    "[vendor ark]",
    "ark.fff=C:\\IWAVE",
    "",
    "[patch editor]",
    "directory=C:\\IWAVE",
};

class PatchsetInstallTest : public ::testing::Test {
protected:
    PatchsetInstallTest()
    {
        builder.iw_ini(iw_ini_lines);
        tools::add_driver_tools(builder.layout(), "C:\\IWAVE");
        // The mixed extensions show that the browser's filter ignores case, while the names keep
        // their own spelling in the list, the slots and IW.INI. NOTES.TXT must not be listed.
        for (const char* name : {"A.FFF", "b.fff", "C.Fff", "D.FFF"})
            builder.file(std::string("C:\\BANKS\\") + name, "bank");
        builder.file("C:\\BANKS\\NOTES.TXT", "not a bank");
    }

    // Opens the installer from the menu and browses to C:\BANKS (the first directory of C:\).
    compiler::PatchsetInstall& open()
    {
        // emplace destroys an earlier run before it makes the new one. A reference that open()
        // returned before is dead from here on, as it is after run.reset().
        run.emplace(builder);
        run->to_menu();
        user().click(run->program.menu().Command7);
        auto& installer = run->program.installer();
        user().select(installer.Dir1, 0);
        return installer;
    }

    // Needs open() to have been called, since run is empty until then and after a reset.
    support::ScriptedUser& user() { return run->user; }

    // Takes files by their position from the top of the browser: add_files(2) gives A.FFF and
    // b.fff. A second call starts at the top again.
    void add_files(int count)
    {
        auto& installer = run->program.installer();
        for (int i = 0; i < count; ++i) {
            user().select(installer.File1, i);
            user().click(installer.Command2);
        }
    }

    void name_set(const std::string& name, const std::string& description = "My own set")
    {
        auto& installer = run->program.installer();
        // Typing passes through the form's key handling, which makes letters upper case and drops
        // spaces. Tests that need a name exactly as given use paste() or set_text() instead.
        user().type(installer.Section_Name, name);
        user().type(installer.Patchset_Description, description);
    }

    std::vector<std::string> iw_ini() { return builder.lines(iw_ini_path); }

    // Declared before run, so that it outlives the run made from it.
    support::MachineBuilder builder;
    std::optional<BankwrightRun> run;
};

TEST_F(PatchsetInstallTest, TheBrowserListsOnlyBankFilesAndAFolderOpensOnOneClick)
{
    auto& installer = open();
    EXPECT_EQ(installer.caption(), "Patchset Installer");
    EXPECT_EQ(installer.Dir1.path(), "C:\\BANKS");
    EXPECT_EQ(installer.File1.path(), "C:\\BANKS");
    ASSERT_EQ(installer.File1.list_count(), 4);
    EXPECT_EQ(installer.File1.list(1), "b.fff");
    EXPECT_FALSE(installer.Command1.enabled());
    EXPECT_FALSE(installer.Command5.enabled());
}

TEST_F(PatchsetInstallTest, ADriveThatCannotBeReadLeavesTheListsWhereTheyWere)
{
    builder.cdrom('D', false);
    auto& installer = open();
    // The place of D: in the drive list is looked up rather than assumed. If it is missing, -1
    // remains and the ASSERT stops the test before that becomes an index.
    int d_drive = -1;
    for (int i = 0; i < installer.Drive1.list_count(); ++i)
        if (installer.Drive1.list(i).rfind("d:", 0) == 0)
            d_drive = i;
    ASSERT_GE(d_drive, 0);
    user().select(installer.Drive1, d_drive);
    EXPECT_EQ(installer.Dir1.path(), "C:\\BANKS");
    EXPECT_EQ(installer.File1.path(), "C:\\BANKS");
    // The drive box has to go back to c: as well, or it would disagree with the two lists.
    EXPECT_EQ(installer.Drive1.drive().substr(0, 2), "c:");
}

TEST_F(PatchsetInstallTest, SectionNameIsTypedInUpperCaseWithoutSpaces)
{
    // boxes is how many times the warning must appear, one for each space typed, and install is
    // whether Command1 ends up enabled. That takes two letters: "a" leaves it disabled, "ab"
    // enables it.
    struct Case {
        const char* typed;
        const char* shown;
        int boxes;
        bool install;
    };
    for (const Case& c : {Case{"my set", "MYSET", 1, true}, Case{" ", "", 1, false}, Case{"a", "A", 0, false},
                          Case{"ab", "AB", 0, true}}) {
        SCOPED_TRACE(c.typed);
        auto& installer = open();
        if (c.boxes > 0)
            user().expect({"Bankwright", MsgAnswer::Ok, "No spaces allowed!", toolkit::MsgButtons::Ok,
                           toolkit::MsgIcon::Critical, c.boxes});
        user().type(installer.Section_Name, c.typed);
        EXPECT_EQ(installer.Section_Name.text(), c.shown);
        EXPECT_EQ(installer.Command1.enabled(), c.install);
        user().verify();
        run.reset();
    }
}

TEST_F(PatchsetInstallTest, APastedNameEntersUnchangedButOneThatWouldBreakIwIniIsRefused)
{
    auto& installer = open();
    add_files(1);
    // Pasting bypasses the key handling, so the space gets into the box and Command1 is enabled by
    // the length. The refusal can therefore come only at the click.
    user().paste(installer.Section_Name, "my set");
    EXPECT_EQ(installer.Section_Name.text(), "my set");
    ASSERT_TRUE(installer.Command1.enabled());

    user().expect({"Invalid section name", MsgAnswer::Ok, support::BoxText::containing("\"my set\""),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    user().click(installer.Command1);
    user().verify();
    EXPECT_EQ(iw_ini(), iw_ini_lines);
    EXPECT_TRUE(installer.Command1.enabled());
    EXPECT_FALSE(installer.Command5.enabled());

    // Lower case is no danger to the file: it goes in as pasted.
    installer.Section_Name.set_text("");
    user().paste(installer.Section_Name, "mine");
    user().click(installer.Command1);
    // The new description line moves [vendors] from index 4 to 5, so the first line below that
    // header is at 6.
    EXPECT_EQ(iw_ini()[6], "mine=A.FFF");
}

TEST_F(PatchsetInstallTest, AddFillsTheFirstEmptySlotAndIgnoresAFourthFile)
{
    auto& installer = open();
    // Without a selected file the slot takes an empty name, so it stays empty.
    user().click(installer.Command2);
    EXPECT_TRUE(installer.slot(0).empty());
    add_files(4);
    const char* expected[] = {"A.FFF", "b.fff", "C.Fff"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(installer.slot(i).file.text(), expected[i]);
        // The hidden box keeps the folder of each slot, which the install later writes beside the
        // file name, as in A.FFF=C:\BANKS.
        EXPECT_EQ(installer.slot(i).directory.text(), "C:\\BANKS");
        EXPECT_FALSE(installer.slot(i).file.enabled());
        EXPECT_FALSE(installer.slot(i).directory.visible());
    }
}

// Holds the parts of the expected file that vary with the number of slots; the test supplies the
// rest. vendor_section carries its own closing blank line, because [patch editor] follows it
// directly.
struct InstallCase {
    const char* name;
    int slots;
    std::optional<std::string> file_list;      // after "[vendors]"
    std::vector<std::string> vendor_section;   // before "[patch editor]"
};

// PatchsetInstallTest already derives from ::testing::Test, so only the parameter interface is
// added. TestWithParam would bring in a second Test base.
class InstallLinesTest : public PatchsetInstallTest, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(InstallLinesTest, InstallEntersTheSetAfterEachHeader)
{
    auto& installer = open();
    add_files(GetParam().slots);
    name_set("MYSET");
    user().click(installer.Command1);

    // New lines go directly below their header, ahead of older ones, so MYSET precedes ark in both
    // sections. The vendor section goes just before [patch editor] and not at the end of the file.
    std::vector<std::string> expected{"[languages]", "default=english", "[patch descriptions]", "MYSET=My own set",
                                      "ark=Arkwell set", "[vendors]"};
    if (GetParam().file_list)
        expected.push_back(*GetParam().file_list);
    expected.insert(expected.end(),
                    {"ark=ark.fff", "default=ark", "effects=on", "", "[vendor ark]", "ark.fff=C:\\IWAVE", ""});
    expected.insert(expected.end(), GetParam().vendor_section.begin(), GetParam().vendor_section.end());
    expected.insert(expected.end(), {"[patch editor]", "directory=C:\\IWAVE"});
    EXPECT_EQ(iw_ini(), expected);
    // An install needs this file: another test makes one fail by turning it read-only. After a
    // successful install it must be gone.
    EXPECT_FALSE(builder.exists("C:\\vornal.ini"));
    EXPECT_FALSE(installer.Command1.enabled());
    EXPECT_TRUE(installer.Command5.enabled());
    EXPECT_TRUE(user().dialogs().boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Slots, InstallLinesTest,
    ::testing::Values(InstallCase{"One", 1, "MYSET=A.FFF", {"[vendor MYSET]", "A.FFF=C:\\BANKS", ""}},
                      InstallCase{"Two", 2, "MYSET=A.FFF, b.fff",
                                  {"[vendor MYSET]", "A.FFF=C:\\BANKS", "b.fff=C:\\BANKS", ""}},
                      InstallCase{"Three", 3, "MYSET=A.FFF, b.fff, C.Fff",
                                  {"[vendor MYSET]", "A.FFF=C:\\BANKS", "b.fff=C:\\BANKS", "C.Fff=C:\\BANKS", ""}}),
    [](const ::testing::TestParamInfo<InstallCase>& param_info) { return std::string(param_info.param.name); });

// What would enter a broken or doubled set is refused before IW.INI is touched; the form stays as it was
// so that the user can correct it and press Install! again.
TEST_F(PatchsetInstallTest, ASetThatWouldBreakIwIniIsRefusedUntouched)
{
    // typed passes through the upper-casing and pasted does not, and an empty one is skipped.
    // names is a piece of text that the box must contain.
    struct Case {
        const char* what;
        std::vector<std::string> iw_ini;
        int slots;
        std::string typed;
        std::string pasted;
        const char* title;
        const char* names;
    };
    // A clash in any one of the three places is enough, and case does not count: typed "ark"
    // becomes ARK and still meets ark=Arkwell set, and pasted "ZED" meets [vendor Zed]. The box
    // quotes the line as the file spells it. A set called default is refused because its file list
    // would become a second default key in [vendors].
    const std::vector<Case> cases{
        {"no .FFF file", iw_ini_lines, 0, "MYSET", "", "No .FFF file chosen", "no .FFF file"},
        {"a description key, typed again", iw_ini_lines, 1, "ark", "", "Patchset already installed",
         "\"ark=Arkwell set\""},
        {"a [vendors] key only", {"[patch descriptions]", "[vendors]", "zed=z.fff", "[patch editor]"}, 1, "zed", "",
         "Patchset already installed", "\"zed=z.fff\""},
        {"a vendor section only", {"[patch descriptions]", "[vendors]", "[vendor Zed]", "z.fff=C:\\", "[patch editor]"},
         1, "", "ZED", "Patchset already installed", "\"[vendor Zed]\""},
        {"the driver's own key, typed", iw_ini_lines, 1, "default", "", "Invalid section name", "\"DEFAULT\""},
        {"the driver's own key, pasted", iw_ini_lines, 1, "", "Default", "Invalid section name", "\"Default\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        builder.iw_ini(c.iw_ini);
        auto& installer = open();
        add_files(c.slots);
        if (!c.typed.empty())
            user().type(installer.Section_Name, c.typed);
        if (!c.pasted.empty())
            user().paste(installer.Section_Name, c.pasted);
        // Command1 depends on the name alone and is enabled even with no file in a slot. Each
        // refusal therefore happens at the click.
        ASSERT_TRUE(installer.Command1.enabled());
        user().expect({c.title, MsgAnswer::Ok, support::BoxText::containing(c.names), toolkit::MsgButtons::Ok,
                       toolkit::MsgIcon::Critical});
        user().click(installer.Command1);
        user().verify();
        EXPECT_EQ(iw_ini(), c.iw_ini);
        EXPECT_FALSE(builder.exists("C:\\vornal.ini"));
        EXPECT_TRUE(installer.Command1.enabled());
        EXPECT_FALSE(installer.Command5.enabled());
        run.reset();
    }
}

TEST_F(PatchsetInstallTest, InstallingTheSameSetTwiceIsRefusedTheSecondTime)
{
    auto& installer = open();
    add_files(1);
    name_set("MYSET");
    user().click(installer.Command1);
    const auto once = iw_ini();
    // Without a first install that changed the file, the comparison at the end would prove
    // nothing.
    ASSERT_NE(once, iw_ini_lines);

    installer.Section_Name.set_text("");
    // The install disabled Command1, and entering the name again enables it for the second click.
    // "myset" turns into MYSET as it is typed.
    user().type(installer.Section_Name, "myset");
    user().expect({"Patchset already installed", MsgAnswer::Ok, support::BoxText::containing("\"MYSET=My own set\""),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    user().click(installer.Command1);
    user().verify();
    EXPECT_EQ(iw_ini(), once);
}

TEST_F(PatchsetInstallTest, TheSectionNameCountsLetters)
{
    auto& installer = open();
    user().paste(installer.Section_Name, "\xC3\x89"); // one letter of two bytes
    EXPECT_FALSE(installer.Command1.enabled());
    // This paste adds to the first one. É and T are two letters and enable the button, which the
    // two bytes of É alone did not.
    user().paste(installer.Section_Name, "T");
    EXPECT_TRUE(installer.Command1.enabled());
}

TEST_F(PatchsetInstallTest, RemoveAllEmptiesTheForm)
{
    auto& installer = open();
    add_files(2);
    name_set("MYSET");
    user().click(installer.Command1);
    user().click(installer.Command4);
    EXPECT_EQ(installer.Patchset_Description.text(), "");
    EXPECT_EQ(installer.Section_Name.text(), "");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(installer.slot(i).empty());
        EXPECT_EQ(installer.slot(i).directory.text(), "");
    }
    EXPECT_FALSE(installer.Command1.enabled());
    EXPECT_FALSE(installer.Command5.enabled());
    // Command4 stays enabled here, whereas the end of a successful enable switches it off along
    // with the other two.
    EXPECT_TRUE(installer.Command4.enabled());
}

TEST_F(PatchsetInstallTest, AFailedInstallLeavesIwIniAsItWasAndNothingToEnable)
{
    struct Case {
        const char* path;
        platform::FaultKind fault;
    };
    // Two cases keep IW.INI itself from being replaced, and the third fails at the working file.
    // The user gets the same box in each.
    for (const Case& c : {Case{iw_ini_path, platform::FaultKind::Locked},
                          Case{iw_ini_path, platform::FaultKind::ReadOnly},
                          Case{"C:\\vornal.ini", platform::FaultKind::ReadOnly}}) {
        SCOPED_TRACE(c.path);
        auto& installer = open();
        add_files(1);
        name_set("MYSET");
        // Set after the form is filled, so that the install is the first step to meet the fault.
        run->machine().files().set_fault(c.path, c.fault);
        user().expect({"Patchset not installed", MsgAnswer::Ok,
                       support::BoxText::containing("no patchsets have been added"),
                       toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
        user().click(installer.Command1);
        user().verify();
        EXPECT_EQ(iw_ini(), iw_ini_lines);
        // The install can be tried again, but there is no set yet that Command5 could enable.
        EXPECT_TRUE(installer.Command1.enabled());
        EXPECT_FALSE(installer.Command5.enabled());
        run.reset();
    }
}

TEST_F(PatchsetInstallTest, AnEmptyInterwaveVariableEndsTheProgramWithoutTouchingIwIni)
{
    const std::string text = "There seems to be a problem with the system registry Interwave variable.  You should "
                             "re-install the Gus PnP software to fix this properly";
    // The first pass presses Command1 with the variable empty. The second installs while it is
    // still good and empties it before Command5, so both buttons are seen to look it up anew.
    for (bool enabling : {false, true}) {
        SCOPED_TRACE(enabling);
        auto& installer = open();
        add_files(1);
        name_set("MYSET");
        if (enabling)
            user().click(installer.Command1);
        // Read after the optional install: in the second pass the file to be preserved already
        // contains MYSET.
        const auto before = iw_ini();
        run->machine().environment().set("INTERWAVE", "");
        user().expect({"Bankwright", MsgAnswer::Ok, text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
        user().click(enabling ? installer.Command5 : installer.Command1);
        user().verify();
        EXPECT_TRUE(user().program_ended());
        EXPECT_EQ(iw_ini(), before);
        run.reset();
        builder.iw_ini(iw_ini_lines);
    }
}

class EnableTest : public PatchsetInstallTest {
protected:
    // Leaves A.FFF and b.fff in the first two slots, Command1 disabled and Command5 enabled. A
    // test that needs another IW.INI has to give it to builder before calling this, because the
    // install writes into the file it finds.
    compiler::PatchsetInstall& installed()
    {
        auto& installer = open();
        add_files(2);
        name_set("MYSET");
        user().click(installer.Command1);
        return installer;
    }

    // The "default=" lines of IW.INI, in order.
    std::vector<std::string> default_lines()
    {
        std::vector<std::string> found;
        // Case-sensitive, and matches anywhere in a line. That suits iw_ini_lines, where it finds
        // the language and then the vendor default.
        for (const auto& line : iw_ini())
            if (line.find("default=") != std::string::npos)
                found.push_back(line);
        return found;
    }
};

TEST_F(EnableTest, EnableMakesTheSetTheVendorsDefaultAndReinitialisesTheCard)
{
    auto& installer = installed();
    // Only the difference is compared later, so initialisations before the click do not count.
    const int before = run->machine().card().initialisations();
    user().click(installer.Command5);
    EXPECT_EQ(default_lines(), (std::vector<std::string>{"default=english", "default=MYSET"}));
    EXPECT_FALSE(builder.exists("C:\\vornal.ini"));
    // The output goes to a log through ">", which the command interpreter carries out and a
    // program started directly would not. The timer's step depends on that log for the card's
    // answer.
    EXPECT_EQ(builder.bytes("C:\\IWAVE\\iwinit.bat"), "C:\\IWAVE\\iwinit.exe >C:\\IWAVE\\iwinit.log\r\n");
    const auto& start = run->machine().record().starts().back();
    EXPECT_EQ(start.command_line, "C:\\IWAVE\\iwinit.bat");
    EXPECT_EQ(start.style, platform::WindowStyle::Hidden);
    EXPECT_EQ(installer.mouse_pointer(), toolkit::MousePointer::Hourglass);
    EXPECT_TRUE(installer.Timer1.running());

    // The timer is due at 4000 ms. One millisecond earlier the form still holds the set, which
    // shows that the timer empties it and not the click.
    user().run_for(3999);
    EXPECT_EQ(installer.Section_Name.text(), "MYSET");
    user().run_for(1);
    EXPECT_FALSE(installer.Timer1.running());
    EXPECT_EQ(installer.mouse_pointer(), toolkit::MousePointer::Default);
    EXPECT_EQ(installer.Section_Name.text(), "");
    EXPECT_EQ(installer.Patchset_Description.text(), "");
    EXPECT_TRUE(installer.slot(0).empty());
    EXPECT_FALSE(installer.Command1.enabled());
    EXPECT_FALSE(installer.Command4.enabled());
    EXPECT_FALSE(installer.Command5.enabled());
    // The batch and its log stay in the driver directory.
    EXPECT_TRUE(builder.exists("C:\\IWAVE\\iwinit.bat"));
    EXPECT_TRUE(builder.exists("C:\\IWAVE\\iwinit.log"));

    EXPECT_EQ(run->machine().card().initialisations(), before + 1);
    const auto& loaded = run->machine().card().loaded();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->name, "MYSET");
    // Each path joins the two halves of a vendor section line: A.FFF=C:\BANKS gives
    // C:\BANKS\A.FFF.
    EXPECT_EQ(loaded->fff_files, (std::vector<std::string>{"C:\\BANKS\\A.FFF", "C:\\BANKS\\b.fff"}));
}

TEST_F(EnableTest, ABusyCardIsReportedAndEnableCanBePressedAgain)
{
    builder.tool("iwinit.exe", "busy", "yes");
    auto& installer = installed();
    // The second press shows that a busy card leaves everything in place for another try. By then
    // the default is already MYSET, and it must be neither doubled nor lost.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        user().click(installer.Command5);
        // Expected between the click and run_for because the box comes from the timer.
        user().expect({"Card is busy!", MsgAnswer::Ok,
                       "Card is busy.  Stop all Gus PnP midi- and wavestreams, and try again.",
                       toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
        user().run_for(4000);
        user().verify();
        EXPECT_EQ(default_lines(), (std::vector<std::string>{"default=english", "default=MYSET"}));
        EXPECT_EQ(installer.Section_Name.text(), "MYSET");
        EXPECT_EQ(installer.slot(1).file.text(), "b.fff");
        EXPECT_TRUE(installer.Command5.enabled());
        EXPECT_EQ(installer.mouse_pointer(), toolkit::MousePointer::Default);
    }
}

TEST_F(EnableTest, WithoutADefaultLineInVendorsNothingIsChangedOrStarted)
{
    // Three default lines stand before [vendors] and none inside it. Taking a default by its
    // position in the file would change [setup] here.
    builder.iw_ini({"[setup]", "default=a", "default=b", "default=c", "[vendors]", "ark=ark.fff", "[patch editor]"});
    auto& installer = installed();
    const auto before = iw_ini();
    const auto starts = run->machine().record().starts().size();
    user().expect({"Patchset not enabled", MsgAnswer::Ok, support::BoxText::containing("no \"default=\" line"),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    user().click(installer.Command5);
    user().verify();
    EXPECT_EQ(iw_ini(), before);
    // The refusal comes before the batch is started, so the card keeps running with what it has.
    EXPECT_EQ(run->machine().record().starts().size(), starts);
    EXPECT_FALSE(installer.Timer1.running());
    EXPECT_TRUE(installer.Command5.enabled());
}

// Only [vendors]' own "default" key names the set the driver loads.
TEST_F(EnableTest, OnlyTheDefaultKeyOfVendorsIsReplaced)
{
    struct Case {
        const char* what;
        std::vector<std::string> iw_ini;
        std::optional<std::string> replaced; // the line that becomes "default=MYSET"; none: refused
    };
    // The key counts only between the [vendors] header and the next one, as a whole name, in any
    // case and with blanks around it. "Default = ark" qualifies; "nodefault=y", ";default=z" and
    // "ark=default=x" do not. Of two such keys the first is replaced and the second stays.
    const std::vector<Case> cases{
        {"the key in any case, with blanks", {"[vendors]", "ark=ark.fff", "Default = ark", "[patch editor]"},
         "Default = ark"},
        {"the first of two", {"[vendors]", "default=a", "default=b", "[patch editor]"}, "default=a"},
        {"a blank-padded header", {" [Vendors] ", "default=ark", "[patch editor]"}, "default=ark"},
        {"a default of a later section", {"[vendors]", "ark=ark.fff", "[languages]", "default=english", "[patch editor]"},
         std::nullopt},
        {"default= inside other lines",
         {"[vendors]", "ark=default=x", "nodefault=y", ";default=z", "[patch editor]"}, std::nullopt},
        {"a default before the section", {"default=english", "[vendors]", "ark=ark.fff", "[patch editor]"},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        builder.iw_ini(c.iw_ini);
        auto& installer = installed();
        // Read after the install, so it already holds the lines of MYSET and just the default
        // remains to be changed.
        auto expected = iw_ini();
        const auto starts = run->machine().record().starts().size();
        if (c.replaced) {
            // The whole line is replaced, not just its value: "Default = ark" becomes
            // "default=MYSET", without the blanks and the capital.
            const auto at = std::find(expected.begin(), expected.end(), *c.replaced);
            ASSERT_NE(at, expected.end());
            *at = "default=MYSET";
        } else {
            user().expect({"Patchset not enabled", MsgAnswer::Ok, support::BoxText::containing("no \"default=\" line"),
                           toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
        }
        user().click(installer.Command5);
        user().verify();
        EXPECT_EQ(iw_ini(), expected);
        EXPECT_EQ(installer.Timer1.running(), c.replaced.has_value());
        // A replaced default means exactly one more program start, a refusal none.
        EXPECT_EQ(run->machine().record().starts().size(), starts + (c.replaced ? 1 : 0));
        run.reset();
    }
}

TEST_F(EnableTest, TheNameDefaultIsRefusedAtEnableToo)
{
    auto& installer = installed();
    const auto before = iw_ini();
    // An install would refuse this name, so it is put into the box after a good install under
    // another name. Enabling reads the box again and must check it again.
    installer.Section_Name.set_text("DEFAULT");
    user().expect({"Invalid section name", MsgAnswer::Ok, support::BoxText::containing("\"DEFAULT\""),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    user().click(installer.Command5);
    user().verify();
    EXPECT_EQ(iw_ini(), before);
    EXPECT_FALSE(installer.Timer1.running());
}

TEST_F(EnableTest, AnIwIniThatCannotBeReplacedIsLeftAsItWas)
{
    auto& installer = installed();
    const auto before = iw_ini();
    // Set only now, since the install in installed() has to write this same file.
    run->machine().files().set_fault(iw_ini_path, platform::FaultKind::ReadOnly);
    user().expect({"Patchset not enabled", MsgAnswer::Ok, support::BoxText::containing("left as it was"),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    user().click(installer.Command5);
    user().verify();
    EXPECT_EQ(iw_ini(), before);
    EXPECT_FALSE(installer.Timer1.running());
}

TEST_F(EnableTest, NoReadableAnswerFromTheCardKeepsTheForm)
{
    // The locked log hinders neither the install nor the click on Command5. It matters once the
    // timer wants to read the answer.
    builder.fault("C:\\IWAVE\\iwinit.log", platform::FaultKind::Locked);
    auto& installer = installed();
    user().click(installer.Command5);
    user().expect({"No answer from the card", MsgAnswer::Ok, support::BoxText::containing("iwinit.log"),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    user().run_for(4000);
    user().verify();
    // No answer is treated like a busy card: the form stays filled and the set can be enabled
    // again.
    EXPECT_EQ(installer.Section_Name.text(), "MYSET");
    EXPECT_TRUE(installer.Command5.enabled());
    EXPECT_EQ(installer.mouse_pointer(), toolkit::MousePointer::Default);
}

TEST_F(PatchsetInstallTest, BackHidesTheInstallerAndShowsTheMenu)
{
    auto& installer = open();
    add_files(1);
    user().click(installer.Command3);
    EXPECT_FALSE(installer.visible());
    EXPECT_TRUE(run->program.menu().visible());
    user().click(run->program.menu().Command7);
    // The menu brings back the same form, which was hidden and not closed, so the file chosen
    // earlier is still in its slot.
    EXPECT_EQ(installer.slot(0).file.text(), "A.FFF");
}

} // namespace
