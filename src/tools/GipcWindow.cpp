/*
 * Builds a fixed-size form around one locked text box, white on black, and appends text to it line
 * by line; the title changes once, when the program has ended.
 */
#include "tools/GipcWindow.h"

#include "toolkit/Colors.h"

#include <string>

namespace tools {

GipcWindow::GipcWindow(toolkit::Application& app) : toolkit::Form(app, "Gipc"), screen(*this, "Screen")
{
    set_caption(title);
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::WindowsDefault);
    move(0, 0, 9000, 4200);

    screen.move(0, 0, 8880, 3780);
    screen.set_multiline(true);
    screen.set_locked(true);
    screen.set_font({.name = "Courier New", .size_pt = 9});
    screen.set_fore_color(toolkit::colors::white);
    screen.set_back_color(toolkit::colors::black);
    end_design();
}

void GipcWindow::add_line(std::string_view line)
{
    std::string text = screen.text();
    // A break goes in only when there is text already, so "a" and then "b" give "a\r\nb".
    if (!text.empty())
        text += "\r\n";
    text += line;
    screen.set_text(std::move(text));
}

void GipcWindow::program_ended() { set_caption(finished_title); }

} // namespace tools
