/*
 * Builds the demo window in one constructor, which places the controls, sets their properties and
 * attaches the handlers that make them react. The handlers run later, on user input and timer
 * ticks, and keep their state only in control properties, such as Label1's colour. All but the key
 * filter capture this, so they rely on the form staying where it was constructed.
 */
#include "DemoForm.h"

#include <string>

namespace view_demo {

using toolkit::Color;

DemoForm::DemoForm(toolkit::Application& app) : Form(app, "Demo")
{
    set_caption("View Demo");
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    set_width(5985);
    set_height(3915);

    Background.set_picture({"main.background"});
    Background.set_stretch(true);
    // At 15 twips per pixel this is 400x244, a little more than the 393x237 client area of a fixed
    // window this size, so no edge stays bare.
    Background.move(0, 0, 6000, 3660);

    Label1.set_caption("Click me");
    Label1.move(2280, 1080, 1335, 255);
    Label1.set_alignment(toolkit::Alignment::Center);
    Label1.set_fore_color(toolkit::colors::white);
    Label1.set_back_style(toolkit::BackStyle::Transparent);
    Label1.set_border_style(toolkit::BorderStyle::FixedSingle);
    Label1.set_tooltip("A label the view clicks");
    Label1.on_click = [this] {
        Label1.set_caption("Clicked");
        Label1.set_back_style(toolkit::BackStyle::Opaque);
        Label1.set_back_color(toolkit::colors::tooltip_text);
    };
    // Hovering turns the label red, and the background's handler below turns it white again. No
    // handler reacts to the pointer leaving, so moving straight onto another control keeps it red.
    Label1.on_mouse_move = [this](toolkit::MouseButton, toolkit::Shift, int, int) {
        Label1.set_fore_color(toolkit::colors::red);
    };
    Background.on_mouse_move = [this](toolkit::MouseButton, toolkit::Shift, int, int) {
        Label1.set_fore_color(toolkit::colors::white);
    };

    Hint.set_caption("Digits are refused:");
    Hint.move(2280, 1400, 1500, 255);
    Hint.set_fore_color(toolkit::colors::silver);
    Hint.set_back_style(toolkit::BackStyle::Transparent);
    Text1.move(2280, 1650, 1335, 285);
    Text1.set_text("abc");
    // The key arrives by reference, and setting it to 0 drops the character.
    Text1.on_key_press = [](int& key) {
        if (key >= '0' && key <= '9')
            key = 0;
    };

    Instruments.set_style(toolkit::ButtonStyle::Graphical);
    Instruments.set_picture({"main.instruments.clear"});
    Instruments.set_down_picture({"main.instruments.ticked"});
    Instruments.move(3765, 1640, 1550, 500);
    Check1.set_caption("Plain box");
    Check1.set_value(toolkit::CheckBox::Checked);
    Check1.move(3765, 2250, 1500, 255);

    Frame1.set_caption("Options");
    Frame1.move(120, 1000, 1900, 900);
    // The option positions are measured inside Frame1: the lower one ends at 540 + 255 = 795,
    // within the frame's height of 900.
    Option1.set_container(&Frame1);
    Option1.set_caption("First");
    Option1.move(120, 240, 1500, 255);
    Option1.set_value(true);
    Option2.set_container(&Frame1);
    Option2.set_caption("Second");
    Option2.move(120, 540, 1500, 255);

    List1.move(120, 2000, 1900, 700);
    for (const char* item : {"demo.mid", "song two.mid", "third@song.mid"})
        List1.add_item(item);
    // Selected after the items are added, so that the index has an item to point to.
    List1.set_list_index(1);

    Slider.move(120, 2800, 1900, 255);
    Slider.set_min(0);
    Slider.set_max(100);
    Slider.set_small_change(5);
    Slider.set_large_change(20);
    Slider.set_value(30);

    Light.set_shape(toolkit::ShapeKind::Circle);
    Light.move(5500, 2600, 255, 255);
    Light.set_back_style(toolkit::BackStyle::Opaque);
    Light.set_back_color(Color::rgb(0x00, 0xC0, 0x00));

    Rule.set_points(2280, 2000, 3600, 2000);
    Rule.set_border_width(2);
    Rule.set_border_color(toolkit::colors::white);

    Button1.set_caption("&Press");
    Button1.move(2280, 2250, 1215, 375);
    Button1.on_click = [this] {
        // The this-> is needed: a plain app would name the constructor's parameter, which the
        // lambda does not capture.
        auto answer = this->app().msg_box("Press Yes to go on.", toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Question,
                                          "Demo box");
        // Panel 2 is the one added below with an empty text, so it stays blank until the box is
        // answered.
        Status.set_panel_text(2, toolkit::to_string(answer));
    };

    Progress.move(2280, 2800, 3000, 255);
    Status.move(0, 3300, 5895, 255);
    Status.add_panel("View demo", 2950);
    Status.add_panel("", 2950);

    Ticker.set_interval(500);
    Ticker.on_timer = [this] {
        // 90 moves on to 100, which is still shown; the next tick computes 110 and starts again
        // from 0.
        float next = Progress.value() + 10;
        Progress.set_value(next > 100 ? 0 : next);
    };

    // The Cancel argument is left unnamed, so this handler cannot refuse the close.
    on_unload = [this](toolkit::Cancel&) { this->app().end_program(); };
    end_design();
}

} // namespace view_demo
