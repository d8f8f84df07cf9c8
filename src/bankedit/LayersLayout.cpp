// The layer editor's design: geometry, captions and the sliders' ranges.

#include "bankedit/Layers.h"

#include <string>

namespace bankedit {

namespace {

// Left and top count from the frame's own corner, not the form's. HScroll1 at 120, 540 in Frame2,
// which sits at 120, 2940 in Frame1, itself at 120, 60 on the form, comes out at 360, 3540
// measured from the form.
void inside(toolkit::Control& control, toolkit::Control& frame, int left, int top, int width, int height)
{
    control.set_container(&frame);
    control.move(left, top, width, height);
}

// The fixed height of 255 suits the rows of the options frame: a caption at top 270 ends at 525,
// just above its slider at 540.
void captioned(toolkit::Label& label, std::string text, toolkit::Control& frame, int left, int top, int width)
{
    inside(label, frame, left, top, width, 255);
    label.set_caption(std::move(text));
}

void bordered(toolkit::Label& label, std::string text)
{
    label.set_caption(std::move(text));
    label.set_border_style(toolkit::BorderStyle::FixedSingle);
    label.set_back_color(toolkit::colors::window_background);
}

void range(toolkit::HScrollBar& slider, int max, int large_step, int value)
{
    // The limits go in before the value, so a start such as HScroll4's 255 already lies within the
    // range when it is set.
    slider.set_min(0);
    slider.set_max(max);
    slider.set_small_change(1);
    slider.set_large_change(large_step);
    // Without a callback the slider's change step does not run, so nothing is stored while the
    // window is still being laid out. Text that shows the value has to be set separately.
    slider.set_value(value, toolkit::AllowCallback::No);
}

} // namespace

void Layers::design()
{
    set_caption("Layer Editor");
    set_border_style(toolkit::FormBorder::FixedDialog);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_show_in_taskbar(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    // A client area of 6120 x 5220 inside the dialog frame and its title bar.
    set_width(6210);
    // The outer size adds 90 across and 360 down to the client area; change both together when the
    // contents grow.
    set_height(5580);

    Frame1.set_caption("Layer selected patch with...");
    Frame1.move(120, 60, 5880, 4560);
    design_lists();
    design_options();

    Command1.set_caption("<-- Back");
    // The right edge, 4560 + 1440 = 6000, lines up with that of Frame1, 120 + 5880, leaving a
    // margin of 120 in the client width.
    Command1.move(4560, 4710, 1440, 405);
}

void Layers::design_lists()
{
    captioned(Label1, "Selected patch -->", Frame1, 120, 300, 1695);
    inside(Label2, Frame1, 1860, 270, 1155, 285);
    bordered(Label2, "");

    captioned(Label3, "Layer with..  -->", Frame1, 120, 660, 1695);
    inside(List1, Frame1, 1860, 660, 1155, 1815);
    inside(Label4, Frame1, 1860, 2535, 1155, 285);
    bordered(Label4, "0");

    inside(List2, Frame1, 3900, 660, 1815, 1815);
    // The value lists sit under the view, out of sight.
    for (toolkit::ListBox* values : {&List3, &List4, &List5, &List6}) {
        // These share the view's rectangle exactly, so moving or resizing List2 means changing
        // this line too.
        inside(*values, Frame1, 3900, 660, 1815, 1815);
        values->set_visible(false);
    }

    inside(Command3, Frame1, 3105, 960, 645, 495);
    Command3.set_picture({"bankwright.layers.add"});
    Command3.set_disabled_picture({"bankwright.layers.add.disabled"});
    Command3.set_tooltip("Layer the picked patch onto the selected one");
    inside(Command2, Frame1, 3105, 1590, 645, 495);
    Command2.set_picture({"bankwright.layers.remove"});
    Command2.set_disabled_picture({"bankwright.layers.remove.disabled"});
    Command2.set_tooltip("Remove the last layer");
    // Nothing is layered yet, so there is no last layer to remove.
    Command2.set_enabled(false);
}

// The slider limits match the ranges noted in Layer_Slot, and the starting values 64, 0, 0 and 255
// are those of a new layer slot. Keep the three in step.
void Layers::design_options()
{
    inside(Frame2, Frame1, 120, 2940, 5640, 1500);
    Frame2.set_caption("Selected layer options");

    captioned(Label7, "Pan", Frame2, 120, 270, 1335);
    Label7.set_tooltip("Click to centre the pan");
    inside(HScroll1, Frame2, 120, 540, 2535, 255);
    range(HScroll1, 127, 20, 64);
    captioned(Label8, "Attenuate / Volume", Frame2, 120, 900, 2535);
    inside(HScroll2, Frame2, 120, 1170, 2535, 255);
    range(HScroll2, 30, 10, 0);

    captioned(Label9, "Velocity start range", Frame2, 2880, 270, 2535);
    inside(HScroll3, Frame2, 2880, 540, 1935, 255);
    range(HScroll3, 255, 30, 0);
    inside(Label10, Frame2, 4920, 525, 615, 285);
    // Typed to match HScroll3's starting value, since setting that value raises no change that
    // could fill the label; Label12 does the same for HScroll4.
    bordered(Label10, "0");
    captioned(Label11, "Velocity end range", Frame2, 2880, 900, 2535);
    inside(HScroll4, Frame2, 2880, 1170, 1935, 255);
    range(HScroll4, 255, 30, 255);
    inside(Label12, Frame2, 4920, 1155, 615, 285);
    bordered(Label12, "255");
}

} // namespace bankedit
