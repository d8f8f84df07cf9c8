/*
 * Re-initialises the card and probes its memory by starting a batch in the driver directory and
 * reading its log back from one-shot timers. A re-initialisation goes from IwInit_Card to
 * Timer2_Timer, which either arms Timer3_Timer for the clean-up or asks whether to start the cycle
 * again. A probe goes from Probe_Gus_RAM to Timer6_Timer. `Reset_Requested` carries the reason for
 * a re-initialisation from the click to the busy check, which picks its question by it. The timer
 * handlers run their steps under an error policy, so one failed step does not keep the window from
 * getting its pointer and boxes back.
 */
#include "panel/CardServices.h"

#include "common/Flags.h"
#include "common/IwinitBatch.h"
#include "common/PathHelpers.h"
#include "common/SettingsKeys.h"
#include "panel/Main.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"
#include "toolkit/Letters.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace panel {

namespace {

constexpr const char* reinitialise_title = "Re-Initialize your card?";
constexpr const char* busy_after_reset =
    "Card is busy.  Stop all midi- and wavestreams, and try again.  Reinitialize now?";
// Asked when the cycle did not come from "Reset card": the patchset is already in iw.ini by then,
// so giving up leaves the file ahead of the card.
constexpr const char* busy_after_change =
    "Card is busy.  Stop all midi- and wavestreams, and try again.  The current patchset will not be activated in "
    "Windows environment until you re-initialize your Gravis Ultrasound Plug & Play, although your iw.ini has "
    "been updated for the current patchset.  Reinitialize now?";

constexpr const char* locked_title = "Iw.Ini has been locked.";
constexpr const char* locked_text =
    "A Dos Prompt / word processor has hooked on to Iw.Ini.  Vornal Control Panel will not run until that session "
    "is closed.";

constexpr const char* failure_title = "Red Alert!";

std::string reset_failed_text(const std::string& driver_directory)
{
    return "Your card could not be re-initialized.  Your Gus PnP directory \"" + driver_directory
        + "\" could not be found, or its iwinit.bat is in use by another program.  Resolve and try again.  Press "
          "Ok to return to Vornal Control Panel.";
}

std::string probe_failed_text(const std::string& driver_directory)
{
    return "Your Gus PnP directory \"" + driver_directory
        + "\" could not be found, so the memory of your card could not be checked.  Check the IWDIR setting of "
          "your Gus PnP drivers.  Press Ok to return to Vornal Control Panel.";
}

// A one-shot timer armed anew: the count starts again even when it was still running.
void arm(toolkit::Timer& timer)
{
    timer.set_enabled(false);
    timer.set_enabled(true);
}

bool contains(const std::string& line, std::string_view text) { return line.find(text) != std::string::npos; }

// A disabled picture check box shows the face it had.
void keep_face_while_disabled(toolkit::CheckBox& box)
{
    box.set_disabled_picture(box.value() == toolkit::CheckBox::Checked ? box.down_picture() : box.picture());
}

// The end of a re-initialisation that is given up: the batch and the log stay where they are.
void give_up(Main& main)
{
    // Takes back what IwInit_Card did to the window. Each step is tried on its own, so a pointer
    // that cannot be restored still leaves both boxes usable.
    toolkit::resume_next([&] { main.set_mouse_pointer(toolkit::MousePointer::Default); });
    toolkit::resume_next([&] { main.Instruments.set_enabled(true); });
    toolkit::resume_next([&] { main.Drums.set_enabled(true); });
}

// Asks whether to try again; Yes starts a new cycle, No gives up.
void ask_to_retry(Main& main, const char* question, bool from_reset)
{
    auto answer = main.context.app.msg_box(question, toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Question,
                                           reinitialise_title);
    if (answer != toolkit::MsgAnswer::Yes) {
        give_up(main);
        return;
    }
    // Timer2_Timer has cleared the flag before asking, so a repeated reset has to set it again;
    // otherwise the next busy check would show the patchset text.
    if (from_reset)
        main.Reset_Requested.set_text(std::string(common::flag::enabled));
    // A retry that cannot start would leave both boxes disabled for good.
    if (!toolkit::skip_on_error([&] { IwInit_Card(main); }))
        give_up(main);
}

} // namespace

void IwInit_Card(Main& main)
{
    auto& machine = main.context.machine;
    const auto driver_directory = common::InterwaveDirectory(machine);
    // Comes first because the batch is written to and started from this directory; when it cannot
    // be made current, nothing has been written yet.
    common::make_driver_directory_current(machine, driver_directory);
    common::write_iwinit_batch(machine, driver_directory, common::IwinitRun::Reinitialise);
    common::start_iwinit_batch(machine, driver_directory);
    // The window changes only after the batch has started, so a failure above leaves the pointer
    // and the boxes as they were. On a retry they are still changed from the round before, which
    // is why ask_to_retry gives up on a failure.
    main.set_mouse_pointer(toolkit::MousePointer::Hourglass);
    // The faces are set before the boxes are disabled, so a checked box does not appear unchecked
    // while the card restarts.
    keep_face_while_disabled(main.Instruments);
    keep_face_while_disabled(main.Drums);
    main.Instruments.set_enabled(false);
    main.Drums.set_enabled(false);
    arm(main.Timer2);
}

void Timer2_Timer(Main& main)
{
    // Turned off before anything else, so one start gives one busy check; a retry arms it again.
    toolkit::resume_next([&] { main.Timer2.set_enabled(false); });

    // Stays empty when the log is missing, unreadable or empty. That counts as not busy, so the
    // cycle goes on to the clean-up instead of asking.
    std::string line;
    toolkit::resume_next([&] {
        auto lines = common::read_iwinit_log(main.context.machine, common::InterwaveDirectory(main.context.machine), 2);
        if (!lines.empty())
            line = lines.back();
    });
    const bool busy = contains(line, common::card_busy_text);

    if (main.Reset_Requested.text() == common::flag::enabled) {
        // Used up here, before any question, so a later re-initialisation after a patchset change
        // is not taken for a reset.
        toolkit::resume_next([&] { main.Reset_Requested.set_text(std::string(common::flag::disabled)); });
        if (busy)
            ask_to_retry(main, busy_after_reset, true);
        else
            toolkit::resume_next([&] { arm(main.Timer3); });
    } else {
        if (busy)
            ask_to_retry(main, busy_after_change, false);
        else
            toolkit::resume_next([&] { arm(main.Timer3); });
    }
}

void Timer3_Timer(Main& main)
{
    auto& machine = main.context.machine;
    toolkit::resume_next([&] { main.Timer3.set_enabled(false); });
    // A file that is already gone or still in use only skips its own step; the pointer and the
    // boxes below come back either way.
    toolkit::resume_next([&] { machine.files().kill(common::iwinit_batch_path(common::InterwaveDirectory(machine))); });
    toolkit::resume_next([&] { machine.files().kill(common::iwinit_log_path(common::InterwaveDirectory(machine))); });
    toolkit::resume_next([&] { main.set_mouse_pointer(toolkit::MousePointer::Default); });
    toolkit::resume_next([&] { main.Drums.set_enabled(true); });
    toolkit::resume_next([&] { main.Instruments.set_enabled(true); });
}

void Label10_Click(Main& main)
{
    // Set before the start, because Timer2_Timer reads it a tick later to choose the question.
    main.Reset_Requested.set_text(std::string(common::flag::enabled));
    try {
        IwInit_Card(main);
    } catch (const std::exception&) {
        // Nothing runs, so the next busy check must not take it for a reset.
        toolkit::resume_next([&] { main.Reset_Requested.set_text(std::string(common::flag::disabled)); });
        // The batch steps fail before the hourglass is shown and the boxes are disabled, so only
        // the flag had to be taken back.
        main.context.app.msg_box(reset_failed_text(common::InterwaveDirectory(main.context.machine)),
                                 toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, failure_title);
    }
}

void Probe_Gus_RAM(Main& main)
{
    auto& machine = main.context.machine;
    const auto driver_directory = common::InterwaveDirectory(machine);
    // Two separate tries, because the outcomes differ: without the directory the window goes on,
    // while a batch that cannot be written or started ends the program.
    try {
        common::make_driver_directory_current(machine, driver_directory);
    } catch (const std::exception&) {
        // The memory stays unknown, so the next resize probes again.
        main.context.app.msg_box(probe_failed_text(driver_directory), toolkit::MsgButtons::Ok,
                                 toolkit::MsgIcon::Critical, failure_title);
        return;
    }
    try {
        common::write_iwinit_batch(machine, driver_directory, common::IwinitRun::ProbeMemory);
        common::start_iwinit_batch(machine, driver_directory);
        arm(main.Timer6);
    } catch (const std::exception&) {
        main.context.app.msg_box(locked_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, locked_title);
        main.context.app.end_program();
    }
}

void Timer6_Timer(Main& main)
{
    auto& machine = main.context.machine;
    // Whatever fails in here, the exception thrown for an unusable log included, leads to the
    // fallback below.
    const bool found = toolkit::skip_on_error([&] {
        main.Timer6.set_enabled(false);
        // Marks the probe as under way; the memory text replaces the mark on success, and the last
        // step of the fallback takes it back.
        main.GusRAM_Installed.set_text(std::string(common::flag::checked));
        auto lines = common::read_iwinit_log(machine, common::InterwaveDirectory(machine), 3);
        // The memory text is the third line. A shorter log, an empty third line and a busy card
        // are all treated as no answer.
        if (lines.size() < 3 || lines[2].empty() || contains(lines[2], common::card_busy_short))
            throw std::runtime_error("no memory text");
        // The last letter (a full stop) goes, and at most 49 remain.
        const auto& line = lines[2];
        // A line of 12 letters keeps 11, one of 80 keeps min(80, 50) - 1 = 49. The empty line was
        // refused above, so the subtraction cannot go below zero.
        const std::size_t kept = std::min<std::size_t>(toolkit::letters::count(line), 50) - 1;
        const std::string memory(toolkit::letters::first(line, kept));
        main.GusRAM_Installed.set_text(memory);
        main.StatusBar1.set_panel_text(1, memory);
        // Kept for later runs too: when a probe gets no answer, the fallback shows this value.
        common::settings::save(machine, common::settings::ram_installed, memory);
    });
    if (found)
        return;
    toolkit::resume_next([&] {
        // The two dots tell a remembered value from a fresh one: a saved "512K" appears as
        // "512K..".
        main.StatusBar1.set_panel_text(1, common::settings::get(machine, common::settings::ram_installed) + "..");
    });
    // Without this the field would keep the mark set at the start, although no memory text was
    // read.
    toolkit::resume_next([&] { main.GusRAM_Installed.set_text(std::string(common::flag::unchecked)); });
}

} // namespace panel
