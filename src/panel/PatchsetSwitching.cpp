/*
 * Turns clicks on the patch-set and effects controls into new "default=" and "effects=" lines in
 * IW.INI, and sets those controls from the same lines. The window's controls hold the state: check
 * boxes, and texts that serve as on/off flags. After a click, Change_Patchset runs a rule table
 * against the controls, rewrites the line and initialises the card, while Change_Effect rewrites
 * its line and deals with the Windows restart. Check_Patchset goes the other way, from file to
 * controls. A guard text must be set before a click writes to IW.INI, and after a failed
 * write-back the controls return to what the file holds, if it could be read.
 */
#include "panel/PatchsetSwitching.h"

#include "common/Flags.h"
#include "common/IwIniReaders.h"
#include "common/PatchsetCatalogue.h"
#include "common/PathHelpers.h"
#include "common/ReplaceIwIniLine.h"
#include "common/SettingsKeys.h"
#include "panel/CardServices.h"
#include "panel/Main.h"
#include "platform/Machine.h"
#include "platform/System.h"
#include "platform/WindowList.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <array>
#include <optional>
#include <string>

namespace panel {

namespace {

using common::BoxState;
using common::PatchsetId;
using common::Toggle;
using common::Variant;

constexpr const char* red_alert_title = "Red Alert!!";

// The wording does not depend on what was thrown: whatever exception ends a write-back gets this
// text, with only the file name filled in.
std::string red_alert_text(const std::string& iw_ini)
{
    return "Bad news.  Your Iw.Ini could not be found, although your Gus PnP directory was in fact found.  The "
           "file was supposed to be named "
        + iw_ini
        + ".  In this case, the file might be damaged, deleted or simply in use by another program like Microsoft "
          "Word.  Resolve and try again.  Press Ok to return to Vornal Control Panel.";
}

constexpr const char* not_enabled_title = "Vornal Zadeziroz not enabled!";
constexpr const char* not_enabled_text =
    "A patchset other than Vornal Zadeziroz is currently enabled.  To enable Vornal Zadeziroz default settings, "
    "please press Reset Card button once.";

constexpr const char* effects_unreadable_title = "Red Alert!";
std::string effects_unreadable_text(const std::string& iw_ini)
{
    return "The effects setting could not be read from " + iw_ini
        + ".  The file might be damaged, have no effects= line or be in use by another program.  The Effects box "
          "has been left as it was.  Press Ok to return to Vornal Control Panel.";
}

constexpr const char* restart_title = "Restart Windows session and notify you next time?";
constexpr const char* restart_question =
    "The effects (reverb and chorus and variations) setting was changed.  This setting will not be enabled until "
    "you restart your Windows session.  Press Cancel to return to Vornal Control Panel with settings enabled for "
    "dos Play.Exe, press Yes to restart Windows Session or press No to disable this notice permanently.  If you "
    "press Yes you will loose all unsaved work.";
constexpr const char* shutdown_failed_title = "System shutdown unsuccesful";

// The Windows EWX_REBOOT flag, which asks for a restart rather than a log-off or a plain shutdown.
constexpr unsigned ewx_reboot = 0x0002;

// One of the write-back's tests: a state of the two boxes under one edition, and what it does.
enum class Action { WritePlain, WriteAddon, ShowExtraBank, HideExtraBank };
// A rule is an exact match on all three states. The extra bank is no field here, because only
// WriteAddon depends on it and rule_matches tests it there.
struct Rule {
    Toggle economy;
    BoxState instruments;
    BoxState drums;
    Action action;
};

// In the table's rows the first letter is the instruments box and the second the drums box. No row
// with ticked instruments writes an addon name; those rows hide the extra bank label instead.
constexpr BoxState C = BoxState::Clear;
constexpr BoxState T = BoxState::Ticked;

// The twenty tests, in their order. A mono state with the extra bank on writes twice, the addon
// name last; the label's place between the writes differs between the editions.
constexpr std::array<Rule, 20> write_back_rules{{
    {Toggle::Disabled, C, C, Action::WritePlain},
    {Toggle::Disabled, C, C, Action::WriteAddon},
    {Toggle::Disabled, C, C, Action::ShowExtraBank},
    {Toggle::Disabled, T, T, Action::WritePlain},
    {Toggle::Disabled, T, T, Action::HideExtraBank},
    {Toggle::Disabled, C, T, Action::WritePlain},
    {Toggle::Disabled, C, T, Action::WriteAddon},
    {Toggle::Disabled, C, T, Action::ShowExtraBank},
    {Toggle::Disabled, T, C, Action::WritePlain},
    {Toggle::Disabled, T, C, Action::HideExtraBank},
    {Toggle::Enabled, C, C, Action::WritePlain},
    {Toggle::Enabled, C, C, Action::ShowExtraBank},
    {Toggle::Enabled, C, C, Action::WriteAddon},
    {Toggle::Enabled, T, T, Action::WritePlain},
    {Toggle::Enabled, T, T, Action::HideExtraBank},
    {Toggle::Enabled, C, T, Action::WritePlain},
    {Toggle::Enabled, C, T, Action::ShowExtraBank},
    {Toggle::Enabled, C, T, Action::WriteAddon},
    {Toggle::Enabled, T, C, Action::WritePlain},
    {Toggle::Enabled, T, C, Action::HideExtraBank},
}};

// The order in which the synchronisation looks for the twelve names.
constexpr std::array<PatchsetId, 12> synchronisation_order{
    PatchsetId::FullMono,        PatchsetId::FullAddon,         PatchsetId::FullStereo,
    PatchsetId::InstAddon,       PatchsetId::InstMono,          PatchsetId::DrumMono,
    PatchsetId::EconomyFullMono, PatchsetId::EconomyFullAddon,  PatchsetId::EconomyFullStereo,
    PatchsetId::EconomyInstMono, PatchsetId::EconomyInstAddon,  PatchsetId::EconomyDrumMono,
};

// A greyed box is neither clear nor ticked.
std::optional<BoxState> box_state(const toolkit::CheckBox& box)
{
    switch (box.value()) {
    case toolkit::CheckBox::Unchecked:
        return BoxState::Clear;
    case toolkit::CheckBox::Checked:
        return BoxState::Ticked;
    default:
        // An empty optional is unequal to both states, so while either box is greyed no rule
        // matches and no "default=" line is written.
        return std::nullopt;
    }
}

int box_value(BoxState state)
{
    return state == BoxState::Ticked ? toolkit::CheckBox::Checked : toolkit::CheckBox::Unchecked;
}

// Tests one rule against the controls as they stand now. With economy disabled, instruments clear,
// drums ticked and the extra bank enabled, three rules match in turn: the plain write, the addon
// write and the showing of the label. With the extra bank disabled the addon write drops out and
// the plain name stays.
bool rule_matches(Main& main, const Rule& rule)
{
    const auto& economy = main.Economy_Mode.text();
    // The text must equal one of the two flags; with any other text no rule matches.
    if (economy != (rule.economy == Toggle::Enabled ? common::flag::enabled : common::flag::disabled))
        return false;
    if (box_state(main.Instruments) != rule.instruments || box_state(main.Drums) != rule.drums)
        return false;
    if (rule.action == Action::WriteAddon && main.Extra_Bank.text() != common::flag::enabled)
        return false;
    return true;
}

// Whether a write-back has read a "default=" line from IW.INI, so that IW.INI can be read again
// after a failure without another damaged-file box.
enum class DefaultRead { No, Yes };

void write_default(Main& main, const common::Patchset& set, DefaultRead& read)
{
    // Read afresh for each write, because an earlier rule in the same pass may have just replaced
    // the line. The addon write has to replace the plain line written before it, not the one found
    // at the start.
    const std::string current = common::CurrentPatchset(main.context);
    // An empty result counts as not read. The flag is never set back to No, so one good read is
    // enough for the whole pass.
    if (!current.empty())
        read = DefaultRead::Yes;
    common::Replace_IwIni_Line(main.context, main.Editor, current, common::default_line(set.name));
}

void apply_rule(Main& main, const Rule& rule, DefaultRead& read)
{
    switch (rule.action) {
    case Action::WritePlain:
    case Action::WriteAddon: {
        const auto variant = rule.action == Action::WriteAddon ? Variant::Addon : Variant::Plain;
        // A combination without a row in the catalogue gives null and is passed over without a
        // write.
        if (const auto* set = common::patchset_row(rule.instruments, rule.drums, rule.economy, variant))
            write_default(main, *set, read);
        break;
    }
    case Action::ShowExtraBank:
        main.Label9.set_visible(true);
        break;
    case Action::HideExtraBank:
        main.Label9.set_visible(false);
        break;
    }
}

// Setting a box raises its click at once when the value changes, with the other controls as they
// stand, so the order of these steps is the order of any write-backs they raise.
void show_patchset(Main& main, const common::Patchset& set)
{
    // With the guard set, a change here runs a whole write-back while the drums box and the
    // economy and extra bank texts still have their former values. Without the guard,
    // Change_Patchset returns at once and only the controls change.
    main.Instruments.set_value(box_value(set.instruments));
    main.Drums.set_value(box_value(set.drums));
    if (set.is_economy()) {
        highlight(main.Label6);
        main.Economy_Mode.set_text(std::string(common::flag::enabled));
    }
    if (set.is_addon()) {
        main.Extra_Bank.set_text(std::string(common::flag::enabled));
        highlight(main.Label9);
    }
    // The same condition as the table's show and hide actions: the extra bank is offered only
    // while the instruments box is clear.
    main.Label9.set_visible(set.instruments == BoxState::Clear);
}

// Change_Effect calls this after its write, so a new "effects=" line is already in IW.INI when the
// session ends. A refused restart is reported with its error code and the program goes on.
void restart_windows(Main& main)
{
    auto result = main.context.machine.system().exit_windows(ewx_reboot);
    if (result.ok)
        return;
    main.context.app.msg_box("Error code " + std::to_string(result.error)
                                 + " encountered.  System shutdown was not properly executed.  This application will "
                                   "continue.",
                             toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, shutdown_failed_title);
}

// Both write-backs ask this before they touch IW.INI. Check_Patchset does not, so the controls can
// be filled from the file before writing is allowed.
bool guard_set(Main& main) { return main.Check_For_Patchchange.text() == common::flag::checked; }

// After a write-back that failed, the patch-set controls go back to the set IW.INI still holds,
// without raising another write-back. A default that is none of the twelve sets leaves them as they
// are, as the synchronisation does.
void show_held_patchset(Main& main)
{
    const auto* set = common::patchset_for_default_line(common::CurrentPatchset(main.context));
    if (!set)
        return;
    // This runs in Change_Patchset's own failure handler. A callback here would enter
    // Change_Patchset again and try the write that has just failed.
    main.Instruments.set_value(box_value(set->instruments), toolkit::AllowCallback::No);
    main.Drums.set_value(box_value(set->drums), toolkit::AllowCallback::No);
    if (set->is_economy())
        highlight(main.Label6);
    else
        make_plain(main.Label6);
    main.Economy_Mode.set_text(std::string(set->is_economy() ? common::flag::enabled : common::flag::disabled));
    // Under stereo instruments the extra bank is not part of the set and keeps its state.
    if (set->is_addon() || set->instruments == BoxState::Clear) {
        if (set->is_addon())
            highlight(main.Label9);
        else
            make_plain(main.Label9);
        main.Extra_Bank.set_text(std::string(set->is_addon() ? common::flag::enabled : common::flag::disabled));
    }
    main.Label9.set_visible(set->instruments == BoxState::Clear);
}

// The same for `Effects`: only an exact "effects=on" or "effects=off" line moves it.
void show_held_effect(Main& main)
{
    // Called while another failure is being handled, so an error in this second read is dropped
    // instead of leaving Change_Effect; the box then stays as it is.
    toolkit::skip_on_error([&] {
        const std::string line = common::CurrentEffect(main.context);
        if (line == "effects=on")
            main.Effects.set_value(toolkit::CheckBox::Unchecked, toolkit::AllowCallback::No);
        else if (line == "effects=off")
            main.Effects.set_value(toolkit::CheckBox::Checked, toolkit::AllowCallback::No);
    });
}

void show_red_alert(Main& main)
{
    main.context.app.msg_box(red_alert_text(common::InterwaveIniFile(main.context.machine)), toolkit::MsgButtons::Ok,
                             toolkit::MsgIcon::Critical, red_alert_title);
}

} // namespace

void Change_Patchset(Main& main)
{
    if (!guard_set(main))
        return;
    // Declared outside the try block so that the handler can still see how far the pass came.
    DefaultRead read = DefaultRead::No;
    try {
        for (const auto& rule : write_back_rules)
            if (rule_matches(main, rule))
                apply_rule(main, rule, read);
        // Runs once, after the whole table, so the card is initialised for the final name even
        // when both a plain and an addon name were written. An exception from a write skips it.
        IwInit_Card(main);
    } catch (const std::exception&) {
        show_red_alert(main);
        // An IW.INI that could not be read has had its box already; the controls then stay.
        if (read == DefaultRead::Yes)
            show_held_patchset(main);
    }
}

void Check_Patchset(Main& main)
{
    bool found = false;
    for (auto id : synchronisation_order) {
        const auto& set = common::patchset(id);
        // The line is read again for each name and the loop goes on after a match. A write-back
        // raised by show_patchset is therefore seen by the later comparisons, which makes the
        // order of the names matter.
        if (common::CurrentPatchset(main.context) == common::default_line(set.name)) {
            show_patchset(main, set);
            found = true;
        }
    }
    // An older name only keeps the "not enabled" box away; it moves no control.
    bool older_name = false;
    for (auto name : common::legacy_patchset_names())
        if (common::CurrentPatchset(main.context) == common::default_line(name))
            older_name = true;

    // The box is inverted: ticked means effects off. A line that is neither of these two exact
    // texts leaves it alone without a message, and an exception from the first read skips the
    // second.
    try {
        if (common::CurrentEffect(main.context) == "effects=on")
            main.Effects.set_value(toolkit::CheckBox::Unchecked);
        if (common::CurrentEffect(main.context) == "effects=off")
            main.Effects.set_value(toolkit::CheckBox::Checked);
    } catch (const std::exception&) {
        main.context.app.msg_box(effects_unreadable_text(common::InterwaveIniFile(main.context.machine)),
                                 toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, effects_unreadable_title);
    }

    if (!found && !older_name)
        main.context.app.msg_box(not_enabled_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information,
                                 not_enabled_title);
}

void Change_Effect(Main& main)
{
    // Taken once at the start, so an answer of No, which saves the opposite text below, first
    // counts at the next change.
    const auto notice = common::settings::get(main.context.machine, common::settings::effects_notice);
    if (!guard_set(main))
        return;
    // Whether IW.INI's "effects=" line could be read, so that it can be shown again after a failure.
    bool effect_read = false;
    // The flag is set between the read and the replacement: a failed read leaves it false and the
    // handler does not read again, while a failed replacement lets the handler show the line still
    // held.
    const auto write_effect = [&](const char* replacement) {
        const std::string current = common::CurrentEffect(main.context);
        effect_read = true;
        common::Replace_IwIni_Line(main.context, main.Editor, current, replacement);
    };
    try {
        // The tooltip follows the write, so a failed write leaves the former tooltip. A greyed box
        // passes both tests without writing.
        if (main.Effects.value() == toolkit::CheckBox::Unchecked) {
            write_effect("effects=on");
            main.Effects.set_tooltip("Effects ENABLED");
        }
        if (main.Effects.value() == toolkit::CheckBox::Checked) {
            write_effect("effects=off");
            main.Effects.set_tooltip("Effects DISABLED");
        }
        if (notice == common::flag::true_text) {
            // Cancel needs no branch: the new line stays in IW.INI, no restart follows and the
            // question comes again at the next change.
            auto answer = main.context.app.msg_box(restart_question, toolkit::MsgButtons::YesNoCancel,
                                                   toolkit::MsgIcon::Exclamation, restart_title);
            if (answer == toolkit::MsgAnswer::Yes)
                restart_windows(main);
            else if (answer == toolkit::MsgAnswer::No)
                common::settings::save(main.context.machine, common::settings::effects_notice, common::flag::false_text);
        } else if (notice == common::flag::false_text) {
            // With the notice off the restart follows without a question. A stored text that is
            // neither of the two leads to no question and no restart.
            restart_windows(main);
        }
    } catch (const std::exception&) {
        show_red_alert(main);
        if (effect_read)
            show_held_effect(main);
    }
}

void Anti_Checkbox_Frame(Main& main)
{
    // Only the focus frame is at stake: a window that cannot take the focus now keeps it as it is.
    toolkit::skip_on_error([&] {
        // The order matters: Tab moves on from whatever has the focus. If taking the focus fails,
        // the key is not sent.
        main.set_focus();
        main.context.machine.windows().send_keys("{TAB}");
    });
}

void Instruments_Click(Main& main)
{
    // Done before the write-back, which may open a message box, and done even when the guard then
    // stops the write.
    Anti_Checkbox_Frame(main);
    Change_Patchset(main);
}

void Drums_Click(Main& main)
{
    Anti_Checkbox_Frame(main);
    Change_Patchset(main);
}

void Effects_Click(Main& main)
{
    Anti_Checkbox_Frame(main);
    Change_Effect(main);
}

void Label6_Click(Main& main)
{
    // Any text but the disabled flag counts as on, so the first click on an unset text switches
    // economy off. The text must change before Change_Patchset, whose rules read it.
    if (main.Economy_Mode.text() != common::flag::disabled) {
        make_plain(main.Label6);
        main.Economy_Mode.set_text(std::string(common::flag::disabled));
    } else {
        highlight(main.Label6);
        main.Economy_Mode.set_text(std::string(common::flag::enabled));
    }
    Change_Patchset(main);
}

void Label9_Click(Main& main)
{
    // The reverse default of the economy label: any text but the enabled flag counts as off, so
    // such a click switches the extra bank on.
    if (main.Extra_Bank.text() != common::flag::enabled) {
        highlight(main.Label9);
        main.Extra_Bank.set_text(std::string(common::flag::enabled));
    } else {
        make_plain(main.Label9);
        main.Extra_Bank.set_text(std::string(common::flag::disabled));
    }
    Change_Patchset(main);
}

// Needs no guard and writes nothing to IW.INI. Change_Effect goes by the saved setting, not by the
// flag text, so both must change together.
void Label14_Click(Main& main)
{
    auto& machine = main.context.machine;
    if (main.Effects_Notice_Flag.text() != common::flag::disabled) {
        make_plain(main.Label14);
        common::settings::save(machine, common::settings::effects_notice, common::flag::false_text);
        main.Effects_Notice_Flag.set_text(std::string(common::flag::disabled));
    } else {
        common::settings::save(machine, common::settings::effects_notice, common::flag::true_text);
        highlight(main.Label14);
        main.Effects_Notice_Flag.set_text(std::string(common::flag::enabled));
    }
}

} // namespace panel
