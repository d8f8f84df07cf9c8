// The control panel window's design: geometry, captions, tooltips, pictures and the design values of
// its hidden fields and timers.

#include "panel/Main.h"

#include <array>
#include <string>

namespace panel {

namespace {

using toolkit::Color;

// Where the controls that are never seen lie: right of the window's visible area.
constexpr int outside_left = 6600;

// Gives a one-line caption its place and its framed look, white and centred over the background
// picture. The height is fixed at 255, so captions can be stacked by a plain step. The border set
// here is FixedSingle; a caller that wants none has to take it off after this call, as
// design_panel_controls does for the mode captions and Label20.
void caption_label(toolkit::Label& label, std::string caption, int left, int top, int width,
                   std::string tooltip = {})
{
    label.set_caption(std::move(caption));
    label.move(left, top, width, 255);
    label.set_alignment(toolkit::Alignment::Center);
    label.set_fore_color(toolkit::colors::white);
    label.set_back_style(toolkit::BackStyle::Transparent);
    label.set_border_style(toolkit::BorderStyle::FixedSingle);
    label.set_tooltip(std::move(tooltip));
}

// Leaves the caption untouched, unlike caption_label. The transparent back and missing border let
// the background picture show through while the label still carries a tooltip.
void bare_label(toolkit::Label& label, int left, int top, int width, int height, std::string tooltip = {})
{
    label.move(left, top, width, height);
    label.set_back_style(toolkit::BackStyle::Transparent);
    label.set_border_style(toolkit::BorderStyle::None);
    label.set_tooltip(std::move(tooltip));
}

// Builds the picture keys from one name: "drums" gives "main.drums.clear" and "main.drums.ticked",
// so both pictures must exist under that name. The disabled state reuses the clear picture and
// needs no third one.
void picture_box(toolkit::CheckBox& box, const std::string& picture, int left, int top, int width, int height)
{
    box.set_style(toolkit::ButtonStyle::Graphical);
    box.set_picture({"main." + picture + ".clear"});
    box.set_down_picture({"main." + picture + ".ticked"});
    box.set_disabled_picture({"main." + picture + ".clear"});
    box.move(left, top, width, height);
}

// The key is prefixed here, so the tables in design_panel_controls hold just its tail: "hubi.10"
// becomes "main.selector.hubi.10". The size of 255 by 255 enters into the insets and gaps worked
// out there.
void hidden_selector(toolkit::Image& image, const std::string& picture, int left, int top, std::string tooltip)
{
    image.set_picture({"main.selector." + picture});
    image.move(left, top, 255, 255);
    image.set_tooltip(std::move(tooltip));
    image.set_visible(false);
}

// The light's own colour goes into the back colour, while the rim is the same for every light. The
// diameter of 135 belongs with the drop of 60 used by the callers: (255 - 135) / 2 = 60 centres a
// light on the height of its selector.
void hidden_light(toolkit::Shape& shape, Color colour, int left, int top)
{
    shape.set_shape(toolkit::ShapeKind::Circle);
    shape.move(left, top, 135, 135);
    shape.set_border_color(Color::rgb(0x80, 0x80, 0xFF));
    shape.set_back_color(colour);
    shape.set_back_style(toolkit::BackStyle::Transparent);
    shape.set_visible(false);
}

// The design text is the value the field starts with. The row only decides the top: row 0 lies at
// 120 and row 20 at 120 + 20 * 300 = 6120. That is beyond the window's height of 3915, which does
// no harm to a field that is not shown.
void hidden_field(toolkit::TextBox& field, std::string design_text, int row)
{
    field.set_text(std::move(design_text));
    field.move(outside_left + 3000, 120 + row * 300, 1215, 285);
    field.set_visible(false);
}

// The interval goes in before the enabled state, so a timer that starts enabled does so with its
// interval already in place.
void timer(toolkit::Timer& timer, int interval_ms, bool enabled)
{
    timer.set_interval(interval_ms);
    timer.set_enabled(enabled);
}

} // namespace

// Sets up the window itself, then its controls in five steps that have no control in common.
// Positions are absolute and nothing here adapts them to another window size, which fits the fixed
// border and the missing maximize button.
void Main::design()
{
    set_caption("Vornal Control Panel");
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_control_box(true);
    set_min_button(true);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::WindowsDefault);
    set_width(5985);
    set_height(3915);

    design_visible_controls();
    design_panel_controls();
    design_player_area();
    design_panel_state();
    design_timers();
}

// Each of the four picture boxes has a bare label 240 high resting on its top edge: Label3 ends at
// 2336 + 240 = 2576, where Drums begins. A box that is moved or resized needs the same change to
// its label.
void Main::design_visible_controls()
{
    Image1.set_picture({"main.background"});
    Image1.set_stretch(true);
    Image1.move(0, 0, 6000, 3660);

    picture_box(MidiPlayer, "midiplayer", 790, 1640, 1190, 410);
    picture_box(Instruments, "instruments", 3765, 1640, 1220, 410);
    picture_box(Effects, "effects", 770, 2560, 1190, 420);
    picture_box(Drums, "drums", 3760, 2576, 1210, 420);
    bare_label(Label1, 790, 1400, 1190, 240, "Current .MID file player for Windows (not KVX)");
    bare_label(Label2, 3765, 1400, 1220, 240, "Stereo or mono instruments");
    bare_label(Label3, 3760, 2336, 1210, 240, "Stereo or mono drums");
    bare_label(Label4, 770, 2320, 1190, 240, "Effects (reverb/chorus) enabled or disabled");

    // The captions of the middle column share their left edge and width and go down in steps of
    // 300 from 1080 to 2880, which leaves 45 between them. Label14 stands apart, just under the
    // Effects box, which ends at 2560 + 420 = 2980.
    caption_label(Label5, "MIDI player", 2280, 1080, 1335, "Click to enter .Mid player (using Play.exe)");
    caption_label(Label6, "Economy", 2280, 1380, 1335,
                  "Press to enter 'economy-mode', using a µ-law compressed version of Vornal Zadeziroz.");
    caption_label(Label9, "Extra bank", 2280, 1680, 1335, "Enable to add an extra stereo/velocity bank (.FFF) file.");
    caption_label(Label10, "Reset card", 2280, 1980, 1335);
    caption_label(Label11, "UnCache", 2280, 2280, 1335, "Enable to start auto-uncacheing (clearing memory) while idle");
    caption_label(Label12, "Mixer", 2280, 2580, 1335);
    caption_label(Label13, "Compensate", 2280, 2880, 1335,
                  "Compensate power-saving CD-ROM drives (Useful if Vornal is used directly off CDrom) by accessing "
                  "the drive every 10th second");
    caption_label(Label14, "Effects notice", 770, 3000, 1335,
                  "Enables / disables Effects notice when enabling or disabling Gus PnP effects engine");

    bare_label(Label8, 0, 0, 2535, 735);
    bare_label(About, 3705, 0, 2295, 375);
    bare_label(Kelvane, 3615, 3060, 2295, 225);

    // The two panels take 2950 each, together 5900, which already fills the bar's width of 5895. A
    // longer text in one panel has to be paid for by the other.
    StatusBar1.move(0, 3300, 5895, 255);
    StatusBar1.set_simple_text("Status");
    StatusBar1.add_panel("Found XXXXXXXX bytes of DRAM.", 2950);
    StatusBar1.add_panel("XXXXXXXX bytes needed for .MID", 2950);
}

void Main::design_panel_controls()
{
    // The panel opens in the free bands of the background: the Hubi group on the left and the cache
    // modes on the right, each a row of captions over a row of selectors with their lights, between
    // the top rule and the boxes' headings; the frequencies in a column right of the boxes.
    constexpr int captions_top = 840, selectors_top = 1110, lights_drop = 60, light_gap = 300;

    // The references bind to the form's own members, so one row gathers the controls of one mode,
    // and setting them through the row changes the form itself.
    struct Mode {
        toolkit::Label& label;
        const char* text;
        toolkit::Image& selector;
        const char* picture;
        toolkit::Shape& light;
        Color colour;
        const char* tooltip;
    };
    // The rows stand in column order from left to right. The lights run the other way, from Shape3
    // to Shape1, so a light's number does not give its column.
    const Mode modes[] = {
        {Label15, "Drums", Image2, "drums", Shape3, Color::rgb(0xFF, 0x00, 0x00), "Optimize cacheing for Drums"},
        {Label16, "Instru.", Image3, "instruments", Shape2, Color::rgb(0xFF, 0xFF, 0x00),
         "Optimize cacheing for Instruments"},
        {Label17, "Both", Image4, "both", Shape1, Color::rgb(0x00, 0xC0, 0x00),
         "Try to fit all instruments & drums into RAM"},
    };
    // The inset centres a selector and its light in their column: together they span 300 + 135 =
    // 435, and (700 - 435) / 2 is 132, rounded down. A change to the width calls for a new inset.
    constexpr int modes_left = 3780, mode_width = 700, mode_inset = 132;
    // The bound has to match the number of rows in the table. For the last row, left is 3780 + 2 *
    // 700 = 5180, which puts the selector at 5312 and the light at 5612.
    for (int i = 0; i < 3; ++i) {
        const Mode& m = modes[i];
        int left = modes_left + i * mode_width;
        caption_label(m.label, m.text, left, captions_top, mode_width, m.tooltip);
        // This has to follow caption_label, which would put the frame back.
        m.label.set_border_style(toolkit::BorderStyle::None);
        m.label.set_visible(false);
        hidden_selector(m.selector, m.picture, left + mode_inset, selectors_top, m.tooltip);
        hidden_light(m.light, m.colour, left + mode_inset + light_gap, selectors_top + lights_drop);
    }
    // Centres the heading over the three mode columns: 3780 + (2100 - 900) / 2 = 4380.
    caption_label(Label18, "Cacheing", modes_left + (3 * mode_width - 900) / 2, 440, 900,
                  "Red/White flashing means cacheing is being performed.  Static light means cacheing has been "
                  "disabled.");
    Label18.set_visible(false);

    caption_label(Label19, "Hubi", 120, captions_top, 900, "Hubi's MIDI Cable support");
    Label19.set_visible(false);
    caption_label(Label20, "Hubi Init.", 1140, captions_top, 900,
                  "Green/yellow light means Hubi's MIDI Cable has just been re-initialized.");
    Label20.set_border_style(toolkit::BorderStyle::None);
    Label20.set_visible(false);

    // Serves the Hubi periods and, further down, the cache frequencies, since both pair a selector
    // with a light and have no caption of their own.
    struct Period {
        toolkit::Image& selector;
        const char* picture;
        toolkit::Shape& light;
        Color colour;
        const char* tooltip;
    };
    const Period periods[] = {
        {Image5, "hubi.1", Shape4, Color::rgb(0xFF, 0x00, 0xFF), "Re-Initialize Hubi every minute"},
        {Image6, "hubi.10", Shape5, Color::rgb(0xFF, 0x80, 0x00), "Re-Initialize Hubi every 10th. minute"},
        {Image7, "hubi.30", Shape6, Color::rgb(0x80, 0xFF, 0x80), "Re-Initialize Hubi every half an hour"},
    };
    // The same centring as for the modes, with narrower columns: (690 - 435) / 2 gives 127. The
    // group ends at 120 + 3 * 690 = 2190, well left of the modes at 3780.
    constexpr int periods_left = 120, period_width = 690, period_inset = 127;
    for (int i = 0; i < 3; ++i) {
        const Period& p = periods[i];
        int left = periods_left + i * period_width + period_inset;
        hidden_selector(p.selector, p.picture, left, selectors_top, p.tooltip);
        hidden_light(p.light, p.colour, left + light_gap, selectors_top + lights_drop);
    }

    const Period frequencies[] = {
        {Image8, "frequency.1", Shape7, Color::rgb(0x80, 0x00, 0x80), "Cache every .2nd second."},
        {Image9, "frequency.2", Shape8, Color::rgb(0xFF, 0x00, 0x00), "Cache every .5th second."},
        {Image10, "frequency.3", Shape9, Color::rgb(0xFF, 0xFF, 0x80), "Cache every second."},
        {Image11, "frequency.4", Shape10, Color::rgb(0x80, 0xFF, 0x80), "Cache every minute."},
        {Image12, "frequency.5", Shape11, Color::rgb(0x00, 0xFF, 0xFF), "Cache every 10th minute."},
    };
    // The column starts right of the boxes, which reach to 3765 + 1220 = 4985. A step of 270
    // leaves 15 between selectors, and the last one, at 1560 + 4 * 270 = 2640, ends at 2895, above
    // the status bar at 3300.
    constexpr int frequencies_left = 5220, frequencies_top = 1560, frequency_step = 270;
    for (int i = 0; i < 5; ++i) {
        const Period& f = frequencies[i];
        int top = frequencies_top + i * frequency_step;
        hidden_selector(f.selector, f.picture, frequencies_left, top, f.tooltip);
        hidden_light(f.light, f.colour, frequencies_left + light_gap, top + lights_drop);
    }
}

// These controls get real positions and captions although the loop at the end hides them all.
void Main::design_player_area()
{
    Drive1.move(outside_left, 120, 2055, 315);
    Dir1.move(outside_left, 480, 2055, 1440);
    File1.move(outside_left, 1980, 2055, 1260);
    File1.set_pattern("*.mid;*.MID;*.Mid");
    Label7.set_caption("Playlist");
    Label7.move(outside_left + 2400, 120, 1215, 255);
    Command1.set_caption("*.mid->");
    Command1.move(outside_left + 2100, 900, 495, 375);
    Command2.set_caption("*.mid->");
    Command2.move(outside_left + 2100, 1380, 495, 375);
    PReCache.set_caption("Pre-Cache");
    PReCache.move(outside_left + 2400, 2580, 1215, 375);
    ResetRAM.set_caption("Reset Gus RAM");
    ResetRAM.move(outside_left + 2400, 3000, 1215, 375);
    Play_List_Mirror.move(outside_left + 2400, 420, 2415, 1980);
    MediaBar.set_device_type("Sequencer");
    MediaBar.move(outside_left, 3300, 3540, 330);
    ProgressBar1.move(outside_left, 3720, 3540, 255);

    // The size is written out, so it must change along with the list: with fewer entries than 11
    // the rest would be null pointers, which the loop would dereference.
    for (toolkit::Control* control : std::array<toolkit::Control*, 11>{
             &Drive1, &Dir1, &File1, &Label7, &Command1, &Command2, &PReCache, &ResetRAM, &Play_List_Mirror,
             &MediaBar, &ProgressBar1})
        control->set_visible(false);
}

// The panel's state is kept as text in hidden fields, so the design texts double as starting
// values: the economy mode starts as "Disabled", the MIDI player as "Off" and the Hubi period as
// "10".
void Main::design_panel_state()
{
    // Counting up through row++ stacks the fields in the order of the calls. A field put in
    // between moves the later ones down by 300 and changes nothing else.
    int row = 0;
    hidden_field(Play_Index, "0", row++);
    hidden_field(Bytes_Needed, "Text5", row++);
    hidden_field(Play_State, "Text9", row++);
    hidden_field(Economy_Mode, "Disabled", row++);
    hidden_field(Extra_Bank, "Disabled", row++);
    hidden_field(Reset_Requested, "Text15", row++);
    hidden_field(Compensate_Flag, "Disabled", row++);
    hidden_field(Effects_Notice_Flag, "Text17", row++);
    hidden_field(Digest_Counter, "Text18", row++);
    hidden_field(OS_Kind, "Text19", row++);
    hidden_field(Hubi_Scratch, "Text20", row++);
    hidden_field(Hubi_Title, "0", row++);
    hidden_field(Hubi_Minutes, "0", row++);
    hidden_field(Hubi_Period, "10", row++);
    hidden_field(Synth_Device, "Text24", row++);
    hidden_field(Cache_Interval, "0", row++);
    hidden_field(MIDI_Player, "Off", row++);
    hidden_field(Player, "UnChecked", row++);
    hidden_field(GusRAM_Installed, "UnChecked", row++);
    hidden_field(Check_For_Patchchange, "Text1", row++);
    hidden_field(Scroll_Text, "Scroll_Text", row++);
    Editor.move(outside_left + 4500, 120, 2415, 1215);
    Editor.set_visible(false);
}

// Intervals are in milliseconds, so 60000 is one minute. Timer13 and Timer15 start enabled; the
// others stay off until something enables them.
void Main::design_timers()
{
    timer(Timer1, 250, false);
    timer(Timer2, 1000, false);
    timer(Timer3, 500, false);
    timer(Timer4, 200, false);
    timer(Timer5, 500, false);
    timer(Timer6, 1000, false);
    timer(Timer7, 500, false);
    timer(Timer8, 500, false);
    timer(Timer9, 0, false);
    timer(Timer10, 500, false);
    timer(Timer11, 200, false);
    timer(Timer12, 7000, false);
    timer(Timer13, 500, true);
    timer(Timer14, 60000, false);
    timer(Timer15, 60000, true);
    timer(valid_midi, 2000, false);
}

} // namespace panel
