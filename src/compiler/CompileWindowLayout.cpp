// The compile window's design: geometry, captions and the design values of its hidden fields.

#include "compiler/CompileWindow.h"

#include <string>

namespace compiler {

namespace {

// Places a one-line label in a frame. Left and top count from the frame, not the window: Label1
// stands at 120 inside Frame3, which itself starts at 6270.
void captioned(toolkit::Label& label, std::string text, toolkit::Control& frame, int left, int top, int width)
{
    label.set_container(&frame);
    label.set_caption(std::move(text));
    label.move(left, top, width, 255);
}

// Sets only the text and look of a value field; its place comes from a separate call to inside.
void bordered(toolkit::Label& label, std::string text)
{
    label.set_caption(std::move(text));
    label.set_border_style(toolkit::BorderStyle::FixedSingle);
    label.set_back_color(toolkit::colors::window_background);
}

void inside(toolkit::Control& control, toolkit::Control& frame, int left, int top, int width, int height)
{
    control.set_container(&frame);
    control.move(left, top, width, height);
}

} // namespace

// Runs once from the constructor, before any handler is connected. The right-hand frames and
// Command1 both end at 9135, so a change to one width or position needs the other to follow.
void Main::design()
{
    set_caption("Bankwright");
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    set_width(9390);
    set_height(6120);

    design_browser();
    design_patchset();
    design_patch_settings();
    design_patchset_settings();

    Command2.set_caption("Compile");
    Command2.move(6270, 4680, 1365, 495);
    Command1.set_caption("<-- Back");
    Command1.move(7770, 4680, 1365, 495);

    // Hidden fields, right of the visible area.
    for (toolkit::TextBox* field : {&Patch_Dir, &Gipc_Dir}) {
        field->set_text("");
        // The form is 9390 wide, so 9600 lies beyond its edge. The tops of 120 and 480 keep the
        // two fields, each 285 high, from overlapping.
        field->move(9600, field == &Patch_Dir ? 120 : 480, 1215, 285);
        field->set_visible(false);
    }
}

void Main::design_browser()
{
    // The starting caption asks for gipc.exe; show_from_menu replaces it once that program's
    // directory is stored.
    Frame1.set_caption(std::string(gipc_caption));
    Frame1.move(120, 120, 3015, 5055);
    // The three lists are stacked with gaps of 105: Drive1 ends at 615, Dir1 runs from 720 to
    // 2775, and File1 from 2880 to 4935, which leaves 120 above the frame's lower edge.
    inside(Drive1, Frame1, 120, 300, 2775, 315);
    inside(Dir1, Frame1, 120, 720, 2775, 2055);
    inside(File1, Frame1, 120, 2880, 2775, 2055);
    // One list serves both searches, so the pattern holds configurations as well as the program,
    // in several letter cases.
    File1.set_pattern("*.ini;*.Ini;*.INI;GIPC.EXE;Gipc.exe;gIPC.EXE;gipc.exe");

    Label6.set_caption("Status -->");
    Label6.move(120, 5325, 915, 255);
    Label7.set_caption("Awaiting file selection .  .   .");
    Label7.move(1080, 5325, 5055, 255);

    Shape1.move(6270, 5325, 1005, 255);
    Shape1.set_visible(false);
    // Shares its left, top and height with Shape1, so that it grows to the right inside the
    // outline. The two must be moved together.
    Shape2.move(6270, 5325, 100, 255);
    Shape2.set_back_style(toolkit::BackStyle::Opaque);
    Shape2.set_back_color(toolkit::colors::highlight);
    Shape2.set_visible(false);
}

void Main::design_patchset()
{
    Frame2.set_caption("Patchset");
    Frame2.move(3255, 120, 2895, 3495);
    inside(List1, Frame2, 120, 300, 2655, 2535);
    List1.set_visible(false);
    inside(Command4, Frame2, 120, 2955, 2655, 420);
    Command4.set_caption("Write .DAT/.FFF");
    Command4.set_visible(false);
    // Enabled once gipc.exe has been located: without it there is nothing to start.
    Command4.set_enabled(false);
}

void Main::design_patch_settings()
{
    Frame3.set_caption("Patch Settings");
    Frame3.move(6270, 120, 2865, 3495);
    captioned(Label1, "Reverb", Frame3, 120, 270, 2625);
    inside(HScroll1, Frame3, 120, 510, 2625, 255);
    captioned(Label2, "Chorus", Frame3, 120, 840, 2625);
    inside(HScroll2, Frame3, 120, 1080, 2625, 255);
    captioned(Label3, "Attenuate", Frame3, 120, 1410, 2625);
    inside(HScroll3, Frame3, 120, 1650, 2625, 255);
    // Narrower than the other captions because this label takes clicks, so the empty space beside
    // the word does not.
    captioned(Label9, "Pan", Frame3, 120, 1980, 615);
    Label9.set_tooltip("Click to centre the pan");
    inside(HScroll4, Frame3, 120, 2220, 2625, 255);
    inside(Label11, Frame3, 120, 2580, 2625, 285);
    bordered(Label11, "");
    inside(Command3, Frame3, 120, 2955, 2625, 420);
    Command3.set_caption("Edit layer(s) -->");
    // The bars go in the order reverb, chorus, attenuate, pan, the same as where settings is
    // constructed. Both lists must keep that order.
    bankedit::PatchSettings::design({HScroll1, HScroll2, HScroll3, HScroll4});
}

void Main::design_patchset_settings()
{
    Frame4.set_caption("Patchset Settings");
    Frame4.move(3255, 3720, 2895, 1455);
    Frame4.set_enabled(false);
    captioned(Label8, "Filename", Frame4, 120, 330, 1095);
    inside(Text1, Frame4, 1260, 300, 1515, 315);
    // Four letters, within the limit of eight that Text1_Change enforces later.
    Text1.set_text("Temp");
    // The caption is split over two labels, 240 apart, which together stand beside the taller
    // Text2.
    captioned(Label10, "Copyright /", Frame4, 120, 720, 1095);
    captioned(Label14, "Information", Frame4, 120, 960, 1095);
    inside(Text2, Frame4, 1260, 690, 1515, 645);
    Text2.set_multiline(true);
    Text2.set_text("");

    Frame7.set_caption("");
    Frame7.move(6270, 3720, 2865, 855);
    captioned(Label12, "Total patchset size", Frame7, 120, 210, 2625);
    inside(Label13, Frame7, 120, 480, 2625, 285);
    // Starts at "0", the total of an empty patch list.
    bordered(Label13, "0");
}

} // namespace compiler
