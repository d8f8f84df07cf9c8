/*
 * Runs the start-up window from loading to the hand-over to the control panel. Form_Load checks
 * fonts and system, then Timer1 fires once and leads through Startup_init to VornalDir, which
 * either goes straight on or runs the search hook first. Both ways end in Startup_Delay, whose
 * Timer6 hides this window and shows the main one. The hidden text fields set up in design() serve
 * as variables shared with the search and installer steps, which also call Timebar and
 * Still_working to show progress.
 */
#include "setup/Splashscreen.h"

#include "common/Flags.h"
#include "common/PathHelpers.h"
#include "common/SettingsKeys.h"
#include "panel/Main.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "platform/System.h"
#include "toolkit/Application.h"

#include <cctype>
#include <cmath>

namespace setup {

namespace {

constexpr int small_font_limit_px = 16;
// Frames are numbered 0 to 16, and Image1 needs a picture for each of them.
constexpr int frames_in_use = 17;

constexpr const char* large_font_text =
    "You are running in a Large Font mode, which has the effect of enlarging all windows when enabled.  KVX "
    "was made for Small Font mode, yet it does work in other modes as well by stretching images and background "
    "pictures as needed.  However, it does not look quite as nice as when used in Small Font mode.";
constexpr const char* large_font_title = "You are running in Large Font mode";

constexpr const char* nt_prompt =
    "Enter the directory from which you are running this update.  Is the above-mentioned directory your KVX "
    "directory?  If not, re-check.";
constexpr const char* nt_text =
    "You are running Windows NT.  Vornal Control Panel was never designed for this OS, but a version was made.  "
    "However, due to compability problems with many of KVX's features, we decided to let go of it and simply "
    "update your registry for Vornal Zadeziroz.  If you have a confirmation box telling you the update went "
    "without errors, you should now have Vornal Zadeziroz installed & configured for NT.  Press OK to quit KVX.";
constexpr const char* nt_title = "You are running Windows NT!";

constexpr const char* no_installer_text =
    "Vornal Zadeziroz is not installed yet, and this copy of Vornal Control Panel has no installer.";

// The leading decimal digits of a text, as the old runtime's Val reads a counter field.
int value_of(const std::string& text)
{
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

void hidden_field(toolkit::TextBox& field, std::string design_text)
{
    field.set_text(std::move(design_text));
    field.set_visible(false);
}

} // namespace

Splashscreen::Splashscreen(common::Context& context_, panel::Main& main_)
    : toolkit::Form(context_.app, "Splashscreen"), context(context_), main(main_)
{
    // The fields get their starting values before any handler is connected, so a handler finds
    // them filled.
    design();
    on_load = [this] { Form_Load(); };
    Timer1.on_timer = [this] { Timer1_Timer(); };
    Timer6.on_timer = [this] { Timer6_Timer(); };
    end_design();
}

void Splashscreen::design()
{
    // A fixed frame without a title bar: no caption and no control box.
    set_caption("");
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_moveable(false);
    set_show_in_taskbar(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    set_width(7425);
    set_height(3120);
    set_mouse_pointer(toolkit::MousePointer::Custom);
    set_mouse_icon({"splash.pointer"});

    Image3.set_picture({"splash.background"});
    Image3.set_stretch(true);
    Image3.move(0, 0, 7440, 3120);

    Label4.move(4920, 2880, 2415, 255);
    Label4.set_alignment(toolkit::Alignment::Right);
    Label4.set_fore_color(toolkit::colors::silver);
    Label4.set_back_style(toolkit::BackStyle::Transparent);

    Label1.set_caption("Please Standby .  .   .");
    Label1.move(1320, 2655, 2415, 255);
    Label1.set_font_bold(true);
    Label1.set_font_size(8.25);
    Label1.set_fore_color(toolkit::colors::white);
    Label1.set_back_style(toolkit::BackStyle::Transparent);
    Label1.set_visible(false);

    // Starts as a sliver of 15 units inside the frame drawn below. At its final width of 3980 it
    // ends at 285 + 3980 = 4265, just short of the right edge at 4320.
    Init_bar.move(285, 2565, 15, 390);
    Init_bar.set_fill_style(toolkit::FillStyle::DiagonalCross);
    Init_bar.set_fill_color(toolkit::colors::white);
    Init_bar.set_visible(false);

    struct Edge {
        toolkit::Line& line;
        int x1, y1, x2, y2;
    };
    // The four lines form one rectangle, from 240 to 4320 across and 2520 to 3000 down; they stay
    // hidden until a search begins.
    for (const Edge& edge : {Edge{Line1, 240, 2520, 4320, 2520}, Edge{Line2, 240, 3000, 4320, 3000},
                             Edge{Line3, 240, 2520, 240, 3000}, Edge{Line4, 4320, 2520, 4320, 3000}}) {
        edge.line.set_points(edge.x1, edge.y1, edge.x2, edge.y2);
        edge.line.set_border_width(2);
        edge.line.set_border_color(toolkit::colors::white);
        edge.line.set_visible(false);
    }

    // The picture name ends in the frame's index, so the frame with index 3 shows
    // "splash.pointer.3".
    Image1.for_each([](toolkit::Image& frame) {
        frame.set_picture({"splash.pointer." + std::to_string(frame.index())});
        frame.set_visible(false);
    });
    hidden_field(Cursor_Frame, "0");
    hidden_field(Windows_Dir, "");

    // One second after loading, Timer1 starts the real work; Timer6 waits until Startup_Delay
    // turns it on.
    Timer1.set_interval(1000);
    Timer1.set_enabled(true);
    Timer6.set_interval(3000);
    Timer6.set_enabled(false);

    Drives.set_visible(false);
    Directories.set_visible(false);
    // The search sees only files that pass this pattern, so looking for a name with another
    // extension means extending it.
    Files.set_pattern("*.exe;*.EXE;*.dat;*.DAT;*.fff;*.FFF");
    Files.set_visible(false);
    hidden_field(Walk_Dir, "Text10:  Current Directory");
    hidden_field(Data_Name_1, "small_file");
    hidden_field(Data_Name_2, "BIG_FILE");
    hidden_field(Program_Name_1, "small_file2");
    hidden_field(Program_Name_2, "BIG_FILE2");
    // Search takes this text to mean that no bank has been found, so change it only together with
    // the constant there.
    hidden_field(Dat_Dir, "Text11");
    hidden_field(Kvx_Dir, "Kvx_Dir");
    hidden_field(Kvx_Found, std::string(common::flag::false_text));
    hidden_field(CDROM_INSTALL, std::string(common::flag::false_text));
    // While this stays true, IwInit_Update treats the bank as used where it lies, whatever
    // CDROM_INSTALL says.
    hidden_field(Direct_Use, std::string(common::flag::true_text));
    hidden_field(Copy_Drive, "Text29");
    hidden_field(Copy_Target, "Text30");
}

void Splashscreen::Form_Load()
{
    const std::string font = CheckFontSize();
    // On Windows NT this call ends the program, so what follows runs on other systems only.
    CheckOS();
    Label4.set_caption("Windows 9x detected");
    if (font == "Large") {
        context.app.msg_box(large_font_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information, large_font_title);
        LargeFont_Resize();
        // With large fonts the boxes of the control panel are not placed from here.
        return;
    }
    place_main_boxes();
}

void Splashscreen::place_main_boxes()
{
    // The first of these assignments loads the control panel window and runs its load handler.
    struct Box {
        toolkit::CheckBox& box;
        int left, top, width, height;
    };
    for (const Box& b : {Box{main.MidiPlayer, 660, 1640, 1480, 500}, Box{main.Instruments, 3645, 1640, 1550, 500},
                         Box{main.Effects, 660, 2540, 1450, 500}, Box{main.Drums, 3645, 2540, 1530, 500}}) {
        b.box.set_width(b.width);
        b.box.set_height(b.height);
        b.box.set_top(b.top);
        b.box.set_left(b.left);
    }
}

std::string Splashscreen::CheckFontSize()
{
    // No device context for the desktop leaves "Small".
    const auto height = context.machine.system().font_height();
    // The limit itself still counts as small: a height of 16 gives "Small", 17 gives "Large".
    if (height && *height > small_font_limit_px)
        return "Large";
    return "Small";
}

// Widens the window from 7425 to 7500 and raises it from 3120 to 3192, while the background keeps
// nearly its design size.
void Splashscreen::LargeFont_Resize()
{
    set_width(7500);
    set_height(3192);
    Image3.set_width(7440);
    Image3.set_height(3120);
}

// Returns only when the system is not Windows NT. On NT it disables the panel's controls, offers
// the registry update and ends the program, so no first run takes place there.
std::string Splashscreen::CheckOS()
{
    auto& machine = context.machine;
    if (machine.system().platform_id() != platform::PlatformId::WindowsNT)
        return "Windows 95";

    for (toolkit::Control* control : {static_cast<toolkit::Control*>(&main.MidiPlayer),
                                      static_cast<toolkit::Control*>(&main.Label10),
                                      static_cast<toolkit::Control*>(&main.Label11),
                                      static_cast<toolkit::Control*>(&main.Label12),
                                      static_cast<toolkit::Control*>(&main.Label5),
                                      static_cast<toolkit::Control*>(&main.About),
                                      static_cast<toolkit::Control*>(&main.StatusBar1)}) {
        control->set_enabled(false);
        control->set_visible(false);
    }
    main.OS_Kind.set_text("NT");

    const std::string answer = context.app.input_box(nt_prompt, machine.files().cur_dir(), "");
    // Cancelling or leaving the box empty quits before Regedit is started.
    if (answer.empty())
        context.app.end_program();

    // The message below tells the user to look for Regedit's confirmation, so a Regedit that cannot
    // be started needs no box of its own.
    try {
        // The answer is joined in as typed: "C:\KVX" makes Regedit open C:\KVX\SetupNT.REG.
        machine.programs().start(common::WindowsDirectory(machine) + "\\Regedit.exe " + answer + "\\SetupNT.REG",
                                 platform::WindowStyle::NormalFocus);
    } catch (const platform::Error&) {
    }
    context.app.msg_box(nt_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information, nt_title);
    context.app.end_program();
}

void Splashscreen::Timer1_Timer()
{
    // Stopped before the work begins, because a search with its message boxes can last far longer
    // than the one-second interval and another tick must not start it again.
    Timer1.set_enabled(false);
    Startup_init();
}

void Splashscreen::Startup_init()
{
    // With large fonts this first access loads the control panel window.
    if (main.OS_Kind.text() != "NT")
        Windows_Dir.set_text(common::WindowsDirectory(context.machine));
    VornalDir();
}

void Splashscreen::VornalDir()
{
    // Only the exact "yes" value skips the installer; a missing or different setting leads to the
    // first run.
    if (common::settings::get(context.machine, common::settings::successful_installation) == common::flag::yes) {
        Startup_Delay();
        return;
    }
    if (!search_for_files) {
        context.app.msg_box(no_installer_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical);
        context.app.end_program();
    }
    // Comes back only after the installer steps have finished; a cancelled or fruitless search
    // ends the program inside the call. The bar can therefore be filled and the normal start
    // resumed.
    search_for_files();
    Init_bar.set_width(3980);
    Startup_Delay();
}

void Splashscreen::Startup_Delay()
{
    // The interval is still the 3000 milliseconds from design(), so the window stays up for about
    // three more seconds.
    Timer6.set_interval(Timer6.interval());
    Timer6.set_enabled(true);
}

// Runs once per start: the timer is switched off and its interval cleared after the main window
// has taken over.
void Splashscreen::Timer6_Timer()
{
    hide();
    set_mouse_pointer(toolkit::MousePointer::Default);
    main.show();
    Timer6.set_enabled(false);
    Timer6.set_interval(0);
}

// Adds to the bar instead of setting it, with 100 percent worth 3000 units. Timebar(1) takes the
// starting width of 15 to 45, and each Timebar(2) after a drive adds 60. Nothing here limits the
// width, so callers have to keep their sum within the frame.
void Splashscreen::Timebar(std::int16_t percent)
{
    if (visible())
        set_focus();
    const double width = Init_bar.width() + percent / 100.0 * 3000.0;
    Init_bar.set_width(static_cast<int>(std::lround(width)));
    // The search is one long call, so the new width is painted here instead of waiting for it to
    // return.
    refresh();
    Init_bar.refresh();
}

// Shows the current pointer frame and stores the next one, so repeated calls during a scan animate
// the pointer. After frame 16 the sum 17 equals frames_in_use and the counter returns to "0",
// which keeps the index into Image1 in range.
void Splashscreen::Still_working()
{
    const int frame = value_of(Cursor_Frame.text());
    set_mouse_icon(Image1(frame).picture());
    set_mouse_pointer(toolkit::MousePointer::Custom);
    Cursor_Frame.set_text(frame + 1 == frames_in_use ? "0" : std::to_string(frame + 1));
}

} // namespace setup
