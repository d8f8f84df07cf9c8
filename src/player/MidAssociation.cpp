#include "player/MidAssociation.h"

#include "common/Flags.h"
#include "common/PathHelpers.h"
#include "panel/Main.h"
#include "panel/PatchsetSwitching.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"
#include "toolkit/ErrorPolicy.h"

#include <string>
#include <vector>

namespace player {

namespace {

constexpr const char* open_command_key = "HKEY_CLASSES_ROOT\\midfile\\shell\\open\\command";
// Timer4_Timer spells this file "\\Player.reg"; Windows ignores the difference in case.
constexpr const char* export_name = "\\player.reg";
constexpr const char* batch_player = "midiplay.bat";
constexpr const char* control_panel_title = "Vornal Control Panel";

// The open command's line of the export: header, blank line, key, then the default value.
constexpr std::size_t command_line_number = 4;

void import_registry_file(panel::Main& main, const char* file, const char* tooltip, bool notice_visible)
{
    auto& machine = main.context.machine;
    // `file` brings its own leading backslash, as it is joined straight onto the Windows
    // directory.
    const std::string command = "regedit " + common::WindowsDirectory(machine) + file;
    // The import is not checked: Regedit reports its own failures, and the box stays as the user set it.
    toolkit::skip_on_error([&] {
        // If Regedit cannot be started, the exception also skips the Esc, which would otherwise go
        // to whatever window has the focus.
        machine.programs().start(command, platform::WindowStyle::Hidden);
        // Regedit's confirmation comes up at once; Esc dismisses it.
        machine.windows().send_keys("{ESC}");
    });
    main.MidiPlayer.set_tooltip(tooltip);
    main.Label14.set_visible(notice_visible);
}

} // namespace

void wire_mid_association(panel::Main& main)
{
    // The lambdas hold `main` by reference and are stored in its own members.
    main.current_player = [&main] { CurrentPlayer(main); };
    main.Timer4.on_timer = [&main] { Timer4_Timer(main); };
    main.Timer5.on_timer = [&main] { Timer5_Timer(main); };
    main.MidiPlayer.on_click = [&main] { MidiPlayer_Click(main); };
}

void CurrentPlayer(panel::Main& main)
{
    auto& machine = main.context.machine;
    const std::string windows = common::WindowsDirectory(machine);
    const std::string command =
        windows + "\\Regedit.exe /E " + windows + export_name + " " + std::string(open_command_key);
    // Armed whether or not Regedit started: a tick that finds no export changes nothing, and the next
    // resize asks again.
    toolkit::skip_on_error([&] { machine.programs().start(command, platform::WindowStyle::MaximizedFocus); });
    main.Timer4.set_enabled(true);
}

void Timer4_Timer(panel::Main& main)
{
    // Switched off before the early return below, so an unusable export is tried once and not on
    // each tick.
    main.Timer4.set_enabled(false);
    auto& machine = main.context.machine;
    std::vector<std::string> lines;
    if (!toolkit::skip_on_error(
            [&] { lines = machine.files().read_lines(common::WindowsDirectory(machine) + "\\Player.reg"); }) ||
        lines.size() < command_line_number)
        return;

    // Case matters: only the lower-case name of the batch counts.
    if (lines[command_line_number - 1].find(batch_player) != std::string::npos) {
        // Label14 is visible exactly when the box is clear; the two imports in MidiPlayer_Click
        // keep the same pairing.
        main.MidiPlayer.set_value(toolkit::CheckBox::Checked);
        main.Label14.set_visible(false);
    } else {
        main.MidiPlayer.set_value(toolkit::CheckBox::Unchecked);
        main.Label14.set_visible(true);
    }
    // Set after the box, so a click event raised by set_value on the first read would still find
    // the flag unchecked and import nothing.
    main.Player.set_text(std::string(common::flag::checked));
    main.Timer5.set_enabled(true);
}

void Timer5_Timer(panel::Main& main)
{
    // Two separate steps: a failure to stop the timer does not keep the export from being deleted.
    toolkit::resume_next([&] { main.Timer5.set_enabled(false); });
    auto& machine = main.context.machine;
    toolkit::resume_next([&] { machine.files().kill(common::WindowsDirectory(machine) + export_name); });
}

void MidiPlayer_Click(panel::Main& main)
{
    if (main.Player.text() == common::flag::unchecked)
        return;
    panel::Anti_Checkbox_Frame(main);
    // The value is the one after the click: a box just cleared imports the Media Player file, one
    // just ticked the batch player's.
    if (main.MidiPlayer.value() == toolkit::CheckBox::Unchecked)
        import_registry_file(main, "\\MIDMEDIA.REG", "Media Player", true);
    else
        import_registry_file(main, "\\MIDIPLAY.REG", "Play.Exe", false);
    // Regedit took the focus; it goes back to the control panel.
    toolkit::skip_on_error([&] { main.context.machine.windows().activate(control_panel_title); });
}

} // namespace player
