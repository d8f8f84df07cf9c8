/*
 * Tests the writer of a bank configuration, the reader that takes its lines back, and the form in
 * which a user puts one together. The first two tests hand entry lists straight to the writer and
 * compare whole lines. The form tests place three patch files on a built machine, act through a
 * scripted user, and then look at the two entry lists, the controls or the written file. Three
 * sliders serve both lists of the form, and Current_Kind tells which list they edit, so the order
 * of picks, adds and slider moves decides what a test sees.
 */
#include "compiler/ConfigurationReader.h"
#include "compiler/ConfigurationWriter.h"
#include "compiler/IniCompiler.h"

#include "apps/Host.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "support/MachineBuilder.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using compiler::Config_Entry;
using Lines = std::vector<std::string>;

const std::string rule(35, '#');

// Adds the closing backslash itself, so directory comes without one: C:\PAT gives
// PatchDir=C:\PAT\.
Lines head(const std::string& directory)
{
    return {rule, "# Bankwright configuration", "# file for use with gIPC.", "# Date - 12/21/26", rule, "",
            "[Ultrasound]", "PatchDir=" + directory + "\\"};
}

// Takes first by value and so leaves the caller's block unchanged; one case below extends melodic0
// twice.
Lines joined(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A block begins wherever the bank differs from that of the entry before it, so a bank can have
// several blocks. Entries keep the order of their list, an empty list writes no block at all, and
// exclusion group 0 writes no #exclude line.
TEST(ConfigurationWriterTest, BankBlocksExclusionLinesAndNumbers)
{
    const Lines melodic0 = {"", "[Melodic Bank 0]", "BankName=UltraSound melodic bank", "PatchDir=C:\\PAT\\"};
    const Lines melodic1 = {"", "[Melodic Bank 1]", "BankName=UltraSound melodic bank", "PatchDir=C:\\PAT\\"};
    const Lines drum0 = {"", "[Drum Bank 0]", "BankName=UltraSound drum bank", "PatchDir=C:\\PAT\\"};
    // The four strings of an entry are name, bank, patch number and exclusion group. {"b", "1",
    // "1", "0"} becomes 1=b under [Melodic Bank 1], with no #exclude line before it.
    struct Case {
        const char* what;
        std::vector<Config_Entry> instruments;
        std::vector<Config_Entry> drums;
        Lines body;
    } cases[] = {
        {"both lists empty", {}, {}, {}},
        {"drums only", {}, {{"kick", "0", "27", "0"}}, joined(drum0, {"27=kick"})},
        {"one bank each",
         {{"piano", "0", "0", "0"}, {"organ", "0", "1", "0"}},
         {{"kick", "0", "27", "0"}},
         joined(joined(melodic0, {"0=piano", "1=organ"}), joined(drum0, {"27=kick"}))},
        {"banks 0, 1, 0 give three blocks",
         {{"a", "0", "0", "0"}, {"b", "1", "1", "0"}, {"c", "0", "2", "0"}},
         {},
         joined(joined(joined(melodic0, {"0=a"}), joined(melodic1, {"1=b"})), joined(melodic0, {"2=c"}))},
        {"an exclusion group comes just before its entry",
         {{"a", "0", "0", "3"}, {"b", "0", "1", "0"}},
         {},
         joined(melodic0, {"#exclude:3", "0=a", "1=b"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(compiler::configuration_lines(c.instruments, c.drums, "C:\\PAT", "12/21/26"),
                  joined(head("C:\\PAT"), c.body));
    }
}

TEST(ConfigurationWriterTest, WhatIsWrittenReadsBack)
{
    const std::vector<Config_Entry> instruments = {{"piano", "0", "0", "0"}, {"organ", "0", "1", "2"}};
    const std::vector<Config_Entry> drums = {{"kick", "0", "27", "1"}, {"snare", "1", "28", "0"}};
    const auto read = compiler::read_configuration(compiler::configuration_lines(instruments, drums, "C:\\", "x"));
    EXPECT_TRUE(read.valid);
    // The reader returns one flat list in file order. Snare's bank 1, the exclusion groups and the
    // border between instruments and drums leave no trace in it.
    EXPECT_EQ(read.entries, (Lines{"0=piano", "1=organ", "27=kick", "28=snare"}));
    // At a drive's root the directory already ends in a backslash.
    EXPECT_EQ(read.patch_dir_line, "PatchDir=C:\\\\");
}

// The .INI compiler alone, browsing C:\PAT with three .PAT files.
class IniCompilerTest : public ::testing::Test {
protected:
    // The host's callback opens the machine from builder, so the files are declared first.
    // piano.pat has 123 bytes because a test below looks for that size in Label4, and D: provides
    // a directory that cannot be written. short_date is fixed so that the date line of a compiled
    // file does not change from day to day.
    IniCompilerTest()
    {
        builder.file("C:\\PAT\\piano.pat", std::string(123, 'p'));
        builder.file("C:\\PAT\\organ.pat", "o");
        builder.file("C:\\PAT\\kick.pat", "k");
        builder.cdrom('D');
        builder.directory("D:\\PAT");
        host.emplace("Bankwright", toolkit::ClockKind::Virtual,
                     [this](platform::Scheduler& scheduler) { return builder.open(scheduler); });
        user = std::make_unique<support::ScriptedUser>(host->app());
        ini = std::make_unique<compiler::Ini>(host->context());
        ini->short_date = [] { return std::string("12/21/26"); };
        user->act([&] { ini->show(); });
        browse("C:\\PAT");
    }

    void browse(const std::string& directory)
    {
        user->act([&] { ini->Dir1.set_path(directory); });
    }

    // Compares the whole name, case included. FAIL returns from this helper only: the test is
    // marked as failed, but its caller carries on with whatever was selected before.
    void pick(const std::string& name)
    {
        for (int i = 0; i < ini->File1.list_count(); ++i)
            if (ini->File1.list(i) == name) {
                user->select(ini->File1, i);
                return;
            }
        FAIL() << name << " is not in the file list";
    }

    void add(const std::string& name, toolkit::CommandButton& button)
    {
        pick(name);
        user->click(button);
    }

    std::vector<std::string> numbers(const compiler::ConfigEntryList& list)
    {
        std::vector<std::string> numbers;
        for (const auto& entry : list.entries())
            numbers.push_back(entry.Patch_Number);
        return numbers;
    }

    // Members are destroyed from the last to the first: the form, the user, the host both were
    // made from, and then the builder that the host's callback uses. Keep this order when adding
    // or moving members.
    support::MachineBuilder builder;
    std::optional<apps::Host> host;
    std::unique_ptr<support::ScriptedUser> user;
    std::unique_ptr<compiler::Ini> ini;
};

TEST_F(IniCompilerTest, APickShowsTheFileAndEnablesAdding)
{
    EXPECT_EQ(ini->caption(), ".INI file compiler");
    EXPECT_FALSE(ini->Command3.enabled());
    EXPECT_FALSE(ini->HScroll1.enabled());
    EXPECT_EQ(ini->Text2.text(), "temp.ini");

    pick("piano.pat");
    EXPECT_EQ(ini->Label3.caption(), "piano.pat");
    EXPECT_EQ(ini->Picked_Patch_Name.text(), "piano");
    EXPECT_EQ(ini->Label4.caption(), "123");
    EXPECT_TRUE(ini->Command3.enabled() && ini->Command4.enabled());
    EXPECT_TRUE(ini->HScroll1.enabled() && ini->HScroll2.enabled() && ini->HScroll3.enabled());
}

TEST_F(IniCompilerTest, TheTrashIsAPictureButtonShowingATrashCan)
{
    EXPECT_TRUE(ini->Command7.caption().empty());
    EXPECT_EQ(ini->Command7.picture().name, "bankwright.ini.trash");
}

TEST_F(IniCompilerTest, EntriesAreNumberedByTheirPlaceWhenAdded)
{
    pick("piano.pat");
    user->move_slider(ini->HScroll1, 5);
    user->move_slider(ini->HScroll3, 3);
    // The patch slider has no say in an add. The first entry still gets number 0, its place in the
    // list, while the bank 5 and the group 3 do come from their sliders.
    user->move_slider(ini->HScroll2, 99);
    EXPECT_EQ(ini->Label7.caption(), "5");
    user->click(ini->Command3);
    user->click(ini->Command3);
    add("organ.pat", ini->Command3);
    add("kick.pat", ini->Command4);

    ASSERT_EQ(ini->instruments.count(), 3);
    EXPECT_EQ(ini->instruments.entries()[0], (Config_Entry{"piano", "5", "0", "3"}));
    EXPECT_EQ(numbers(ini->instruments), (Lines{"0", "1", "2"}));
    EXPECT_EQ(ini->List1.items(), (Lines{"piano", "piano", "organ"}));
    // Drums are numbered from 27, not from 0.
    EXPECT_EQ(numbers(ini->drums), (Lines{"27"}));
    EXPECT_EQ(ini->Current_Kind.text(), "drum");
    EXPECT_EQ(ini->List1.list_index(), -1);

    // Removing the second leaves a gap in the numbers, and nothing selected.
    user->select(ini->List1, 1);
    user->click(ini->Command7);
    EXPECT_EQ(numbers(ini->instruments), (Lines{"0", "2"}));
    EXPECT_EQ(ini->List1.list_index(), -1);
    // Nothing is selected after the removal, so this click must leave both remaining entries
    // alone.
    user->click(ini->Command7);
    EXPECT_EQ(ini->instruments.count(), 2);
}

TEST_F(IniCompilerTest, SlidersEditTheSelectedEntryOfTheCurrentList)
{
    add("piano.pat", ini->Command3);
    add("kick.pat", ini->Command4);
    // The drum was added last and made its list current; this selection turns the sliders back to
    // the instruments.
    user->select(ini->List1, 0);
    user->move_slider(ini->HScroll2, 7);
    EXPECT_EQ(ini->instruments.entries()[0].Patch_Number, "7");

    // Picking the drum loads its values and makes the drum list current.
    user->select(ini->List2, 0);
    EXPECT_EQ(ini->Current_Kind.text(), "drum");
    EXPECT_EQ(ini->HScroll2.value(), 27);
    EXPECT_EQ(ini->Label8.caption(), "27");
    user->move_slider(ini->HScroll1, 2);
    EXPECT_EQ(ini->drums.entries()[0].Bank_Number, "2");
    EXPECT_EQ(ini->instruments.entries()[0].Bank_Number, "0");

    // Command6 empties the drums only, and Command5 the instruments only.
    user->click(ini->Command6);
    EXPECT_EQ(ini->drums.count(), 0);
    EXPECT_EQ(ini->List2.list_count(), 0);
    EXPECT_EQ(ini->instruments.count(), 1);
    user->click(ini->Command5);
    EXPECT_EQ(ini->instruments.count(), 0);
}

TEST_F(IniCompilerTest, CompileWritesTheFileIntoTheBrowsedDirectory)
{
    add("piano.pat", ini->Command3);
    // Piano is in the list but not selected, so it keeps group 0. The 4 stays on the slider and
    // goes into the two entries added next, which is why #exclude:4 stands before organ and kick
    // but not before piano.
    user->move_slider(ini->HScroll3, 4);
    add("organ.pat", ini->Command3);
    add("kick.pat", ini->Command4);
    user->act([&] { ini->Text2.set_text("zr.ini"); });
    user->click(ini->Command2);

    const Lines expected = joined(head("C:\\PAT"), {
        "", "[Melodic Bank 0]", "BankName=UltraSound melodic bank", "PatchDir=C:\\PAT\\", "0=piano", "#exclude:4",
        "1=organ", "", "[Drum Bank 0]", "BankName=UltraSound drum bank", "PatchDir=C:\\PAT\\", "#exclude:4", "27=kick",
    });
    EXPECT_EQ(builder.lines("C:\\PAT\\zr.ini"), expected);
    // 35 signs plus CR and LF make 37 bytes. This checks the line ending itself, which a list of
    // lines does not carry.
    EXPECT_EQ(builder.bytes("C:\\PAT\\zr.ini")->substr(0, 37), rule + "\r\n");
    // The lists were walked: the last of each is selected and the sliders show the last drum.
    EXPECT_EQ(ini->List1.list_index(), 1);
    EXPECT_EQ(ini->List2.list_index(), 0);
    EXPECT_EQ(ini->Current_Kind.text(), "drum");
    EXPECT_EQ(ini->HScroll2.value(), 27);
    EXPECT_EQ(ini->HScroll3.value(), 4);
}

TEST_F(IniCompilerTest, AFileThatCannotBeWrittenIsReported)
{
    // The first three names are refused for what they are: a path out of the directory, nothing,
    // and a wildcard. The fourth is a good name, but its directory is on the CD-ROM. All four must
    // give the same box.
    struct Case {
        const char* directory;
        const char* name;
    } cases[] = {{"C:\\PAT", "..\\x.ini"}, {"C:\\PAT", ""}, {"C:\\PAT", "a?.ini"}, {"D:\\PAT", "temp.ini"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.directory) + " " + c.name);
        browse(c.directory);
        user->act([&] { ini->Text2.set_text(c.name); });
        user->expect({"Error!", toolkit::MsgAnswer::Ok,
                      "Error, you only type in the filename, the file itself will be written in the directory where "
                      "the .PAT files are stored.",
                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
        user->click(ini->Command2);
        user->verify();
    }
    // This is where ..\x.ini, taken from C:\PAT, would have ended up.
    EXPECT_FALSE(builder.exists("C:\\x.ini"));
    EXPECT_FALSE(builder.exists("D:\\PAT\\temp.ini"));
}

} // namespace

namespace {

TEST_F(IniCompilerTest, ANumberPastTheSliderKeepsTheSliderWhereItIs)
{
    pick("organ.pat");
    // 129 adds give the numbers 0 to 128, and the last of them is more than the patch slider
    // takes.
    for (int i = 0; i < 129; ++i)
        user->click(ini->Command3);
    // Puts the slider at a known 5 first, so that the check below can tell "left alone" from "set
    // to some limit".
    user->select(ini->List1, 5);
    user->select(ini->List1, 128);
    EXPECT_EQ(ini->instruments.entries()[128].Patch_Number, "128");
    EXPECT_EQ(ini->HScroll2.value(), 5);
    // The slider still edits the selected entry, although it showed 5 and not that entry's 128.
    user->move_slider(ini->HScroll2, 100);
    EXPECT_EQ(ini->instruments.entries()[128].Patch_Number, "100");
}

} // namespace
