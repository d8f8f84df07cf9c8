#include "panel/Help.h"

#include "common/PathHelpers.h"
#include "common/SettingsKeys.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <string>

namespace panel {

namespace {

constexpr const char* notepad_failed_title = "Red Alert!";

// The default height suits a single line; longer notes pass their own, which must end above the
// next label. Label5, for example, ends at 1980 + 435 = 2415, clear of Label6 at 2460.
void text_line(toolkit::Label& label, std::string text, int top, int height = 255)
{
    label.set_caption(std::move(text));
    label.move(240, top, 8175, height);
    label.set_alignment(toolkit::Alignment::Center);
    label.set_word_wrap(true);
    label.set_back_style(toolkit::BackStyle::Transparent);
}

void title_line(toolkit::Label& label, std::string text, int top)
{
    // The shared layout comes first, then the larger bold font; 495 is the height that makes room
    // for it.
    text_line(label, std::move(text), top, 495);
    label.set_font_size(18);
    label.set_font_bold(true);
}

} // namespace

Help::Help(common::Context& context_) : toolkit::Form(context_.app, "Help"), context(context_)
{
    design();
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    end_design();
}

void Help::design()
{
    set_caption("");
    set_border_style(toolkit::FormBorder::FixedDialog);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_show_in_taskbar(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    set_width(8775);
    set_height(6810);

    title_line(Label1, "Vornal Zadeziroz", 120);
    text_line(Label2, "Copyright (C) 1998-1999 Kelvane Sound Design.  All rights reserved.", 660);
    title_line(Label3, "Vornal Control Panel", 1020);
    text_line(Label4, "Copyright (C) 1998-1999 Kelvane Sound Design.  All rights reserved.", 1560);
    text_line(Label5, "Play.exe, the DOS MIDI player of the card's drivers, is copyright its makers and used with "
                      "their permission.",
              1980, 435);
    text_line(Label6, "LOGMIDI.EXE, the MIDI file lister, is copyright its maker and used with his permission.",
              2460, 435);
    text_line(Label7, "The .DAT and .FFF files of Vornal Zadeziroz may not be ripped into separate waveforms or "
                      "patches.  The soundbank is yours to use from its CD-ROM for your own personal use.",
              2940, 615);

    Frame1.set_caption("Contact");
    Frame1.move(240, 3660, 8175, 1875);
    struct Line {
        toolkit::Label& label;
        const char* text;
        int top;
    };
    for (const Line& line :
         {Line{Label8, "Updated information: the Kelvane Sound Design home page, www.kelvane.example.", 300},
          Line{Label9, "Technical assistance: support@kelvane.example or bank@kelvane.example.", 840},
          Line{Label10, "More about the soundbank: README.TXT on the Vornal Zadeziroz CD-ROM.", 1380}}) {
        // Once the label sits in the frame, its position counts from the frame's corner. The last
        // line ends at 1380 + 375 = 1755, within the frame's height of 1875.
        line.label.set_container(&Frame1);
        line.label.set_caption(line.text);
        line.label.move(120, line.top, 7935, 375);
        line.label.set_word_wrap(true);
    }

    Command2.set_caption("View Readme.Txt");
    Command2.move(240, 5760, 2055, 495);
    Command1.set_caption("Go back!");
    // The right edge, 6360 + 2055 = 8415, lines up with that of the labels and the frame, 240 +
    // 8175.
    Command1.move(6360, 5760, 2055, 495);
}

void Help::Command1_Click() { hide(); }

void Help::Command2_Click()
{
    auto& machine = context.machine;
    const std::string directory = common::settings::get(machine, common::settings::directory);
    // The setting is expected without a trailing backslash: "C:\BANK" gives "C:\BANK\README.TXT".
    const std::string readme = directory + "\\README.TXT";
    const std::string command = common::WindowsDirectory(machine) + "\\Notepad " + readme;
    // The Help window stays open whether Notepad comes up or not.
    if (!toolkit::skip_on_error([&] { machine.programs().start(command, platform::WindowStyle::MaximizedFocus); }))
        context.app.msg_box("Notepad could not be started to show " + readme + ".", toolkit::MsgButtons::Ok,
                            toolkit::MsgIcon::Exclamation, notepad_failed_title);
}

} // namespace panel
