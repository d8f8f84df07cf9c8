/*
 * Lays out picture buttons with a label under each and turns clicks into calls to hooks that the
 * owner sets. Handlers look a hook up at the moment of the click, so hooks may be set or replaced
 * after construction. Command1 may change a caption before it opens its window, Command2 hides two
 * windows before it ends the program, and Command6 shows a box of its own.
 */
#include "compiler/Menu.h"

#include "common/SettingsKeys.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

namespace compiler {

namespace {

constexpr const char* about_text =
    "Bankwright is made by Kelvane Sound Design, written by Arne Kelvane.  It enhances InterWave patchsets by "
    "converting .PAT files into .DAT files with gIPC, and then making a new, customised .FFF file from them.  "
    "It grew out of hex-editing .FFF files by hand for Vornal Zadeziroz, so the .FFF files it makes are slightly "
    "optimised and may not be fully compatible with the wave editor aWave.  It was made as a tool for the owners "
    "of Vornal Zadeziroz.";

constexpr int button_size = 855;
constexpr int column_width = 1455;
constexpr int label_height = 255;

// Calling an empty `std::function` throws `std::bad_function_call`, so an unset hook is skipped.
void call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

} // namespace

Menu::Menu(common::Context& context) : toolkit::Form(context.app, "Menu"), context_(context)
{
    design();
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { call(show_ini); };
    Command4.on_click = [this] { call(show_ini_help); };
    Command5.on_click = [this] { call(show_compile_help); };
    Command6.on_click = [this] { Command6_Click(); };
    Command7.on_click = [this] { call(show_installer); };
    Command8.on_click = [this] { call(show_installer_help); };
    end_design();
}

void Menu::design()
{
    set_caption("");
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_border_style(toolkit::FormBorder::FixedDialog);
    set_show_in_taskbar(false);
    set_start_position(toolkit::StartPosition::Manual);
    set_left(0);
    set_top(0);
    // Four columns give 4 * 1455 + 150 = 5970, and two rows give 2 * 1110 + 360 = 2580. Another
    // column or row in the table needs these factors changed too.
    set_width(4 * column_width + 150);
    set_height(2 * (button_size + label_height) + 360);

    struct Place {
        toolkit::PictureButton& button;
        toolkit::Label& label;
        const char* caption;
        const char* picture;
        int column;
        int row;
    };
    const Place places[] = {
        {Command3, Label3, ".INI Compiler", "bankwright.menu.ini", 0, 0},
        {Command4, Label4, "Help!", "bankwright.menu.help", 0, 1},
        {Command1, Label1, "Bankwright", "bankwright.menu.compile", 1, 0},
        {Command5, Label5, "Help!", "bankwright.menu.help", 1, 1},
        {Command7, Label7, "Patchset Install", "bankwright.menu.install", 2, 0},
        {Command8, Label8, "Help!", "bankwright.menu.help", 2, 1},
        {Command2, Label2, "Exit", "bankwright.menu.exit", 3, 0},
        {Command6, Label6, "About", "bankwright.menu.about", 3, 1},
    };
    for (const Place& place : places) {
        // For column 1, row 1: left is 60 + 1455 = 1515 and top is 60 + 1170 = 1230. The button is
        // centred at 1515 + 300 = 1815, and its label starts right below it at 1230 + 855 = 2085.
        const int left = 60 + place.column * column_width;
        const int top = 60 + place.row * (button_size + label_height + 60);
        place.button.move(left + (column_width - button_size) / 2, top, button_size, button_size);
        place.button.set_picture({place.picture});
        place.label.set_caption(place.caption);
        place.label.set_alignment(toolkit::Alignment::Center);
        place.label.move(left, top + button_size, column_width, label_height);
    }
}

void Menu::Command1_Click()
{
    // The caption changes only when a gIPC directory is already stored. This hook takes an
    // argument and cannot go through `call`, so it is tested for emptiness here.
    if (!common::settings::get(context_.machine, common::settings::gipc_directory).empty() && set_compile_frame_caption)
        set_compile_frame_caption(ini_caption);
    call(show_compile_window);
}

void Menu::Command2_Click()
{
    // Each hide is wrapped by itself, so a failure in one keeps neither the other nor the end of
    // the program from being reached.
    toolkit::resume_next([&] { call(hide_compile_window); });
    toolkit::resume_next([&] { call(hide_ini); });
    context_.app.end_program();
}

void Menu::Command6_Click()
{
    context_.app.msg_box(about_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::None, about_title);
}

} // namespace compiler
