/*
 * Drives the control panel's main window: it connects the controls to their handlers, restores
 * saved options and adapts to being minimized or restored. Many clicks and timer ticks go straight
 * to free functions that take this window and keep their state in its text fields and label
 * styles. Form_Load sets up the two saved options, while Form_Resize does the checks of patchset,
 * card memory and player and then starts the timers that suit the window state. Other windows are
 * opened through hooks such as show_help, which are tested before each call.
 */
#include "panel/Main.h"

#include "common/Flags.h"
#include "common/SettingsKeys.h"
#include "panel/CardServices.h"
#include "panel/Caching.h"
#include "panel/Hubi.h"
#include "panel/KeepAwake.h"
#include "panel/Mixer.h"
#include "panel/PatchsetSwitching.h"
#include "panel/PlayerMode.h"
#include "platform/CountingPause.h"
#include "toolkit/Application.h"

#include <array>
#include <string>

namespace panel {

namespace {

constexpr const char* window_caption = "Vornal Control Panel";

constexpr const char* scroller_text =
    ">~ Vornal Zadeziroz ~<  The way your Gus PnP was meant to sound!  This is a 80mb+ patchset with almost "
    "620 instrument waveforms and 400 drums & special effects waveforms..and almost one year worth of work put "
    "into.";

// The empty count between two letters of the caption: 0 to 1000.
constexpr std::int64_t letter_pause_counts = 1001;

} // namespace

// The opaque style is what is_highlighted reads; the colour alone does not count as highlighted.
// make_plain changes only the style, so the colour stays set underneath.
void highlight(toolkit::Label& label)
{
    label.set_back_color(toolkit::colors::tooltip_text);
    label.set_back_style(toolkit::BackStyle::Opaque);
}

void make_plain(toolkit::Label& label) { label.set_back_style(toolkit::BackStyle::Transparent); }

bool is_highlighted(const toolkit::Label& label) { return label.back_style() == toolkit::BackStyle::Opaque; }

// The handlers are attached before end_design is called, so events raised from then on find them
// in place.
Main::Main(common::Context& context_) : toolkit::Form(context_.app, "Main"), context(context_)
{
    design();
    wire_events();
    end_design();
}

// The handlers hold a pointer to this window, so it must stay at one address for as long as its
// controls can raise events.
void Main::wire_events()
{
    on_load = [this] { Form_Load(); };
    on_resize = [this] { Form_Resize(); };
    // The cancel argument is ignored, so closing the window is not refused here.
    on_unload = [this](toolkit::Cancel&) { Form_Unload(); };
    on_mouse_move = [this](toolkit::MouseButton, toolkit::Shift, int, int) { Form_MouseMove(); };

    Instruments.on_click = [this] { Instruments_Click(*this); };
    Drums.on_click = [this] { Drums_Click(*this); };
    Effects.on_click = [this] { Effects_Click(*this); };
    Label6.on_click = [this] { Label6_Click(*this); };
    Label9.on_click = [this] { Label9_Click(*this); };
    Label10.on_click = [this] { Label10_Click(*this); };
    Label12.on_click = [this] { Label12_Click(*this); };
    Label14.on_click = [this] { Label14_Click(*this); };
    Label5.on_click = [this] { Label5_Click(*this); };
    About.on_click = [this] { About_Click(); };
    Label8.on_click = [this] { Label8_Click(); };
    Kelvane.on_click = [this] { Kelvane_Click(); };
    Label11.on_click = [this] { Label11_Click(*this); };
    Label13.on_click = [this] { Label13_Click(*this); };
    Label19.on_click = [this] { Label19_Click(*this); };
    Image2.on_click = [this] { Image2_Click(*this); };
    Image3.on_click = [this] { Image3_Click(*this); };
    Image4.on_click = [this] { Image4_Click(*this); };
    Image5.on_click = [this] { Image5_Click(*this); };
    Image6.on_click = [this] { Image6_Click(*this); };
    Image7.on_click = [this] { Image7_Click(*this); };
    Image8.on_click = [this] { Image8_Click(*this); };
    Image9.on_click = [this] { Image9_Click(*this); };
    Image10.on_click = [this] { Image10_Click(*this); };
    Image11.on_click = [this] { Image11_Click(*this); };
    Image12.on_click = [this] { Image12_Click(*this); };
    PReCache.on_click = [this] { PreCache_Click(*this); };
    ResetRAM.on_click = [this] { ResetRAM_Click(*this); };

    Timer2.on_timer = [this] { Timer2_Timer(*this); };
    Timer3.on_timer = [this] { Timer3_Timer(*this); };
    Timer6.on_timer = [this] { Timer6_Timer(*this); };
    Timer7.on_timer = [this] { Timer7_Timer(); };
    Timer11.on_timer = [this] { Timer11_Timer(*this); };
    Timer12.on_timer = [this] { Timer12_Timer(*this); };
    Timer13.on_timer = [this] { Timer13_Timer(*this); };
    Timer14.on_timer = [this] { Timer14_Timer(*this); };
    Timer15.on_timer = [this] { Timer15_Timer(*this); };

    // Wraps a handler without arguments in the mouse-move signature and drops button, shift state
    // and position. The handler is captured by value because the wrapper outlives this call.
    auto move = [](auto handler) {
        return [handler](toolkit::MouseButton, toolkit::Shift, int, int) { handler(); };
    };
    Label5.on_mouse_move = move([this] { Label5_MouseMove(); });
    Label6.on_mouse_move = move([this] { Label6_MouseMove(); });
    Label9.on_mouse_move = move([this] { Label9_MouseMove(); });
    Label10.on_mouse_move = move([this] { Label10_MouseMove(); });
    Label11.on_mouse_move = move([this] { Label11_MouseMove(); });
    Label12.on_mouse_move = move([this] { Label12_MouseMove(); });
    Label13.on_mouse_move = move([this] { Label13_MouseMove(); });
    Label14.on_mouse_move = move([this] { Label14_MouseMove(); });
    Label19.on_mouse_move = move([this] { Label19_MouseMove(); });
    Label8.on_mouse_move = move([this] { Label8_MouseMove(); });
    About.on_mouse_move = move([this] { About_MouseMove(); });
    Kelvane.on_mouse_move = move([this] { Kelvane_MouseMove(); });
    Image1.on_mouse_move = move([this] { Image1_MouseMove(); });
}

// Label style, flag field and, for Label13, the timer are set together in both branches, since the
// click handlers later rely on them agreeing.
void Main::Form_Load()
{
    auto& machine = context.machine;

    // Only the exact "True" text switches the option on; an absent setting or any other text
    // leaves it off.
    const std::string notice = common::settings::get(machine, common::settings::effects_notice);
    if (notice == common::flag::true_text) {
        Effects_Notice_Flag.set_text(std::string(common::flag::enabled));
        highlight(Label14);
    } else {
        make_plain(Label14);
        Effects_Notice_Flag.set_text(std::string(common::flag::disabled));
    }

    // Right after the first run "Compensate" is absent and "Effects Notice" is "True", so the
    // keep-awake starts with the window.
    const std::string compensate = common::settings::get(machine, common::settings::compensate, notice);
    if (compensate == common::flag::true_text) {
        highlight(Label13);
        Compensate_Flag.set_text(std::string(common::flag::enabled));
        Timer12.set_enabled(true);
    } else {
        make_plain(Label13);
        Compensate_Flag.set_text(std::string(common::flag::disabled));
        Timer12.set_enabled(false);
    }

    // Timer12_Timer adds one before it reads, so the first tick after loading asks for Digest2.
    Digest_Counter.set_text("1");
}

// Runs again at each change of size, so lasting checks are tied to fields that still say
// "unchecked", whereas Check_Patchset is repeated every time. The later part depends on the window
// state: minimized and normal are handled, and any other state ends the method early.
void Main::Form_Resize()
{
    // Read for its side of the store only; the window keeps its own economy state.
    (void)common::settings::get(context.machine, common::settings::economy_mode, Economy_Mode.text());
    // Any text other than the enabled flag is brought to the disabled one, so later comparisons
    // meet one of two known values.
    if (Economy_Mode.text() != common::flag::enabled)
        Economy_Mode.set_text(std::string(common::flag::disabled));
    else
        Label6.set_back_color(toolkit::colors::tooltip_text);

    Check_Patchset(*this);
    if (GusRAM_Installed.text() == common::flag::unchecked)
        Probe_Gus_RAM(*this);
    // The hook is tested as well, because it may not have been set when the window is first sized.
    if (Player.text() == common::flag::unchecked && current_player)
        current_player();

    // The guard is set only now, so the box changes of the synchronisation above never write IW.INI.
    if (window_state() == toolkit::WindowState::Minimized) {
        Check_For_Patchchange.set_text(std::string(common::flag::checked));
        // Timer1 runs while the window is minimized and is stopped again once it is back to normal
        // size.
        Timer1.set_enabled(true);
        Scroll_Text.set_text(scroller_text);
        return;
    }
    if (window_state() != toolkit::WindowState::Normal)
        return;

    Check_For_Patchchange.set_text(std::string(common::flag::checked));
    Timer1.set_enabled(false);
    // Timer7 starts the lettering of the caption; until its first tick the full caption set on the
    // next line is shown.
    Timer7.set_enabled(true);
    set_caption(window_caption);

    // With the player on, its window takes the place of this one, and the controls below are made
    // visible while this window is hidden.
    if (MIDI_Player.text() == common::flag::on) {
        MIDI_Player.set_text(std::string(common::flag::on));
        if (show_player_window)
            show_player_window();
        hide();
        Label11.set_visible(false);
        highlight(Label5);
        // The array size must match the list: with fewer entries the rest would be null pointers,
        // which the loop would follow, and with more it would not compile.
        for (toolkit::Control* control : std::array<toolkit::Control*, 11>{
                 &File1, &Dir1, &Drive1, &Label7, &Command1, &Command2, &PReCache, &ResetRAM, &Play_List_Mirror,
                 &MediaBar, &ProgressBar1})
            control->set_visible(true);
    }
}

// Closing this window ends the whole program, not just the window.
void Main::Form_Unload() { context.app.end_program(); }

// Spells out the caption one letter at a time within a single tick. The 20 characters take one
// caption before the loop and 19 passes through it, each with a pause first, so the handler
// returns only when the full text stands.
void Main::Timer7_Timer()
{
    // Stopped first because one tick does the whole job; left on, the timer would start the
    // lettering over and over.
    Timer7.set_enabled(false);
    const std::string text = window_caption;
    set_caption(text.substr(0, 1));
    // Repaints at once, so each step shows while this handler is still running.
    refresh();
    for (std::size_t length = 2; length <= text.size(); ++length) {
        platform::pause_counts(context.machine, letter_pause_counts);
        set_caption(text.substr(0, length));
        refresh();
    }
}

void Main::About_Click()
{
    if (show_options)
        show_options();
}

void Main::Label8_Click()
{
    if (show_help)
        show_help();
}

void Main::Kelvane_Click()
{
    // The About window enables this window again; without one, disabling it would lock it for good.
    if (!show_about)
        return;
    // Disabled before the About window is shown, so this window takes no clicks from the moment
    // the other appears.
    set_enabled(false);
    show_about();
}

// Entering a label only sets its hover look; nothing here reacts to the pointer leaving. The look
// stays until the pointer moves over Image1 or the bare form, where reset_hover clears them all.
void Main::Label5_MouseMove() { Label5.set_fore_color(toolkit::colors::red); }
void Main::Label6_MouseMove() { Label6.set_fore_color(toolkit::colors::red); }
void Main::Label9_MouseMove() { Label9.set_fore_color(toolkit::colors::red); }
void Main::Label10_MouseMove() { Label10.set_fore_color(toolkit::colors::red); }
void Main::Label11_MouseMove() { Label11.set_fore_color(toolkit::colors::red); }
void Main::Label12_MouseMove() { Label12.set_fore_color(toolkit::colors::red); }
void Main::Label13_MouseMove() { Label13.set_fore_color(toolkit::colors::red); }
void Main::Label14_MouseMove() { Label14.set_fore_color(toolkit::colors::red); }
void Main::Label19_MouseMove() { Label19.set_fore_color(toolkit::colors::red); }
void Main::Label8_MouseMove() { Label8.set_border_style(toolkit::BorderStyle::FixedSingle); }
void Main::About_MouseMove() { About.set_border_style(toolkit::BorderStyle::FixedSingle); }
void Main::Kelvane_MouseMove() { Kelvane.set_border_style(toolkit::BorderStyle::FixedSingle); }
void Main::Image1_MouseMove() { reset_hover(); }
void Main::Form_MouseMove() { reset_hover(); }

// The two lists must name every control that a handler above marks: the nine labels that turn red
// and the three areas that get a border. A control left out would keep its hover look.
void Main::reset_hover()
{
    for (toolkit::Label* label : {&Label5, &Label6, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label19})
        label->set_fore_color(toolkit::colors::white);
    for (toolkit::Label* area : {&Label8, &About, &Kelvane})
        area->set_border_style(toolkit::BorderStyle::None);
}

} // namespace panel
