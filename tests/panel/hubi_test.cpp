/*
 * Checks how the control panel starts, restarts and gives up Hubi's MIDI cable, a separate program
 * with a window of its own. Turning it on with Label19 reads the cable's section of WIN.INI,
 * closes a cable that is already running and starts a new one; after that a minute count triggers
 * restarts that swap the output. The tests watch this from outside, through recorded program
 * starts, close messages and window titles. The fixture fills the builder before open_panel, and
 * later changes to WIN.INI go through the running machine.
 */
#include "ControlPanelFixture.h"

#include "panel/Lights.h"
#include "platform/EventRecord.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string cable = "C:\\HUBI\\HWMDCABL.EXE";
const std::string input = "UltraSound MIDI In";
// A cable's title is its input and output joined by " * ". OUT=2 gives this title, OUT=1 the
// mapper and OUT=0 no output.
const std::string on_synth = input + " * UltraSound MIDI Synth";
const std::string on_mapper = input + " * MIDI Mapper";
const std::string on_nothing = input + " * No Output";
const char* const hubi_box_title = "Hubi's MIDI cable";
const char* const prompt_title = "Lock up full path for Hubi's MIDI cable .EXE";

// The cable's section is followed by a blank line and another section, because a section cut short
// by the end of the file is reported as missing.
std::vector<std::string> win_ini(const std::string& in_line = "Input=1", const std::string& out_line = "Output=2")
{
    return {"[windows]", "load=", "", "[Hubi's MIDI cable]", in_line, out_line, "", "[intl]", "sCountry=Sweden"};
}

class HubiTest : public panel_test::ControlPanelTest {
protected:
    HubiTest()
    {
        builder.midi_in(0, "UltraSound MIDI In");
        builder.file(cable, platform::ProgramRegistry::stub_bytes("hwmdcabl.exe"));
        builder.text_file("C:\\WINDOWS\\WIN.INI", win_ini());
        // The value holds the full path of the program, not just its directory. Tests of the path
        // prompt overwrite it with an empty string before they open the panel.
        builder.setting("Vornal Zadeziroz", "Control Panel", "Hubi directory", cable);
    }

    // Label11 works as a toggle: a second click closes the panel again, which also turns Hubi off.
    void open_panel()
    {
        show_and_settle();
        user().click(main->Label11);
    }

    // A cable already running, started as the user would have started it.
    void running_cable(int out)
    {
        user().act([&] {
            machine().programs().start(cable + " IN=1 OUT=" + std::to_string(out), platform::WindowStyle::NormalNoFocus);
        });
        user().run_for(0);
        // Marks this start as seen, so new_starts reports only what the panel starts afterwards.
        seen_starts = cable_starts().size();
    }

    // Looks for the name anywhere in the line, so a quoted path is found as well as a plain one.
    std::vector<std::string> cable_starts()
    {
        std::vector<std::string> out;
        for (const auto& line : started())
            if (line.find("HWMDCABL") != std::string::npos)
                out.push_back(line);
        return out;
    }

    // Cable starts since the last call.
    std::vector<std::string> new_starts()
    {
        // The min keeps the first iterator inside the list if the record holds fewer starts than
        // were last seen. Calling this and dropping the result just moves the mark forward.
        auto all = cable_starts();
        std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_starts, all.size())),
                                     all.end());
        seen_starts = all.size();
        return out;
    }

    // Sorted, so that a comparison does not depend on the order of the windows.
    std::vector<std::string> cable_windows()
    {
        std::vector<std::string> out;
        for (const auto& title : machine().windows().titles())
            if (title.find(" * ") != std::string::npos)
                out.push_back(title);
        std::sort(out.begin(), out.end());
        return out;
    }

    // Uses the title stored with each close message, which can still be read after the window has
    // gone. The list keeps the order of the record.
    std::vector<std::string> closed_titles()
    {
        std::vector<std::string> out;
        for (const auto& m : machine().record().messages())
            if (m.message == platform::wm_close)
                out.push_back(m.window_title);
        return out;
    }

    // Says nothing about cable windows, because turning Hubi off leaves a running cable alone.
    void expect_off()
    {
        EXPECT_FALSE(panel::is_highlighted(main->Label19));
        EXPECT_FALSE(main->Label20.visible());
        EXPECT_EQ(main->Label20.fore_color(), toolkit::colors::white);
        for (toolkit::Control* c : std::initializer_list<toolkit::Control*>{
                 &main->Image5, &main->Image6, &main->Image7, &main->Shape4, &main->Shape5, &main->Shape6})
            EXPECT_FALSE(c->visible()) << c->name();
        EXPECT_FALSE(main->Timer14.running());
        EXPECT_FALSE(main->Timer11.running());
        EXPECT_FALSE(user().program_ended());
    }

    // The path has no blanks, so it is expected without quotes.
    std::string command(int out) { return cable + " IN=1 OUT=" + std::to_string(out); }

    std::size_t seen_starts = 0;
};

TEST_F(HubiTest, TurningOnAsksForThePathOnceAndStartsTheCableOnTheSynthesiser)
{
    // Replaces the path saved by the fixture, so that the first click has to ask.
    builder.setting("Vornal Zadeziroz", "Control Panel", "Hubi directory", "");
    open_panel();
    user().expect_input(prompt_title, cable,
                        "Please enter full path for Hubi's MIDI cable.  Example:  C:\\Program Files\\Hubis midi "
                        "cable\\HWMDCABL.EXE.  Be sure to enter the correct one, or KVX will malfunction!");
    user().click(main->Label19);
    EXPECT_EQ(builder.read_setting("Vornal Zadeziroz", "Control Panel", "Hubi directory"), cable);
    // The synthesiser is device 0 and the command line has it as 2, because 0 and 1 stand for no
    // output and the mapper. Device 3 becomes 5 in the same way.
    EXPECT_EQ(new_starts(), std::vector<std::string>{command(2)});
    EXPECT_EQ(machine().record().starts().back().style, platform::WindowStyle::NormalNoFocus);
    EXPECT_TRUE(closed_titles().empty());
    EXPECT_EQ(main->Synth_Device.text(), "0");
    EXPECT_EQ(main->Hubi_Title.text(), on_mapper);
    EXPECT_EQ(cable_windows(), std::vector<std::string>{on_synth});

    EXPECT_TRUE(panel::is_highlighted(main->Label19));
    EXPECT_TRUE(main->Label20.visible());
    EXPECT_EQ(main->Label20.fore_color(), toolkit::colors::green);
    // Shape5 is the light of the 10-minute period, the one chosen each time Hubi is turned on.
    EXPECT_TRUE(panel::is_lit(main->Shape5));
    EXPECT_TRUE(main->Shape4.visible());
    EXPECT_FALSE(panel::is_lit(main->Shape4));
    EXPECT_EQ(main->Hubi_Period.text(), "10");
    EXPECT_TRUE(main->Timer14.running());

    // Off and on again: the path is not asked for again.
    user().click(main->Label19);
    expect_off();
    EXPECT_EQ(cable_windows(), std::vector<std::string>{on_synth});
    user().click(main->Label19);
    EXPECT_TRUE(panel::is_highlighted(main->Label19));
}

TEST_F(HubiTest, PeriodicRestartsSwitchTheOutputBetweenSynthesiserAndMapper)
{
    open_panel();
    user().click(main->Label19);
    // Drops the start made by the click, so the checks below see only periodic restarts.
    new_starts();
    user().run_for(9 * 60000);
    EXPECT_TRUE(new_starts().empty());
    EXPECT_EQ(main->Hubi_Minutes.text(), "9");

    // The tenth minute completes the period: the count goes back to 0 and the output moves from 2
    // to 1. Label20 follows the output, yellow for the mapper and green for the synthesiser.
    user().run_for(60000);
    EXPECT_EQ(new_starts(), std::vector<std::string>{command(1)});
    EXPECT_EQ(main->Hubi_Minutes.text(), "0");
    EXPECT_EQ(main->Label20.fore_color(), toolkit::colors::yellow);
    // Advancing by no time at all lets the new cable put up its window before the titles are
    // compared.
    user().run_for(0);
    EXPECT_EQ(cable_windows(), std::vector<std::string>{on_mapper});

    user().run_for(10 * 60000);
    EXPECT_EQ(new_starts(), std::vector<std::string>{command(2)});
    EXPECT_EQ(main->Label20.fore_color(), toolkit::colors::green);
    user().run_for(0);
    EXPECT_EQ(cable_windows(), std::vector<std::string>{on_synth});
    // One close for each periodic restart, in order: first the synthesiser cable from the click,
    // then the mapper cable from minute 10.
    EXPECT_EQ(closed_titles(), (std::vector<std::string>{on_synth, on_mapper}));
}

struct RestartCase {
    const char* what;
    const char* out_line;
    int running;  // OUT of the cable already running; -1: none
    std::vector<std::string> closed;
    int new_out;
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.what; }

class HubiRestartTest : public HubiTest, public ::testing::WithParamInterface<RestartCase> {};

// The output is chosen from the title of the running cable and not from the Output line of
// WIN.INI.
TEST_P(HubiRestartTest, TheFirstRestartClosesTheTitleFoundAndPicksTheOtherOutput)
{
    builder.text_file("C:\\WINDOWS\\WIN.INI", win_ini("Input=1", GetParam().out_line));
    open_panel();
    if (GetParam().running >= 0)
        running_cable(GetParam().running);
    // The running cable has noted its own output there; the case's lines go back over it.
    user().act([&] { machine().files().write_lines("C:\\WINDOWS\\WIN.INI", win_ini("Input=1", GetParam().out_line)); });
    user().click(main->Label19);
    EXPECT_EQ(closed_titles(), GetParam().closed);
    EXPECT_EQ(new_starts(), std::vector<std::string>{command(GetParam().new_out)});
    user().run_for(0);
    // Exactly one window: the old cable has gone and the new one has come up.
    EXPECT_EQ(cable_windows().size(), 1u);
}

// With the mapper running the new output is 2, with the synthesiser running it is 1, and with
// nothing running it is 2 whatever Output says. A cable without an output is closed and, with
// Output=0, started again without one.
INSTANTIATE_TEST_SUITE_P(
    Titles, HubiRestartTest,
    ::testing::Values(RestartCase{"no output kept", "Output=0", 0, {on_nothing}, 0},
                      RestartCase{"no output, mapper running", "Output=0", 1, {on_mapper}, 2},
                      RestartCase{"mapper running", "Output=2", 1, {on_mapper}, 2},
                      RestartCase{"synthesiser running", "Output=2", 2, {on_synth}, 1},
                      RestartCase{"nothing running", "Output=1", -1, {}, 2},
                      RestartCase{"nothing running, no output", "Output=0", -1, {}, 2}));

TEST_F(HubiTest, ThePeriodCountsFromTheLastRestart)
{
    open_panel();
    user().click(main->Label19);
    new_starts();

    // "1" chosen at minute 5 restarts at the next tick, then every minute.
    user().run_for(5 * 60000);
    user().click(main->Image5);
    EXPECT_EQ(main->Hubi_Period.text(), "1");
    EXPECT_TRUE(panel::is_lit(main->Shape4));
    EXPECT_FALSE(panel::is_lit(main->Shape5));
    // The count is 6 at this tick, already past the new period of 1, so a test for equality alone
    // would miss the restart.
    user().run_for(60000);
    EXPECT_EQ(new_starts().size(), 1u);
    user().run_for(60000);
    EXPECT_EQ(new_starts().size(), 1u);

    // A count of 15 left from a 30-minute period: on again restarts at once and at the next tick.
    user().click(main->Image7);
    // The last restart set the count to 0, so it now stands at 15, below the period of 30.
    user().run_for(15 * 60000);
    EXPECT_TRUE(new_starts().empty());
    user().click(main->Label19);
    EXPECT_EQ(main->Hubi_Minutes.text(), "15");
    user().click(main->Label19);
    EXPECT_EQ(main->Hubi_Period.text(), "10");
    // Turning Hubi on restarts the cable but leaves the count at 15, while the period returns to
    // 10. The next tick makes it 16, which is past 10, so a second restart follows and sets the
    // count to 0.
    EXPECT_EQ(new_starts().size(), 1u);
    user().run_for(60000);
    EXPECT_EQ(new_starts().size(), 1u);
    EXPECT_EQ(main->Hubi_Minutes.text(), "0");
}

TEST_F(HubiTest, AnEmptyPathAnswerTurnsHubiOffAndStopsCaching)
{
    builder.setting("Vornal Zadeziroz", "Control Panel", "Hubi directory", "");
    open_panel();
    user().click(main->Image8);
    // An empty answer counts as giving up: nothing is saved and no cable is started.
    user().expect_input(prompt_title, "");
    user().click(main->Label19);
    expect_off();
    EXPECT_TRUE(panel::is_lit(main->Shape7));
    // value_or lets a setting that does not exist pass as well as an empty one.
    EXPECT_EQ(builder.read_setting("Vornal Zadeziroz", "Control Panel", "Hubi directory").value_or(""), "");
    EXPECT_TRUE(cable_starts().empty());
}

TEST_F(HubiTest, ClosingThePanelStopsTheRestartsAndLeavesTheCableRunning)
{
    open_panel();
    user().click(main->Label19);
    user().click(main->Label11);
    EXPECT_FALSE(panel::is_highlighted(main->Label19));
    EXPECT_FALSE(main->Timer14.running());
    // Three default periods go by. The single start in the record is the one from the click, and
    // its cable still runs.
    user().run_for(30 * 60000);
    EXPECT_EQ(cable_starts().size(), 1u);
    EXPECT_EQ(cable_windows(), std::vector<std::string>{on_synth});
}

TEST_F(HubiTest, APathWithBlanksIsStartedQuoted)
{
    const std::string spaced = "C:\\Program Files\\Hubis midi cable\\HWMDCABL.EXE";
    builder.file(spaced, platform::ProgramRegistry::stub_bytes("hwmdcabl.exe"));
    // A decoy: Windows may read an unquoted path with blanks as C:\Program.exe followed by
    // arguments. The check on program_name below would then find the wrong program.
    builder.file("C:\\Program.exe", platform::ProgramRegistry::stub_bytes("notepad.exe"));
    // As typed with or without quotes of its own.
    for (const std::string& saved : {spaced, "\"" + spaced + "\""}) {
        SCOPED_TRACE(saved);
        builder.setting("Vornal Zadeziroz", "Control Panel", "Hubi directory", saved);
        // Each round starts afresh from the builder. The window is given up before the run it was
        // opened on.
        main.reset();
        recorder.reset();
        run.reset();
        open_panel();
        user().click(main->Label19);
        EXPECT_EQ(started().back(), "\"" + spaced + "\" IN=1 OUT=2");
        // The command line alone would not prove which program ran, so the recorded program name
        // is checked too.
        EXPECT_EQ(machine().record().starts().back().program_name, "hwmdcabl.exe");
    }
}

struct InLineCase {
    const char* what;
    const char* in_line;
    const char* in;      // what follows "IN=" on the command line
    bool cable_refuses;  // the cable itself takes "IN=" with nothing after it as no input
};

void PrintTo(const InLineCase& c, std::ostream* os) { *os << c.what; }

class HubiInLineTest : public HubiTest, public ::testing::WithParamInterface<InLineCase> {};

// Only OUT becomes a number; IN is the input line without its first 6 characters, as it stands.
TEST_P(HubiInLineTest, InGoesOnTheCommandLineAsRead)
{
    const auto& c = GetParam();
    // The blanks around the 2 must disappear, as OUT is read as a number. IN is passed on as text,
    // so "Input=01" gives IN=01.
    const auto lines = win_ini(c.in_line, "Output= 2 ");
    builder.text_file("C:\\WINDOWS\\WIN.INI", lines);
    open_panel();
    // Has to be called before each step that starts a cable, since each start of a refusing cable
    // brings its own box.
    const auto cable_box = [&] {
        if (c.cable_refuses)
            user().expect_box(hubi_box_title, toolkit::MsgAnswer::Ok, support::BoxText::containing("Start it as"));
    };
    cable_box();
    user().click(main->Label19);
    user().run_for(0);
    user().verify();
    const std::string expected = cable + " IN=" + c.in + " OUT=";
    EXPECT_EQ(new_starts(), std::vector<std::string>{expected + "2"});
    // Hubi stays on even when the cable refuses its input: the program did start, and that is what
    // the panel goes by.
    EXPECT_TRUE(panel::is_highlighted(main->Label19));

    // The periodic restart reads the line the same way (a running cable notes its own numbers there).
    user().act([&] { machine().files().write_lines("C:\\WINDOWS\\WIN.INI", lines); });
    cable_box();
    user().run_for(10 * 60000);
    user().verify();
    const auto starts = new_starts();
    ASSERT_EQ(starts.size(), 1u);
    // Only the part up to OUT= is compared. A cable that accepted its input is switched to the
    // other output, while one that refused may leave no running cable to switch from.
    EXPECT_TRUE(starts[0].starts_with(expected)) << starts[0];
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HubiInLineTest,
    ::testing::Values(InLineCase{"plain", "Input=1", "1", false},
                      InLineCase{"trailing blanks", "Input=1  ", "1  ", false},
                      InLineCase{"leading zero", "Input=01", "01", false},
                      InLineCase{"leading blank", "Input= 1", " 1", true},
                      InLineCase{"tab and blank", "Input=\t1 ", "\t1 ", true}));

struct FailureCase {
    const char* what;
    // An empty list puts a lock on WIN.INI, so the file cannot be read.
    std::vector<std::string> win_ini;  // empty: no WIN.INI
    std::string path;
    const char* text_part;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class HubiFailureTest : public HubiTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HubiFailureTest, TurningOnReportsWhyAndLeavesHubiOff)
{
    const auto& c = GetParam();
    if (c.win_ini.empty())
        builder.fault("C:\\WINDOWS\\WIN.INI", platform::FaultKind::Locked);
    else
        builder.text_file("C:\\WINDOWS\\WIN.INI", c.win_ini);
    builder.setting("Vornal Zadeziroz", "Control Panel", "Hubi directory", c.path);
    open_panel();
    user().click(main->Image9);
    user().expect_box(hubi_box_title, toolkit::MsgAnswer::Ok, support::BoxText::containing(c.text_part));
    user().click(main->Label19);
    expect_off();
    // No start may be recorded even for the path with a stray quote, which does contain the name
    // that cable_starts looks for.
    EXPECT_TRUE(cable_starts().empty());
}

// The fixture has one input device, so 1 is the only valid Input; 0 and 4 lie on either side of
// it. Blanks around a number are accepted elsewhere, but text after it, as in "2; synth", is an
// error.
INSTANTIATE_TEST_SUITE_P(
    Failures, HubiFailureTest,
    ::testing::Values(
        FailureCase{"WIN.INI unreadable", {}, cable, "cannot be read"},
        FailureCase{"no section", {"[windows]", "load="}, cable, "has no \"[Hubi's MIDI cable]\" section"},
        FailureCase{"section ends the file early", {"[windows]", "[Hubi's MIDI cable]", "Input=1"}, cable,
                    "has no \"[Hubi's MIDI cable]\" section"},
        FailureCase{"input not a number", win_ini("Input=one"), cable, "is not a number"},
        FailureCase{"output not a number", win_ini("Input=1", "Output=2; synth"), cable, "is not a number"},
        FailureCase{"no such input", win_ini("Input=4"), cable, "its input 4 is not a MIDI input device"},
        FailureCase{"input 0", win_ini("Input=0"), cable, "its input 0 is not a MIDI input device"},
        FailureCase{"cable missing", win_ini(), "C:\\HUBI\\NOTHERE.EXE", "could not be started from"},
        FailureCase{"quote in the path", win_ini(), "C:\\HUBI\\HWMDCABL.EXE\" /X", "could not be started from"}));

TEST_F(HubiTest, NoSynthesiserReportsAndLeavesHubiOff)
{
    // Takes the place of the synthesiser at device 0. The search goes by name, so no other device
    // is used instead.
    builder.midi_out(0, "SB16 MIDI Out");
    open_panel();
    user().expect_box(hubi_box_title, toolkit::MsgAnswer::Ok,
                      support::BoxText::containing("no MIDI output device is named \"UltraSound MIDI Synth\""));
    user().click(main->Label19);
    expect_off();
}

TEST_F(HubiTest, TheSynthesiserIsFoundEvenWhenHeldOnceAnotherDeviceHasClosed)
{
    builder.midi_out(0, "SB16 MIDI Out");
    builder.midi_out(3, "UltraSound MIDI Synth", 4);
    open_panel();
    user().click(main->Label19);
    EXPECT_EQ(main->Synth_Device.text(), "3");
    // Device 3 plus the two outputs that come before the devices makes 5.
    EXPECT_EQ(new_starts(), std::vector<std::string>{command(5)});
}

TEST_F(HubiTest, ACableThatCannotBeStartedIsAskedForAgainNextTime)
{
    builder.setting("Vornal Zadeziroz", "Control Panel", "Hubi directory", "C:\\HUBI\\WRONG.EXE");
    open_panel();
    user().expect_box(hubi_box_title, toolkit::MsgAnswer::Ok, support::BoxText::containing("WRONG.EXE"));
    user().click(main->Label19);
    // The failed start has cleared the saved path, which is what makes the next click ask again.
    EXPECT_EQ(builder.read_setting("Vornal Zadeziroz", "Control Panel", "Hubi directory").value_or(""), "");
    user().expect_input(prompt_title, cable);
    user().click(main->Label19);
    EXPECT_EQ(new_starts(), std::vector<std::string>{command(2)});
}

TEST_F(HubiTest, APeriodicRestartThatFailsTurnsHubiOff)
{
    open_panel();
    user().click(main->Label19);
    // The section disappears only after the first start, so it is the restart at minute 10 that
    // fails.
    user().act([&] { machine().files().write_lines("C:\\WINDOWS\\WIN.INI", {"[windows]"}); });
    user().expect_box(hubi_box_title, toolkit::MsgAnswer::Ok, support::BoxText::containing("section"));
    user().run_for(10 * 60000);
    expect_off();
    // Three more periods pass without a start, so the failure has also stopped the timer and the
    // box does not return every ten minutes.
    user().run_for(30 * 60000);
    EXPECT_EQ(cable_starts().size(), 1u);
}

} // namespace
