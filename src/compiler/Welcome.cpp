#include "compiler/Welcome.h"

#include "toolkit/Application.h"

namespace compiler {

namespace {

constexpr const char* greeting =
    "This simple program will compile selected .PAT files into .DAT and .FFF files by using gIPC.  Afterwards, it "
    "will modify the .FFF file for any layers, effects settings or copyrights.  Enjoy!";
constexpr const char* credits = "Bankwright by Kelvane Sound Design - for the owners of Vornal Zadeziroz";

toolkit::Font large_sans()
{
    toolkit::Font font;
    font.name = "Arial";
    font.size_pt = 24;
    font.bold = true;
    return font;
}

} // namespace

Welcome::Welcome(common::Context& context, toolkit::Form& menu)
    : toolkit::Form(context.app, "Welcome"), context_(context), menu_(menu)
{
    design();
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    end_design();
}

void Welcome::design()
{
    set_caption("");
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_start_position(toolkit::StartPosition::CenterScreen);
    set_width(6150);
    set_height(3750);

    Image1.move(120, 120, 1455, 1455);
    Image1.set_picture({"bankwright.welcome"});
    Image1.set_stretch(true);

    // The large W and the rest of the word sit side by side, so they read as one word.
    Label1.set_font(large_sans());
    Label1.set_caption("W");
    Label1.move(1800, 180, 495, 615);
    Label2.set_font(large_sans());
    Label2.set_caption("elcome!");
    Label2.move(2295, 180, 2400, 615);

    Label3.set_caption(greeting);
    Label3.set_word_wrap(true);
    Label3.move(1800, 900, 4095, 1215);
    Label4.set_caption(credits);
    Label4.set_word_wrap(true);
    Label4.move(1800, 2160, 4095, 435);

    Command1.set_caption("Quit now");
    Command1.set_cancel(true);
    Command1.move(1800, 2760, 1455, 495);
    Command2.set_caption("Continue");
    Command2.set_default(true);
    Command2.move(4440, 2760, 1455, 495);
    // The window opens with the focus on "Continue", so Enter goes on to the menu; "Quit now" comes next
    // in the tab order.
    Command2.set_tab_index(0);
}

void Welcome::Command1_Click() { context_.app.end_program(); }

void Welcome::Command2_Click()
{
    // This window is only hidden, so the object and its click handlers stay in place while the
    // menu is up.
    hide();
    menu_.show();
}

} // namespace compiler
