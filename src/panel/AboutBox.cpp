/*
 * Lays out the makers' page and hands control back to the control panel when its button is
 * pressed. The constructor runs design(), attaches the click handler and then calls end_design().
 * Command1_Click is where `main` is enabled again, so any new way of closing the box has to do the
 * same. `context` and `main` are references and must outlive the box.
 */
#include "panel/AboutBox.h"

#include "panel/Main.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <string>

namespace panel {

namespace {

// The width of 1815 matches the pictures above the captions, and the top of 4380 leaves 45 below
// their lower edge, 2880 + 1455 = 4335.
void caption_under(toolkit::Label& label, std::string text, int left, int top)
{
    label.set_caption(std::move(text));
    label.move(left, top, 1815, 495);
    label.set_alignment(toolkit::Alignment::Center);
    label.set_word_wrap(true);
    label.set_back_style(toolkit::BackStyle::Transparent);
}

} // namespace

AboutBox::AboutBox(common::Context& context_, Main& main_)
    : toolkit::Form(context_.app, "AboutBox"), context(context_), main(main_)
{
    design();
    Command1.on_click = [this] { Command1_Click(); };
    end_design();
}

void AboutBox::design()
{
    set_caption("");
    set_border_style(toolkit::FormBorder::FixedDialog);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_show_in_taskbar(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    set_width(7530);
    set_height(5805);

    Image1.set_picture({"about.banner"});
    Image1.set_stretch(true);
    Image1.move(0, 0, 7440, 2760);

    Label1.set_caption(
        "We are two musicians who bought the Gus PnP for its sound and wanted it to sound better still.  Vornal "
        "Zadeziroz is what came of a year of sampling, looping and tuning: a soundbank that lets the card play "
        "every General MIDI song the way its makers meant it to.");
    Label1.move(2040, 2880, 3450, 1935);
    Label1.set_word_wrap(true);
    Label1.set_back_style(toolkit::BackStyle::Transparent);

    Image2.set_picture({"about.maker.1"});
    Image2.move(120, 2880, 1815, 1455);
    caption_under(Label2, "Aren Kelvane\nsamples and patches", 120, 4380);
    Image3.set_picture({"about.maker.2"});
    Image3.move(5595, 2880, 1815, 1455);
    caption_under(Label3, "Tove Kelvane\ncontrol panel", 5595, 4380);

    Label4.set_caption(std::string(context.app.title()) + "  Version 1.03");
    Label4.move(2040, 4920, 3450, 255);
    Label4.set_alignment(toolkit::Alignment::Center);
    Label4.set_back_style(toolkit::BackStyle::Transparent);

    Command1.set_caption("");
    Command1.set_picture({"about.ok"});
    Command1.move(3285, 5220, 960, 375);
}

void AboutBox::Command1_Click()
{
    hide();
    // The panel is enabled before it is asked to take the focus, since a disabled window cannot
    // have it.
    main.set_enabled(true);
    // The control panel may be out of sight (player mode); it is enabled all the same.
    toolkit::skip_on_error([&] { main.set_focus(); });
    // Reached even when the focus call fails, because that failure is swallowed above.
    main.refresh();
}

} // namespace panel
