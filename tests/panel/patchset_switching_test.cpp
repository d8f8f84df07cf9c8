/*
 * Checks how the control panel turns its boxes and labels into the default line of IW.INI, and how
 * it follows that line when something else changes it. At a showing or a resize the window reads
 * IW.INI and sets its controls; a click writes a new default line, starts the batch that
 * re-initialises the card and locks the boxes until a timer finds it done. The tests compare the
 * saved default lines in order, the bytes of IW.INI and the set the card has loaded. Faults are
 * put on files to check that a failed write brings the controls back to what IW.INI holds. The
 * last test repeats the main path on the demo machine.
 */
#include "ControlPanelFixture.h"

#include "common/FullCopyPass.h"
#include "common/PatchsetCatalogue.h"
#include "panel/PatchsetSwitching.h"
#include "platform/Card.h"
#include "platform/DemoMachine.h"
#include "tools/AllTools.h"
#include "tools/DemoCdrom.h"
#include "platform/EventRecord.h"
#include "platform/System.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using panel_test::iw_ini_lines;
using panel_test::iw_ini_path;
using toolkit::CheckBox;
using toolkit::MsgAnswer;
using Strings = std::vector<std::string>;

// The one text for a failed write at a click or a resize, used for IW.INI and for the batch file
// alike.
const std::string red_alert_text =
    "Bad news.  Your Iw.Ini could not be found, although your Gus PnP directory was in fact found.  The file was "
    "supposed to be named C:\\IWAVE\\IW.INI.  In this case, the file might be damaged, deleted or simply in use by "
    "another program like Microsoft Word.  Resolve and try again.  Press Ok to return to Vornal Control Panel.";
const std::string restart_question =
    "The effects (reverb and chorus and variations) setting was changed.  This setting will not be enabled until "
    "you restart your Windows session.  Press Cancel to return to Vornal Control Panel with settings enabled for dos "
    "Play.Exe, press Yes to restart Windows Session or press No to disable this notice permanently.  If you press "
    "Yes you will loose all unsaved work.";

class PatchsetSwitchingTest : public panel_test::ControlPanelTest {
protected:
    // Replaces the whole IW.INI in the builder, so it belongs before the window is started. Later
    // changes go through the machine's files.
    void with_default(const std::string& line, const std::string& effects = "effects=on")
    {
        builder.iw_ini(iw_ini_lines(line, effects));
    }

    // Queues a single box. It has to be called before the action that raises the box, and once
    // more for each further time the box is due.
    void expect_not_enabled_box()
    {
        user().expect({"Vornal Zadeziroz not enabled!", MsgAnswer::Ok,
                       support::BoxText::exactly("A patchset other than Vornal Zadeziroz is currently enabled.  To "
                                                 "enable Vornal Zadeziroz default settings, please press Reset Card "
                                                 "button once."),
                       toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information});
    }

    void expect_red_alert()
    {
        user().expect({"Red Alert!!", MsgAnswer::Ok, support::BoxText::exactly(red_alert_text), toolkit::MsgButtons::Ok,
                       toolkit::MsgIcon::Critical});
    }

    // Another program rewrites IW.INI's default line while the window runs.
    void change_default_outside(const std::string& line)
    {
        machine().files().write_lines(iw_ini_path, iw_ini_lines(line));
    }

    // Reads what the file holds now, whereas saved_defaults() lists the saves on the way there. A
    // test needs both when one click saves twice.
    std::string current_default() { return panel_test::default_in(*builder.bytes(iw_ini_path)); }

    // "Instruments", "Drums", "Economy", "Extra bank".
    toolkit::Control& control(const std::string& name)
    {
        if (name == "Instruments")
            return main->Instruments;
        if (name == "Drums")
            return main->Drums;
        if (name == "Economy")
            return main->Label6;
        // Any other name ends here, so a misspelt name in a case table clicks the extra bank label
        // without complaint.
        return main->Label9;
    }
    int value(const CheckBox& box) { return box.value(); }
};

struct ShowCase {
    const char* what;
    std::string default_line;
    // 1 and 0 are the values of a ticked and an unticked box, and they are compared directly with
    // value().
    int instruments;
    int drums;
    std::string economy;
    std::string extra_bank;
    bool extra_label_shown;
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.what; }

class FirstShowingTest : public PatchsetSwitchingTest, public ::testing::WithParamInterface<ShowCase> {};

// Setting the boxes from code could look like a click and write IW.INI back. The empty list of
// saves and the boxes still being enabled show that the first showing does neither that nor a
// re-initialisation. The effects box works the other way round: "effects=off" shows it ticked.
TEST_P(FirstShowingTest, SetsTheControlsAndWritesNothing)
{
    const auto& c = GetParam();
    with_default(c.default_line, "effects=off");
    show_and_settle();

    EXPECT_EQ(main->Instruments.value(), c.instruments);
    EXPECT_EQ(main->Drums.value(), c.drums);
    EXPECT_EQ(main->Economy_Mode.text(), c.economy);
    EXPECT_EQ(panel::is_highlighted(main->Label6), c.economy == "Enabled");
    EXPECT_EQ(main->Extra_Bank.text(), c.extra_bank);
    EXPECT_EQ(panel::is_highlighted(main->Label9), c.extra_bank == "Enabled");
    EXPECT_EQ(main->Label9.visible(), c.extra_label_shown);
    EXPECT_EQ(main->Effects.value(), CheckBox::Checked);

    EXPECT_EQ(saved_defaults(), Strings{});
    // Only the memory probe ran; no re-initialisation.
    EXPECT_EQ(started(), (Strings{"C:\\IWAVE\\iwinit.bat", "C:\\IWAVE\\iwinit.exe -v9"}));
    EXPECT_TRUE(main->Instruments.enabled());
}

// The name says which part is mono: vornal_drum_mono leaves Instruments ticked and Drums clear,
// and vornal_inst_addon is the reverse with the extra bank on. An "economy" in the name sets only
// the economy state. Label9 is shown exactly when Instruments is not ticked, whatever the drums
// are.
INSTANTIATE_TEST_SUITE_P(
    Defaults, FirstShowingTest,
    ::testing::Values(
        ShowCase{"FullStereo", "default=vornal_full_stereo", 1, 1, "Disabled", "Disabled", false},
        ShowCase{"FullMono", "default=vornal_full_mono", 0, 0, "Disabled", "Disabled", true},
        ShowCase{"DrumMono", "default=vornal_drum_mono", 1, 0, "Disabled", "Disabled", false},
        ShowCase{"InstAddon", "default=vornal_inst_addon", 0, 1, "Disabled", "Enabled", true},
        ShowCase{"EconomyFullAddon", "default=vornal_economy_full_addon", 0, 0, "Enabled", "Enabled", true},
        ShowCase{"EconomyDrumMono", "default=vornal_economy_drum_mono", 1, 0, "Enabled", "Disabled", false},
        // An older name is accepted and changes nothing.
        ShowCase{"OlderName", "default=zr5_full_stereo", 0, 0, "Disabled", "Disabled", true}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// The last entry of `saved` is also the line that must stay in IW.INI and the name of the set the
// card must load.
struct ChangeCase {
    const char* what;
    std::string start;          // IW.INI's default at the first showing
    std::string click;          // "Instruments", "Drums", "Economy", "Extra bank"
    Strings saved;              // the default lines of the saves, in order
    bool extra_label_shown;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class ChangeTest : public PatchsetSwitchingTest, public ::testing::WithParamInterface<ChangeCase> {};

// Follows one click through its stages: the line is saved, the batch is started, the window shows
// the hourglass with its boxes locked, and after the wait the card holds the new set and the
// window is free again.
TEST_P(ChangeTest, WritesTheDefaultLineAndReinitialisesTheCard)
{
    const auto& c = GetParam();
    with_default(c.start);
    show_and_settle();
    // Taken after the window has settled, so that replacing the one default line in this copy
    // gives the complete file expected after the click.
    const auto before = *builder.bytes(iw_ini_path);
    const auto keys_before = machine().record().keys().size();

    user().click(control(c.click));
    const auto& keys = machine().record().keys();
    // Evaluated right after the click, before time runs on: exactly one new key, a Tab, sent to
    // the panel's own window. The result is compared at the end, since only the two check boxes
    // cause it and the labels do not.
    const bool tab_typed = keys.size() == keys_before + 1 && keys.back().key.code == platform::KeyCode::Tab
        && keys.back().window_title == "Vornal Control Panel";
    EXPECT_EQ(saved_defaults(), c.saved);
    EXPECT_EQ(current_default(), c.saved.back());
    EXPECT_EQ(main->Label9.visible(), c.extra_label_shown);
    // Only the default line changed.
    auto expected = before;
    expected.replace(expected.find(c.start), c.start.size(), c.saved.back());
    EXPECT_EQ(*builder.bytes(iw_ini_path), expected);

    EXPECT_EQ(main->mouse_pointer(), toolkit::MousePointer::Hourglass);
    EXPECT_FALSE(main->Instruments.enabled());
    // The batch must already be the latest program started at this point, without any time having
    // passed since the click.
    EXPECT_EQ(started().back(), "C:\\IWAVE\\iwinit.bat");
    user().run_for(1500);
    EXPECT_EQ(main->mouse_pointer(), toolkit::MousePointer::Default);
    EXPECT_TRUE(main->Instruments.enabled());
    // An assertion that stops the test, because the next line dereferences the loaded set.
    ASSERT_TRUE(machine().card().loaded());
    EXPECT_EQ("default=" + machine().card().loaded()->name, c.saved.back());
    // The focus frame left a clicked box: a Tab went to the window.
    EXPECT_EQ(tab_typed, c.click == "Instruments" || c.click == "Drums");
}

// An addon set is reached in two steps. From vornal_inst_addon, clearing Drums saves
// vornal_full_mono first and then, because the extra bank is on, vornal_full_addon. With
// Instruments ticked the extra bank plays no part, so ticking it there saves vornal_full_stereo
// alone. Switching the extra bank off needs one save, the plain mono name. The economy state
// carries through: the same Drums click from vornal_economy_inst_addon gives the two economy
// names.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ChangeTest,
    ::testing::Values(
        ChangeCase{"TickingInstrumentsOverMonoDrums", "default=vornal_full_mono", "Instruments",
                   {"default=vornal_drum_mono"}, false},
        ChangeCase{"ClearingInstrumentsWithStereoDrums", "default=vornal_full_stereo", "Instruments",
                   {"default=vornal_inst_mono"}, true},
        ChangeCase{"MonoStateWithExtraBankSavesTwice", "default=vornal_inst_addon", "Drums",
                   {"default=vornal_full_mono", "default=vornal_full_addon"}, true},
        ChangeCase{"TickedInstrumentsIgnoreTheExtraBank", "default=vornal_inst_addon", "Instruments",
                   {"default=vornal_full_stereo"}, false},
        ChangeCase{"EconomyOverStereo", "default=vornal_full_stereo", "Economy",
                   {"default=vornal_economy_full_stereo"}, false},
        ChangeCase{"EconomyOff", "default=vornal_economy_inst_mono", "Economy", {"default=vornal_inst_mono"}, true},
        ChangeCase{"EconomyAddonSavesTwice", "default=vornal_economy_inst_addon", "Drums",
                   {"default=vornal_economy_full_mono", "default=vornal_economy_full_addon"}, true},
        ChangeCase{"ExtraBankOn", "default=vornal_economy_full_mono", "Extra bank",
                   {"default=vornal_economy_full_mono", "default=vornal_economy_full_addon"}, true},
        ChangeCase{"ExtraBankOff", "default=vornal_full_addon", "Extra bank", {"default=vornal_full_mono"}, true}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// The extra bank's state outlives the time in which it has no effect: Label9 is hidden while
// Instruments is ticked, but Extra_Bank keeps its "Enabled" and counts again afterwards.
TEST_F(PatchsetSwitchingTest, TheExtraBankStaysOnUnderTickedInstruments)
{
    with_default("default=vornal_inst_addon");
    show_and_settle();
    user().click(main->Instruments);
    user().run_for(1500);
    EXPECT_EQ(main->Extra_Bank.text(), "Enabled");
    EXPECT_FALSE(main->Label9.visible());
    // Called for its side effect: it returns the saves since the previous call, so the ones made
    // so far are dropped and the next check sees only those of the second click.
    saved_defaults();

    // Clearing the instruments again brings the addon name back.
    user().click(main->Instruments);
    EXPECT_EQ(saved_defaults(), (Strings{"default=vornal_inst_mono", "default=vornal_inst_addon"}));
    EXPECT_TRUE(main->Label9.visible());
}

// The economy label stays usable while the boxes are locked. A second click during a running cycle
// saves again and starts the wait anew, and the card ends up with the set that combines both
// clicks.
TEST_F(PatchsetSwitchingTest, EconomyAndExtraBankStartANewCycleWhileOneRuns)
{
    show_and_settle();
    user().click(main->Drums);
    user().run_for(500);
    user().click(main->Label6);
    EXPECT_EQ(saved_defaults(), (Strings{"default=vornal_drum_mono", "default=vornal_economy_drum_mono"}));
    // The busy check waits a whole second from the second start.
    user().run_for(900);
    // This is 1400 ms after the first click but only 900 ms after the second. Had the wait still
    // counted from the first, the timer would have stopped by now.
    EXPECT_TRUE(main->Timer2.running());
    // Brings the time since the second click to 1600 ms, past the full second of the busy check.
    user().run_for(700);
    EXPECT_TRUE(main->Instruments.enabled());
    EXPECT_EQ(machine().card().loaded()->name, "vornal_economy_drum_mono");
}

struct LaterCase {
    const char* what;
    std::string outside;  // what another program wrote
    Strings saved;        // one save per box that changes
};

void PrintTo(const LaterCase& c, std::ostream* os) { *os << c.what; }

class LaterResizeTest : public PatchsetSwitchingTest, public ::testing::WithParamInterface<LaterCase> {};

// At a later resize the window compares its boxes with IW.INI. A box that differs is moved, and
// moving it writes back just as a click does, so the number of saves equals the number of boxes
// that moved.
TEST_P(LaterResizeTest, WritesOncePerChangedBox)
{
    const auto& c = GetParam();
    show_and_settle();
    change_default_outside(c.outside);
    // Counted after the outside change and before the resize, so the difference belongs to the
    // write-backs alone.
    const int initialisations = machine().card().initialisations();

    user().minimise(*main);
    EXPECT_EQ(saved_defaults(), c.saved);
    user().run_for(1500);
    // The card is re-initialised once for each write-back.
    EXPECT_EQ(machine().card().initialisations(), initialisations + static_cast<int>(c.saved.size()));
    // A second resize finds boxes and file in agreement and must save nothing.
    user().restore(*main);
    EXPECT_EQ(saved_defaults(), Strings{});
}

// BothBoxes starts from stereo, with both boxes ticked. Instruments is cleared first while Drums
// is still ticked, which saves vornal_inst_mono; then Drums is cleared and vornal_full_mono is
// saved. OneBox saves the very line that is already there. OnlyTheEdition saves nothing, because
// the economy name stands for the same two ticks.
INSTANTIATE_TEST_SUITE_P(
    OutsideChanges, LaterResizeTest,
    ::testing::Values(
        LaterCase{"Unchanged", "default=vornal_full_stereo", {}},
        // The first box's write-back sees the other box as it still stands.
        LaterCase{"BothBoxes", "default=vornal_full_mono", {"default=vornal_inst_mono", "default=vornal_full_mono"}},
        LaterCase{"OneBox", "default=vornal_drum_mono", {"default=vornal_drum_mono"}},
        LaterCase{"OnlyTheEdition", "default=vornal_economy_full_stereo", {}}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// The names are compared with regard to case, so the panel's own set in capitals counts as a
// foreign one. The box comes at the showing and again at the resize, and IW.INI is left alone.
TEST_F(PatchsetSwitchingTest, AnotherMakersSetIsReportedAtEveryResize)
{
    with_default("default=VORNAL_FULL_STEREO");
    // Starts without showing the window, because the showing itself raises the box and the
    // expectation has to be queued in between.
    start();
    expect_not_enabled_box();
    user().act([&] { main->show(); });
    // Checked between the two steps, so that each step must raise its own box and one cannot make
    // up for the other.
    user().verify();
    expect_not_enabled_box();
    user().minimise(*main);
    user().verify();
    EXPECT_EQ(saved_defaults(), Strings{});
}

TEST_F(PatchsetSwitchingTest, ADamagedIwIniAsksAtEachOfTheSixteenReads)
{
    // The sections are there but no default line is, so the reads fail on the content and not on a
    // missing file.
    builder.iw_ini({"[patch descriptions]", "[vendors]", "[patch editor]", "effects=on"});
    start();
    // The closing 16 is the number of times this box is expected. It is answered with No each
    // time, which lets the program go on; the box about the other patchset follows after these.
    user().expect({"Iw.ini has been damaged beyond recognition!", MsgAnswer::No, support::BoxText::any(),
                   toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Critical, 16});
    expect_not_enabled_box();
    user().act([&] { main->show(); });
    user().verify();
    EXPECT_FALSE(user().program_ended());
}

// `saved` and `left` differ in meaning: the first lists what was written during the click, the
// second is what IW.INI holds afterwards, even if nothing was written.
struct FailedSave {
    const char* what;
    const char* path;
    Strings saved;
    std::string left;
    int instruments;  // `Instruments` after the click: as IW.INI has it
};

void PrintTo(const FailedSave& c, std::ostream* os) { *os << c.what; }

class FailedSaveTest : public PatchsetSwitchingTest, public ::testing::WithParamInterface<FailedSave> {};

// After the alert no part of the re-initialisation may be left behind: the timer stands still, the
// boxes are usable and the pointer is normal. Otherwise the window would stay locked, waiting for
// a batch that was never started.
TEST_P(FailedSaveTest, ShowsTheRedAlertAndSkipsTheRest)
{
    const auto& c = GetParam();
    show_and_settle();
    // Set only after the window has settled, so the first showing runs undisturbed and the alert
    // can come from the click alone.
    machine().files().set_fault(c.path, platform::FaultKind::ReadOnly);
    expect_red_alert();
    user().click(main->Instruments);
    user().verify();
    EXPECT_EQ(saved_defaults(), c.saved);
    EXPECT_EQ(current_default(), c.left);
    EXPECT_EQ(main->Instruments.value(), c.instruments);
    EXPECT_FALSE(main->Timer2.running());
    EXPECT_TRUE(main->Drums.enabled());
    EXPECT_EQ(main->mouse_pointer(), toolkit::MousePointer::Default);
}

// The two writes fail at different points. With IW.INI read-only nothing is saved and the box
// returns to its tick. With the batch read-only the new line is already in the file, so the box
// stays clear to agree with it.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedSaveTest,
    ::testing::Values(FailedSave{"IwIniReadOnly", iw_ini_path, {}, "default=vornal_full_stereo", CheckBox::Checked},
                      // The default line is saved and stays; then the batch cannot be written.
                      FailedSave{"BatchReadOnly", "C:\\IWAVE\\iwinit.bat", {"default=vornal_inst_mono"},
                                 "default=vornal_inst_mono", CheckBox::Unchecked}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// The expected values describe the controls after the failed click, which is the state that
// `start` stands for, not the one the click asked for.
struct HeldCase {
    const char* what;
    std::string start;  // IW.INI's default, which cannot be rewritten
    std::string click;  // "Instruments", "Drums", "Economy", "Extra bank"
    int instruments;
    int drums;
    std::string economy;
    std::string extra_bank;
    bool extra_label_shown;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.what; }

class WriteProtectedTest : public PatchsetSwitchingTest, public ::testing::WithParamInterface<HeldCase> {};

// After the "Red Alert!!" the controls show the set IW.INI still holds, so the next resize finds
// nothing to write back.
TEST_P(WriteProtectedTest, TheControlsGoBackToWhatIwIniHolds)
{
    const auto& c = GetParam();
    with_default(c.start);
    show_and_settle();
    machine().files().set_fault(iw_ini_path, platform::FaultKind::ReadOnly);
    // Kept for the last check of the test: neither the click nor the two resizes after it may
    // change a byte.
    const auto before = *builder.bytes(iw_ini_path);

    expect_red_alert();
    user().click(control(c.click));
    user().verify();
    EXPECT_EQ(main->Instruments.value(), c.instruments);
    EXPECT_EQ(main->Drums.value(), c.drums);
    EXPECT_EQ(main->Economy_Mode.text(), c.economy);
    EXPECT_EQ(panel::is_highlighted(main->Label6), c.economy == "Enabled");
    EXPECT_EQ(main->Extra_Bank.text(), c.extra_bank);
    EXPECT_EQ(panel::is_highlighted(main->Label9), c.extra_bank == "Enabled");
    EXPECT_EQ(main->Label9.visible(), c.extra_label_shown);
    // No timer means that no cycle was started for the set that could not be saved.
    EXPECT_FALSE(main->Timer2.running());

    // Only one alert was queued, for the click. A control left in the wrong position would try to
    // write back during these two resizes and fail once more.
    user().minimise(*main);
    user().restore(*main);
    user().run_for(1500);
    EXPECT_EQ(saved_defaults(), Strings{});
    EXPECT_EQ(*builder.bytes(iw_ini_path), before);
}

// Each row repeats the state its start line gives at a first showing. EconomyOff, for instance,
// begins with vornal_economy_inst_mono and so ends with Instruments clear, Drums ticked, economy
// "Enabled" and Label9 shown, although the click meant to turn economy off.
INSTANTIATE_TEST_SUITE_P(
    Clicks, WriteProtectedTest,
    ::testing::Values(
        HeldCase{"ClearingInstruments", "default=vornal_full_stereo", "Instruments", 1, 1, "Disabled", "Disabled", false},
        HeldCase{"TickingDrums", "default=vornal_full_mono", "Drums", 0, 0, "Disabled", "Disabled", true},
        HeldCase{"EconomyOn", "default=vornal_full_stereo", "Economy", 1, 1, "Disabled", "Disabled", false},
        HeldCase{"EconomyOff", "default=vornal_economy_inst_mono", "Economy", 0, 1, "Enabled", "Disabled", true},
        HeldCase{"ExtraBankOn", "default=vornal_full_mono", "Extra bank", 0, 0, "Disabled", "Disabled", true},
        HeldCase{"ExtraBankOff", "default=vornal_inst_addon", "Extra bank", 0, 1, "Disabled", "Enabled", true}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// The same outside change saves twice when the file can be written. Here the first box's save
// fails, the controls are then set from vornal_full_mono, and both boxes are clear, so a single
// alert covers the whole resize.
TEST_F(PatchsetSwitchingTest, AWriteBackAtAResizeThatFailsShowsTheSetIwIniHolds)
{
    show_and_settle();
    change_default_outside("default=vornal_full_mono");
    machine().files().set_fault(iw_ini_path, platform::FaultKind::ReadOnly);

    // The first box's write-back fails; the second box then needs none.
    expect_red_alert();
    user().minimise(*main);
    user().verify();
    EXPECT_EQ(main->Instruments.value(), CheckBox::Unchecked);
    EXPECT_EQ(main->Drums.value(), CheckBox::Unchecked);
    EXPECT_TRUE(main->Label9.visible());
    EXPECT_EQ(saved_defaults(), Strings{});
    EXPECT_EQ(current_default(), "default=vornal_full_mono");
}

// A failed write must stop the rest of the switch too: the tooltip does not announce the new
// state, and no restart of Windows is begun for a setting that was not stored.
TEST_F(PatchsetSwitchingTest, AFailedEffectsWriteLeavesTheBoxAsIwIniHasIt)
{
    show_and_settle();
    ASSERT_EQ(main->Effects.value(), CheckBox::Unchecked);
    machine().files().set_fault(iw_ini_path, platform::FaultKind::ReadOnly);
    const auto before = *builder.bytes(iw_ini_path);

    expect_red_alert();
    user().click(main->Effects);
    user().verify();
    EXPECT_EQ(main->Effects.value(), CheckBox::Unchecked);
    EXPECT_NE(main->Effects.tooltip(), "Effects DISABLED");
    EXPECT_EQ(machine().system().restart_count(), 0);

    // Nothing is left to write back at the next resize.
    user().minimise(*main);
    user().restore(*main);
    EXPECT_EQ(*builder.bytes(iw_ini_path), before);
}

TEST_F(PatchsetSwitchingTest, AGreyedBoxWritesNothingButStillReinitialises)
{
    show_and_settle();
    // The third state of the box is set from code here. It stands for no patchset name, so there
    // is no line to save, but the change still starts the cycle.
    user().act([&] { main->Drums.set_value(CheckBox::Grayed); });
    EXPECT_EQ(saved_defaults(), Strings{});
    EXPECT_TRUE(main->Timer2.running());
}

// A click changes the flag, the highlight and the stored setting together, and the setting is
// written at once as the text "True" or "False".
TEST_F(PatchsetSwitchingTest, EffectsNoticeLabelTogglesFlagLabelAndSetting)
{
    builder.setting("Vornal Zadeziroz", "Control Panel", "Effects Notice", "True");
    show_and_settle();
    ASSERT_EQ(main->Effects_Notice_Flag.text(), "Enabled");
    user().click(main->Label14);
    EXPECT_EQ(main->Effects_Notice_Flag.text(), "Disabled");
    EXPECT_FALSE(panel::is_highlighted(main->Label14));
    EXPECT_EQ(builder.read_setting("Vornal Zadeziroz", "Control Panel", "Effects Notice"), "False");
    user().click(main->Label14);
    EXPECT_EQ(main->Effects_Notice_Flag.text(), "Enabled");
    EXPECT_TRUE(panel::is_highlighted(main->Label14));
    EXPECT_EQ(builder.read_setting("Vornal Zadeziroz", "Control Panel", "Effects Notice"), "True");
}

struct EffectsCase {
    const char* what;
    std::optional<std::string> notice;
    std::optional<MsgAnswer> answer;  // the restart question's answer, when it is asked
    bool restarts;
    // What the setting must hold afterwards; an empty optional means that it must still be absent,
    // not merely empty.
    std::optional<std::string> notice_after;
};

void PrintTo(const EffectsCase& c, std::ostream* os) { *os << c.what; }

class EffectsTest : public PatchsetSwitchingTest, public ::testing::WithParamInterface<EffectsCase> {};

// The effects line is rewritten in all cases, whatever becomes of the restart. The notice setting
// decides only whether the user is asked and whether Windows is restarted.
TEST_P(EffectsTest, RewritesTheLineAndHandlesTheRestart)
{
    const auto& c = GetParam();
    if (c.notice)
        builder.setting("Vornal Zadeziroz", "Control Panel", "Effects Notice", *c.notice);
    show_and_settle();
    ASSERT_EQ(main->Effects.value(), CheckBox::Unchecked);

    // The question is queued only for cases that name an answer; in the others none is expected.
    if (c.answer)
        user().expect({"Restart Windows session and notify you next time?", *c.answer,
                       support::BoxText::exactly(restart_question), toolkit::MsgButtons::YesNoCancel,
                       toolkit::MsgIcon::Exclamation});
    user().click(main->Effects);
    user().verify();
    // The line ends on both sides are part of the search, so an indented line or one with a
    // trailing blank would not pass as the rewritten one.
    EXPECT_NE(builder.bytes(iw_ini_path)->find("\r\neffects=off\r\n"), std::string::npos);
    EXPECT_EQ(main->Effects.tooltip(), "Effects DISABLED");
    EXPECT_EQ(machine().system().restart_count(), c.restarts ? 1 : 0);
    if (c.restarts) {
        EXPECT_EQ(machine().system().restart_flags().front(), 2u);
    }
    EXPECT_EQ(builder.read_setting("Vornal Zadeziroz", "Control Panel", "Effects Notice"), c.notice_after);
    // The flag and the label keep their state until the next start.
    EXPECT_EQ(main->Effects_Notice_Flag.text(), c.notice == "True" ? "Enabled" : "Disabled");
    // No re-initialisation for the effects.
    EXPECT_FALSE(main->Timer2.running());
}

// "True" asks, and the answer decides: Yes restarts, No stores "False", Cancel changes nothing
// more. "False" restarts without asking. An absent setting or a text such as "true" does neither,
// because the value is compared exactly and left as it is.
INSTANTIATE_TEST_SUITE_P(
    Notices, EffectsTest,
    ::testing::Values(EffectsCase{"Absent", std::nullopt, std::nullopt, false, std::nullopt},
                      EffectsCase{"TrueYes", "True", MsgAnswer::Yes, true, "True"},
                      EffectsCase{"TrueNo", "True", MsgAnswer::No, false, "False"},
                      EffectsCase{"TrueCancel", "True", MsgAnswer::Cancel, false, "True"},
                      EffectsCase{"False", "False", std::nullopt, true, "False"},
                      EffectsCase{"OtherText", "true", std::nullopt, false, "true"}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// The counterpart of the switch above: the box starts ticked because of "effects=off", and
// clearing it writes "effects=on".
TEST_F(PatchsetSwitchingTest, ClearingEffectsWritesEffectsOn)
{
    with_default("default=vornal_full_stereo", "effects=off");
    show_and_settle();
    ASSERT_EQ(main->Effects.value(), CheckBox::Checked);
    user().click(main->Effects);
    EXPECT_NE(builder.bytes(iw_ini_path)->find("\r\neffects=on\r\n"), std::string::npos);
    EXPECT_EQ(main->Effects.tooltip(), "Effects ENABLED");
}

struct LaterEffectsCase {
    const char* what;
    std::string outside;  // the effects line another program wrote
    int effects;          // the box after the next resize
    // The box's own write-back counts as a save, so the value is 1 only where the box moved.
    std::size_t saves;
};

void PrintTo(const LaterEffectsCase& c, std::ostream* os) { *os << c.what; }

class LaterEffectsTest : public PatchsetSwitchingTest, public ::testing::WithParamInterface<LaterEffectsCase> {};

// The box follows only a line that is exactly "effects=on" or "effects=off".
TEST_P(LaterEffectsTest, OnlyAnExactLineMovesTheBox)
{
    const auto& c = GetParam();
    with_default("default=vornal_full_stereo", "effects=off");
    show_and_settle();
    ASSERT_EQ(main->Effects.value(), CheckBox::Checked);
    machine().files().write_lines(iw_ini_path, iw_ini_lines("default=vornal_full_stereo", c.outside));
    // Drops the saves so far, so that the count after the resize holds only what the window wrote.
    saved_defaults();

    user().minimise(*main);
    EXPECT_EQ(main->Effects.value(), c.effects);
    EXPECT_EQ(saved_defaults().size(), c.saves);
    // The effects line is the last one of this IW.INI. While the box keeps its tick, the line must
    // stand just as the other program wrote it, with its blanks or capitals; once the box has
    // moved, it is the window's own "effects=on".
    EXPECT_EQ(builder.lines(iw_ini_path).back(), c.effects == CheckBox::Checked ? c.outside : "effects=on");
}

// In the Exact case the box is cleared and writes the same line back, which makes the one save.
// The other three differ from it by a blank or by case only, and the window treats them as no
// news.
INSTANTIATE_TEST_SUITE_P(
    Lines, LaterEffectsTest,
    ::testing::Values(LaterEffectsCase{"Exact", "effects=on", CheckBox::Unchecked, 1},
                      LaterEffectsCase{"Indented", "  effects=on", CheckBox::Checked, 0},
                      LaterEffectsCase{"TrailingBlank", "effects=on ", CheckBox::Checked, 0},
                      LaterEffectsCase{"Capitals", "effects=ON", CheckBox::Checked, 0}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

TEST_F(PatchsetSwitchingTest, ARefusedRestartIsReportedAndTheProgramGoesOn)
{
    // With "False" the restart is attempted without a question, so the refusal is the first box to
    // appear.
    builder.setting("Vornal Zadeziroz", "Control Panel", "Effects Notice", "False");
    // The code given here is the one that must turn up in the text of the box.
    builder.description().system().restart_refused = 1314;
    show_and_settle();
    user().expect({"System shutdown unsuccesful", MsgAnswer::Ok,
                   support::BoxText::exactly("Error code 1314 encountered.  System shutdown was not properly "
                                             "executed.  This application will continue."),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    user().click(main->Effects);
    user().verify();
    EXPECT_FALSE(user().program_ended());
    // The refusal does not undo the switch: the effects line was written before the restart was
    // tried, and it stays.
    EXPECT_NE(builder.bytes(iw_ini_path)->find("effects=off"), std::string::npos);
}

// The two occasions raise different boxes. At the showing the title has one exclamation mark and
// the text speaks of reading; at the click it is the alert for a failed write. In between the
// showing still completes, as the guard text "Checked" proves.
TEST_F(PatchsetSwitchingTest, AnIwIniWithoutEffectsLineIsReportedAtTheResizeAndAtTheSwitch)
{
    builder.iw_ini({"[vendors]", "default=vornal_full_stereo", "[patch editor]"});
    start();
    user().expect({"Red Alert!", MsgAnswer::Ok, support::BoxText::containing("could not be read from C:\\IWAVE\\IW.INI"),
                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
    user().act([&] { main->show(); });
    user().verify();
    EXPECT_EQ(main->Check_For_Patchchange.text(), "Checked");

    expect_red_alert();
    user().click(main->Effects);
    user().verify();
    EXPECT_EQ(saved_defaults(), Strings{});
}

// The demo machine with the soundbank entered into IW.INI and used in place on its CD-ROM.
class DemoMachineTest : public ::testing::Test {
protected:
    DemoMachineTest()
    {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's directory.
        root = std::filesystem::path(::testing::TempDir()) / ("panel-demo-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, so the layout starts from
        // nothing.
        std::filesystem::remove_all(root);
        platform::lay_out_demo_base(root, tools::demo_parts());
    }
    ~DemoMachineTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

// Starts with the driver's own set active, enters the soundbank into IW.INI while the window is
// open, and then switches with a real click. The window must notice the new entries without being
// started again.
TEST_F(DemoMachineTest, ThePanelShowsSwitchesAndLoadsTheActiveSet)
{
    apps::Host host(apps::KvxProgram::title, root, toolkit::ClockKind::Virtual);
    auto& app = host.app();
    auto* machine = &host.machine();
    auto& context = host.context();
    {
        // The window and the user live in an inner block, so both are destroyed before the host
        // whose context and application they use.
        panel::Main main(context);
        support::ScriptedUser user(app);

        // The driver's own set is active: the panel says so.
        user.expect_box("Vornal Zadeziroz not enabled!", MsgAnswer::Ok);
        user.act([&] { main.show(); });
        user.run_for(1500);
        user.verify();
        EXPECT_EQ(main.StatusBar1.panel_text(1), "Found 4194304 bytes of DRAM");

        // Collects the lines by the place where they go in: one description and one file list for
        // each patchset, then the vendor sections in their own order, all pointing to the bank
        // directory on the CD-ROM.
        common::IwIniInserts inserts;
        for (const auto& set : common::patchsets()) {
            inserts.after_descriptions.push_back(common::description_line(set));
            inserts.after_vendors.push_back(common::file_list_line(set));
        }
        for (const auto* set : common::patchsets_in_vendor_order())
            for (auto& line : common::vendor_section_lines(*set, tools::DemoCdrom::bank_directory))
                inserts.before_patch_editor.push_back(line);
        // An assertion that ends the test, since without these entries the click below would have
        // no set to load.
        ASSERT_TRUE(common::full_copy_pass(machine->files(), iw_ini_path, inserts).ok());

        // Both boxes are clear under the driver's set, so this ticks Instruments alone, and that
        // combination is vornal_drum_mono.
        user.click(main.Instruments);
        EXPECT_EQ(main.mouse_pointer(), toolkit::MousePointer::Hourglass);
        user.run_for(1500);
        EXPECT_EQ(main.mouse_pointer(), toolkit::MousePointer::Default);
        EXPECT_TRUE(main.Instruments.enabled());
        const auto iw_ini = machine->files().read_lines(iw_ini_path);
        EXPECT_NE(std::find(iw_ini.begin(), iw_ini.end(), "default=vornal_drum_mono"), iw_ini.end());
        // The former default must be replaced and not just followed by a second default line.
        EXPECT_EQ(std::find(iw_ini.begin(), iw_ini.end(), "default=arkwell_gm"), iw_ini.end());
        ASSERT_TRUE(machine->card().loaded());
        EXPECT_EQ(machine->card().loaded()->name, "vornal_drum_mono");
        // The paths begin with D:, so the card was loaded straight from the CD-ROM, with no copy
        // of the bank on the hard disk. The order of the files counts in this comparison.
        EXPECT_EQ(machine->card().loaded()->fff_files,
                  (Strings{"D:\\ZADEZIR\\vorn_im.fff", "D:\\ZADEZIR\\vorn_is.fff", "D:\\ZADEZIR\\vorn_dm.fff"}));

        // The next resize finds the set it wrote: no box, nothing written.
        user.minimise(main);
        user.restore(main);
        // The ticks now agree with vornal_drum_mono, so the two resizes had nothing to correct and
        // the click's choice stands.
        EXPECT_EQ(main.Instruments.value(), CheckBox::Checked);
        EXPECT_EQ(main.Drums.value(), CheckBox::Unchecked);
    }
}

} // namespace
