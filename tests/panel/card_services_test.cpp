/*
 * Drives the control panel window on a simulated machine through re-initialising the sound card
 * and probing its memory, and checks the files, program starts, message boxes and controls that
 * result. A click, or the first show, writes a batch file and starts it hidden; the tool leaves a
 * log, and the window reads that log once the simulated clock has moved on. The tests step the
 * clock with run_for, so their checks fall between the stages of a cycle. Expected boxes are
 * registered before the step that opens them, and faults are set just before the step they should
 * hit.
 */
#include "ControlPanelFixture.h"

#include "panel/CardServices.h"
#include "platform/Card.h"
#include "platform/Description.h"
#include "platform/Environment.h"
#include "platform/Machine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using panel_test::batch_path;
using panel_test::log_path;
using toolkit::MsgAnswer;

const std::string short_question = "Card is busy.  Stop all midi- and wavestreams, and try again.  Reinitialize now?";
const std::string long_question =
    "Card is busy.  Stop all midi- and wavestreams, and try again.  The current patchset will not be activated in "
    "Windows environment until you re-initialize your Gravis Ultrasound Plug & Play, although your iw.ini has been "
    "updated for the current patchset.  Reinitialize now?";

class CardServicesTest : public panel_test::ControlPanelTest {
protected:
    // Registers the box and its answer in advance, so it has to be called before the run_for that
    // brings the box up. The text is compared exactly, which tells the short question after a
    // reset from the long one after a patchset change.
    void expect_busy_question(const std::string& text, MsgAnswer answer)
    {
        user().expect({"Re-Initialize your card?", answer, support::BoxText::exactly(text), toolkit::MsgButtons::YesNo,
                       toolkit::MsgIcon::Question});
    }

    // Timer3 is left out because it belongs to the second stage of a cycle, after the first 1000
    // ms.
    void expect_cycle_running()
    {
        EXPECT_EQ(main->mouse_pointer(), toolkit::MousePointer::Hourglass);
        EXPECT_FALSE(main->Instruments.enabled());
        EXPECT_FALSE(main->Drums.enabled());
        EXPECT_TRUE(main->Timer2.running());
    }

    // Both timers must be stopped, since a cycle can end in either stage: a refusal ends it at
    // 1000 ms, a normal clean-up at 1500 ms.
    void expect_cycle_over()
    {
        EXPECT_EQ(main->mouse_pointer(), toolkit::MousePointer::Default);
        EXPECT_TRUE(main->Instruments.enabled());
        EXPECT_TRUE(main->Drums.enabled());
        EXPECT_FALSE(main->Timer2.running());
        EXPECT_FALSE(main->Timer3.running());
    }
};

TEST_F(CardServicesTest, ResetCardRunsTheToolThroughTheBatchAndCleansUp)
{
    // The ini names the patchset before the window opens, so the name found loaded at the end can
    // be traced back to this line.
    builder.iw_ini(panel_test::iw_ini_lines("default=vornal_drum_mono"));
    show_and_settle();
    // Read after the window has settled, so the difference taken below counts the click and not
    // what showing the window did.
    const int before = machine().card().initialisations();

    user().click(main->Label10);
    // The reset passes no switch to the tool, whereas the memory probe runs the same tool with
    // -v9. The redirection creates the log that is read later.
    EXPECT_EQ(builder.bytes(batch_path), "C:\\IWAVE\\iwinit.exe >C:\\IWAVE\\iwinit.log\r\n");
    const auto& start = machine().record().starts().back();
    EXPECT_EQ(start.command_line, "C:\\IWAVE\\iwinit.bat");
    EXPECT_EQ(start.style, platform::WindowStyle::Hidden);
    EXPECT_EQ(machine().files().cur_dir('C'), "C:\\IWAVE");
    expect_cycle_running();
    // Each box keeps its face while disabled.
    EXPECT_EQ(main->Instruments.disabled_picture(), main->Instruments.down_picture());
    EXPECT_EQ(main->Drums.disabled_picture(), main->Drums.picture());

    // First stage: by 1000 ms the log has shown no busy card, so the reset flag is dropped and
    // Timer3 takes over. The hourglass stays because the cycle is not finished.
    user().run_for(1000);
    EXPECT_EQ(main->Reset_Requested.text(), "Disabled");
    EXPECT_TRUE(main->Timer3.running());
    EXPECT_EQ(main->mouse_pointer(), toolkit::MousePointer::Hourglass);

    // Second stage: at 1000 + 500 = 1500 ms after the click the files are gone and the controls
    // are back.
    user().run_for(500);
    expect_cycle_over();
    EXPECT_FALSE(builder.exists(batch_path));
    EXPECT_FALSE(builder.exists(log_path));
    EXPECT_EQ(machine().card().initialisations(), before + 1);
    // An ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(machine().card().loaded());
    EXPECT_EQ(machine().card().loaded()->name, "vornal_drum_mono");
}

struct BusyCase {
    const char* what;
    // True starts the cycle with Label10, false with a click on Drums. It also decides what
    // Reset_Requested should read, as the Drums path leaves that text alone.
    bool from_reset;
    std::string question;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages, so
// it has to stay in the namespace of the struct.
void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.what; }

class BusyCardTest : public CardServicesTest, public ::testing::WithParamInterface<BusyCase> {
protected:
    // Starts a re-initialisation as the case says, with the card held by another program.
    void start_busy_cycle()
    {
        show_and_settle();
        // Taken after the window has settled, so the probe made on showing is over and the clicked
        // cycle is the one that meets a busy card.
        hold = machine().card().hold("a wave editor");
        if (GetParam().from_reset)
            user().click(main->Label10);
        else
            user().click(main->Drums);
        expect_cycle_running();
    }

    // Counts the cycles begun by the test itself: each start of the batch, less the one made by
    // the probe on showing. Two starts in the record give 1.
    int batch_starts()
    {
        int count = 0;
        for (const auto& line : started())
            count += line == "C:\\IWAVE\\iwinit.bat" ? 1 : 0;
        return count - probe_starts;
    }

    // A member and not a local, so the card stays held after start_busy_cycle returns and a test
    // can release it when it chooses.
    platform::Card::Hold hold;
    int probe_starts = 1;
};

TEST_P(BusyCardTest, NoGivesUpAndLeavesBatchAndLog)
{
    start_busy_cycle();
    expect_busy_question(GetParam().question, MsgAnswer::No);
    // The question comes when the log is read at 1000 ms. Answering No ends the cycle there,
    // without the clean-up stage.
    user().run_for(1000);
    user().verify();
    expect_cycle_over();
    EXPECT_TRUE(builder.exists(batch_path));
    EXPECT_EQ(builder.lines(log_path).at(1), "Card is busy.  Close all other applications and try again.");
    EXPECT_EQ(main->Reset_Requested.text(), GetParam().from_reset ? "Disabled" : "Text15");
    // A clean-up would come 500 ms after the reading, so five seconds are ample to show that none
    // follows.
    user().run_for(5000);
    EXPECT_TRUE(builder.exists(log_path));
}

// Runs three cycles in a row: two find the card busy and the third finds it free.
TEST_P(BusyCardTest, YesRetriesAndAStillBusyCardIsAskedTheSameAgain)
{
    start_busy_cycle();
    EXPECT_EQ(batch_starts(), 1);
    expect_busy_question(GetParam().question, MsgAnswer::Yes);
    user().run_for(1000);
    user().verify();
    // A new cycle has begun, with the flag of a reset set again before it.
    EXPECT_EQ(main->Reset_Requested.text(), GetParam().from_reset ? "Enabled" : "Text15");
    expect_cycle_running();
    // The answer starts the retry at once, so its start is already recorded without the clock
    // moving further.
    EXPECT_EQ(batch_starts(), 2);

    // That cycle found the card still busy; the next one finds it free.
    hold.release();
    // The release comes too late for the second cycle, whose tool has already run, so the question
    // is expected once more. This Yes starts the third run.
    expect_busy_question(GetParam().question, MsgAnswer::Yes);
    user().run_for(1000);
    user().verify();
    EXPECT_EQ(batch_starts(), 3);

    // Gives the third cycle its full 1500 ms. The count must then still be 3, since a free card
    // leads to no further retry.
    user().run_for(1500);
    expect_cycle_over();
    EXPECT_FALSE(builder.exists(batch_path));
    EXPECT_EQ(batch_starts(), 3);
}

// The lambda makes the case name part of the test name, so each must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Origins, BusyCardTest,
                         ::testing::Values(BusyCase{"AfterResetCard", true, short_question},
                                           BusyCase{"AfterAPatchsetChange", false, long_question}),
                         [](const auto& param_info) { return std::string(param_info.param.what); });

TEST_F(CardServicesTest, ARetryThatCannotStartGivesTheBoxesBack)
{
    show_and_settle();
    auto hold = machine().card().hold("a wave editor");
    user().click(main->Label10);
    // Set after the click, so the first cycle can write its batch and only the retry fails. The
    // window must still return to its idle state.
    machine().files().set_fault(batch_path, platform::FaultKind::ReadOnly);
    expect_busy_question(short_question, MsgAnswer::Yes);
    user().run_for(1000);
    expect_cycle_over();
    EXPECT_FALSE(user().program_ended());
}

// The last two fields say what remains after the cycle: the locked file stays, and the other one
// must be deleted all the same.
struct CleanUpFault {
    const char* what;
    const char* locked;  // locked once the tool has written its log
    bool card_busy;
    bool batch_left;
    bool log_left;
};

void PrintTo(const CleanUpFault& c, std::ostream* os) { *os << c.what; }

class CleanUpFaultTest : public CardServicesTest, public ::testing::WithParamInterface<CleanUpFault> {};

// The busy check and the clean-up go on past a file they cannot read or delete.
TEST_P(CleanUpFaultTest, TheCycleEndsAllTheSame)
{
    const auto& c = GetParam();
    show_and_settle();
    // Declared outside the if, so that a hold lasts to the end of the test.
    std::optional<platform::Card::Hold> hold;
    if (c.card_busy)
        hold = machine().card().hold("a wave editor");
    user().click(main->Label10);
    // Ten milliseconds let the tool write its log. A lock put on earlier would stop the writing
    // instead of the later reading and deleting.
    user().run_for(10);
    machine().files().set_fault(c.locked, platform::FaultKind::Locked);

    // An unreadable log counts as a card that was not busy: no question.
    user().run_for(1500);
    user().verify();
    expect_cycle_over();
    EXPECT_EQ(builder.exists(batch_path), c.batch_left);
    EXPECT_EQ(builder.exists(log_path), c.log_left);
}

// In LogLocked the card really is held, so only the failed read keeps the question away. In
// BatchLocked it is free, and the cycle reaches its clean-up in the usual way.
INSTANTIATE_TEST_SUITE_P(Files, CleanUpFaultTest,
                         ::testing::Values(CleanUpFault{"LogLocked", log_path, true, false, true},
                                           CleanUpFault{"BatchLocked", batch_path, false, true, false}),
                         [](const auto& param_info) { return std::string(param_info.param.what); });

struct ResetFailure {
    const char* what;
    // No value leaves IWDIR as the fixture has it; an empty string is a value of its own and
    // blanks the variable.
    std::optional<std::string> iwdir;
    bool lock_batch;
};

void PrintTo(const ResetFailure& c, std::ostream* os) { *os << c.what; }

class ResetFailureTest : public CardServicesTest, public ::testing::WithParamInterface<ResetFailure> {};

TEST_P(ResetFailureTest, IsReportedAndLeavesTheWindowUsable)
{
    const auto& c = GetParam();
    show_and_settle();
    // Changed only now, so the probe made on showing is not disturbed and the click is what meets
    // the bad directory.
    if (c.iwdir)
        machine().environment().set("IWDIR", *c.iwdir);
    if (c.lock_batch)
        machine().files().set_fault(batch_path, platform::FaultKind::Locked);
    // value_or falls back only when there is no value. For IwdirUnset it yields the empty string,
    // and the box shows a pair of empty quotes.
    const std::string shown_dir = c.iwdir.value_or("C:\\IWAVE");
    user().expect({"Red Alert!", MsgAnswer::Ok,
                   support::BoxText::exactly("Your card could not be re-initialized.  Your Gus PnP directory \""
                                             + shown_dir
                                             + "\" could not be found, or its iwinit.bat is in use by another "
                                               "program.  Resolve and try again.  Press Ok to return to Vornal "
                                               "Control Panel."),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    // The failure is reported within the click itself, so no run_for follows and the controls must
    // already be back.
    user().click(main->Label10);
    user().verify();
    EXPECT_EQ(main->Reset_Requested.text(), "Disabled");
    expect_cycle_over();
    EXPECT_FALSE(user().program_ended());
}

INSTANTIATE_TEST_SUITE_P(Causes, ResetFailureTest,
                         ::testing::Values(ResetFailure{"DriverDirectoryMissing", "C:\\NOWHERE", false},
                                           ResetFailure{"IwdirUnset", "", false},
                                           ResetFailure{"BatchFileLocked", std::nullopt, true}),
                         [](const auto& param_info) { return std::string(param_info.param.what); });

// Takes a string because the count constructor of std::string repeats a single char, while an
// accented letter takes two bytes in UTF-8.
std::string repeat(const std::string& letter, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += letter;
    return out;
}

struct MemoryCase {
    const char* what;
    // No value keeps the tool's log, an empty list deletes it, and a filled list replaces it.
    std::optional<std::vector<std::string>> log;  // none: as the tool wrote it
    std::string memory;                            // the memory text, or "" with found false
    // Kept apart from the text because an empty text can still count as found: a third line of one
    // character gives "" and stops further probing.
    bool found;
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.what; }

class MemoryTextTest : public CardServicesTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(MemoryTextTest, IsCutFromTheProbesThirdLine)
{
    const auto& c = GetParam();
    // A known starting value, so the cases that find nothing can show that the stored text was
    // left as it was.
    builder.setting("Vornal Zadeziroz", "Control Panel", "RAM installed", "Not yet known, check manually");
    start();
    // Calls show directly instead of show_and_settle, because the checks below need the moment
    // before the log is read.
    user().act([&] { main->show(); });
    EXPECT_EQ(builder.bytes(batch_path), "C:\\IWAVE\\iwinit.exe -v9 >C:\\IWAVE\\iwinit.log\r\n");
    EXPECT_EQ(machine().record().starts().back().style, platform::WindowStyle::Hidden);
    // The probe shows no hourglass and disables nothing.
    EXPECT_EQ(main->mouse_pointer(), toolkit::MousePointer::Default);
    EXPECT_TRUE(main->Instruments.enabled());
    // The tool has written its log by now; the test puts its own in place before the reading.
    user().run_for(10);
    if (c.log) {
        if (c.log->empty())
            machine().files().kill(log_path);
        else
            machine().files().write_lines(log_path, *c.log);
    }
    // Brings the total to 10 + 990 = 1000 ms, by which time the log has been read.
    user().run_for(990);

    const auto stored = builder.read_setting("Vornal Zadeziroz", "Control Panel", "RAM installed");
    if (c.found) {
        EXPECT_EQ(main->GusRAM_Installed.text(), c.memory);
        EXPECT_EQ(main->StatusBar1.panel_text(1), c.memory);
        EXPECT_EQ(stored, c.memory);
    } else {
        EXPECT_EQ(main->GusRAM_Installed.text(), "UnChecked");
        EXPECT_EQ(main->StatusBar1.panel_text(1), "Not yet known, check manually..");
        EXPECT_EQ(stored, "Not yet known, check manually");
    }
    // The probe leaves its batch; the next resize probes again only while nothing was found.
    if (c.log && c.log->empty())
        return;
    EXPECT_TRUE(builder.exists(batch_path));
    // Deleted here so that finding it again after the resize can only mean a new probe.
    machine().files().kill(batch_path);
    user().minimise(*main);
    EXPECT_EQ(builder.exists(batch_path), !c.found);
}

// The text is the third line cut to 50 letters and then stripped of its last one: 60 letters give
// 49, 50 give 49, 28 give 27 and 1 gives none. "4 MB" with a blank and the euro sign has six
// letters and keeps five; dropping one byte instead would leave a broken letter.
INSTANTIATE_TEST_SUITE_P(
    Logs, MemoryTextTest,
    ::testing::Values(MemoryCase{"TheToolsOwn28Characters", std::nullopt, "Found 4194304 bytes of DRAM", true},
                      MemoryCase{"Sixty", std::vector<std::string>{"a", "b", std::string(60, 'x')},
                                 std::string(49, 'x'), true},
                      MemoryCase{"Fifty", std::vector<std::string>{"a", "b", std::string(50, 'y')},
                                 std::string(49, 'y'), true},
                      MemoryCase{"OneCharacter", std::vector<std::string>{"a", "b", "."}, "", true},
                      // Letters, not bytes: a wide letter is cut whole or kept whole.
                      MemoryCase{"SixtyWideLetters", std::vector<std::string>{"a", "b", repeat("\xC3\xA9", 60)},
                                 repeat("\xC3\xA9", 49), true},
                      MemoryCase{"AWideLastLetter", std::vector<std::string>{"a", "b", "4 MB \xE2\x82\xAC"}, "4 MB ",
                                 true},
                      MemoryCase{"Busy", std::vector<std::string>{"a", "b", "x Card is busy."}, "", false},
                      MemoryCase{"TwoLines", std::vector<std::string>{"a", "b"}, "", false},
                      MemoryCase{"EmptyThirdLine", std::vector<std::string>{"a", "b", ""}, "", false},
                      MemoryCase{"NoLog", std::vector<std::string>{}, "", false}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

TEST_F(CardServicesTest, AProbeWithoutItsDirectoryIsReportedAndTheWindowGoesOn)
{
    builder.env("IWDIR", "C:\\MISSING");
    start();
    user().expect({"Red Alert!", MsgAnswer::Ok,
                   support::BoxText::exactly("Your Gus PnP directory \"C:\\MISSING\" could not be found, so the memory "
                                             "of your card could not be checked.  Check the IWDIR setting of your Gus "
                                             "PnP drivers.  Press Ok to return to Vornal Control Panel."),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    // The directory is wrong from the start, so the box opens inside show. The rest of the showing
    // goes on after it, which is why Check_For_Patchchange still reads "Checked".
    user().act([&] { main->show(); });
    user().verify();
    EXPECT_FALSE(user().program_ended());
    EXPECT_EQ(main->Check_For_Patchchange.text(), "Checked");
    EXPECT_EQ(main->GusRAM_Installed.text(), "UnChecked");
    EXPECT_FALSE(main->Timer6.running());
}

TEST_F(CardServicesTest, AProbeThatCannotWriteItsBatchEndsTheProgram)
{
    builder.file(batch_path, "old\r\n");
    // Set before start, so the very first write of the batch fails. A missing directory lets the
    // window go on, but this ends the program.
    builder.fault(batch_path, platform::FaultKind::ReadOnly);
    start();
    user().expect({"Iw.Ini has been locked.", MsgAnswer::Ok,
                   support::BoxText::exactly("A Dos Prompt / word processor has hooked on to Iw.Ini.  Vornal Control "
                                             "Panel will not run until that session is closed."),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    user().act([&] { main->show(); });
    EXPECT_TRUE(user().program_ended());
}

} // namespace
