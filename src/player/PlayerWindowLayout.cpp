// The player window's design: geometry, captions, tooltips, fonts and the media bar's buttons.

#include "player/PlayerWindow.h"

namespace player {

namespace {

// Gives a button its caption, place and tooltip at the one height of 375 shared by the buttons
// laid out through it. Without a tooltip argument the tooltip is set to empty text, as for
// Command6.
void button(toolkit::CommandButton& button, std::string caption, int left, int top, int width,
            std::string tooltip = {})
{
    button.set_caption(std::move(caption));
    button.move(left, top, width, 375);
    button.set_tooltip(std::move(tooltip));
}

} // namespace

// Runs in the constructor before the events are wired, so nothing set here can reach a handler of
// this window.
void PlayerWindow::design()
{
    set_caption("Vornal Control Panel - Midi player");
    set_border_style(toolkit::FormBorder::FixedToolWindow);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::Manual);
    move(1230, 480, 6975, 5730);

    Background_Panel.move(0, 0, 6975, 5430);
    // A button serves as the backdrop; disabled and out of the tab order, it can be neither
    // pressed nor reached with the Tab key.
    Background_Panel.set_enabled(false);
    Background_Panel.set_tab_stop(false);

    Drive1.move(120, 120, 2535, 315);
    Dir1.move(120, 480, 2535, 1590);
    File1.move(120, 2130, 2535, 1560);
    File1.set_pattern("*.mid;*.MID;*.Mid");
    File1.set_font_name("Arial");
    File1.set_font_size(8.25);
    Play_List.move(2760, 120, 3000, 3570);
    Play_List.set_font_name("Courier New");
    Play_List.set_font_size(8.25);

    MediaBar.set_device_type("Sequencer");
    MediaBar.set_orientation(toolkit::Orientation::Vertical);
    MediaBar.move(5880, 120, 855, 3570);
    // Step, record and eject have no handlers.
    for (auto unused : {toolkit::MediaButton::Step, toolkit::MediaButton::Record, toolkit::MediaButton::Eject})
        MediaBar.set_button_visible(unused, false);

    button(Command1, "Add all .MID to playlist", 120, 3780, 2535, "Press to add all MIDI-files to playlist");
    button(Command3, "Remove all .MID from playlist", 2760, 3780, 3000, "Press to remove all MIDI-files from playlist");
    ProgressBar1.move(120, 4230, 6615, 225);
    ProgressBar1.set_tooltip("Estimated Patch download time / .MID length");
    // Three widths of 2115 with gaps of 135 span 120 to 6735, the same edges as the progress bar:
    // 120 + 6615 = 6735.
    button(Command4, "Hide player", 120, 4530, 2115, "Hides (doesn't stop) Midi player");
    button(Command5, "Minimize", 2370, 4530, 2115, "Minimize KVX");
    button(Command6, "Quit", 4620, 4530, 2115);

    StatusBar1.move(0, 5175, 6975, 255);
    StatusBar1.set_simple_text("Status");
    // The order matters: panel 1 receives the memory text when the browser opens, panel 2 the song
    // estimate.
    StatusBar1.add_panel("Found XXXXXXXX bytes of DRAM.", 3480);
    StatusBar1.add_panel("XXXXXXXX bytes needed for .MID", 3480);
}

} // namespace player
