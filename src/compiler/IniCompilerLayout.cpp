// The .INI compiler's design: geometry, captions and the design values of its hidden fields.

#include "compiler/IniCompiler.h"

#include <string>

namespace compiler {

namespace {

void label(toolkit::Label& label, std::string caption, int left, int top, int width)
{
    label.set_caption(std::move(caption));
    label.move(left, top, width, 255);
}

// A bordered box that shows a value; its caption is replaced by the event handlers.
void value_box(toolkit::Label& label, std::string caption, int left, int top, int width)
{
    label.set_caption(std::move(caption));
    label.move(left, top, width, 285);
    label.set_border_style(toolkit::BorderStyle::FixedSingle);
    label.set_back_color(toolkit::colors::window_background);
}

// Starts disabled at 0; File1_Click enables the sliders once a file is picked. The range set here
// also limits show_on, which leaves the slider where it is for a value outside it.
void slider(toolkit::HScrollBar& slider, int max, int large_step, int left, int top)
{
    slider.set_min(0);
    slider.set_max(max);
    slider.set_small_change(1);
    slider.set_large_change(large_step);
    slider.set_value(0);
    slider.move(left, top, 2415, 255);
    slider.set_enabled(false);
}

void button(toolkit::CommandButton& button, std::string caption, int left, int top, int width)
{
    button.set_caption(std::move(caption));
    button.move(left, top, width, 375);
}

} // namespace

// The constructor calls this before wire_events, so the values set here reach none of the window's
// own handlers.
void Ini::design()
{
    set_caption(".INI file compiler");
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    set_width(9390);
    set_height(6240);

    Frame1.set_caption("Patches avaliable for use");
    Frame1.move(120, 120, 3015, 5535);
    // The casts give the list one element type, since the three controls are of different classes.
    for (toolkit::Control* control : {static_cast<toolkit::Control*>(&Drive1), static_cast<toolkit::Control*>(&Dir1),
                                      static_cast<toolkit::Control*>(&File1)})
        control->set_container(&Frame1);
    Drive1.move(120, 300, 2775, 315);
    Dir1.move(120, 720, 2775, 2295);
    File1.move(120, 3120, 2775, 2295);
    File1.set_pattern("*.pat;*.Pat;*.PAT");

    design_lists();
    design_sliders();
    design_buttons();

    // These two fields hold state for the handlers, not for the user: they are hidden and also lie
    // at 9600, beyond the form's width of 9390.
    for (toolkit::TextBox* field : {&Picked_Patch_Name, &Current_Kind}) {
        field->move(9600, field == &Current_Kind ? 120 : 480, 1215, 285);
        field->set_visible(false);
    }
    Picked_Patch_Name.set_text("");
    // Must be the same text as the kind current_list compares with; until a list is clicked or an
    // entry added, the sliders and the trash act on the instruments.
    Current_Kind.set_text("inst");
}

void Ini::design_lists()
{
    label(Label1, "Instruments", 3255, 120, 1935);
    List1.move(3255, 375, 1935, 2790);
    label(Label2, "Drums", 5310, 120, 1935);
    List2.move(5310, 375, 1935, 2790);

    value_box(Label3, "", 3255, 3285, 2415);
    value_box(Label4, "0", 5790, 3285, 1455);
    label(Label11, ".INI filename -->", 3255, 5310, 1455);
    Text2.move(4770, 5280, 2475, 315);
    // A bare name, as write_configuration refuses one that is empty or holds a backslash, slash or
    // colon.
    Text2.set_text("temp.ini");
}

void Ini::design_sliders()
{
    label(Label5, "Bank number", 3255, 3690, 2415);
    slider(HScroll1, 1024, 10, 3255, 3930);
    value_box(Label7, "0", 5790, 3915, 735);
    label(Label6, "Patch number", 3255, 4230, 2415);
    // This slider changes the selected entry but is not read when one is added. Added drums count
    // up from 27, so with 101 in the list the next gets 128, which the slider cannot show.
    slider(HScroll2, 127, 1, 3255, 4470);
    value_box(Label8, "0", 5790, 4455, 735);
    label(Label9, "Exclusion group", 3255, 4770, 2415);
    // 0 stands for no group: the writer then leaves out the "#exclude:" line.
    slider(HScroll3, 40, 2, 3255, 5010);
    value_box(Label10, "0", 5790, 4995, 735);
}

void Ini::design_buttons()
{
    button(Command3, "Add instrument", 7440, 375, 1815);
    Command3.set_enabled(false);
    button(Command4, "Add drum", 7440, 855, 1815);
    Command4.set_enabled(false);
    Command7.set_picture({"bankwright.ini.trash"});
    Command7.set_tooltip("Remove the selected patch from its list");
    Command7.move(7440, 1335, 915, 615);
    button(Command5, "Clear i. list", 7440, 2070, 1815);
    button(Command6, "Clear d. list", 7440, 2550, 1815);
    button(Command2, "Compile", 7440, 4590, 1815);
    button(Command1, "<-- Back", 7440, 5070, 1815);
}

} // namespace compiler
