/*
 * Builds a small fixed window from the two device names it is given, and neither looks up nor
 * opens a device.
 */
#include "tools/HwmdcablWindow.h"

namespace tools {

HwmdcablWindow::HwmdcablWindow(toolkit::Application& app, const std::string& input_name, const std::string& output_part)
    : Form(app, "HubisMidiCable"), input_label(*this, "InputLabel"), output_label(*this, "OutputLabel")
{
    // Other programs find the window by this title, so the " * " between the names must stay
    // exactly as it is.
    set_caption(input_name + " * " + output_part);
    set_border_style(toolkit::FormBorder::FixedToolWindow);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::WindowsDefault);
    move(0, 0, 4200, 1200);
    input_label.move(120, 120, 3900, 255);
    input_label.set_caption("MIDI in:  " + input_name);
    output_label.move(120, 480, 3900, 255);
    output_label.set_caption("MIDI out:  " + output_part);
    end_design();
}

} // namespace tools
