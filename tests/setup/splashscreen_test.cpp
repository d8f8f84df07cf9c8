/*
 * Drives the start-up window through simulated time and checks when the control panel is loaded
 * and shown, what large fonts and Windows NT change, and when the first-run search starts. StartUp
 * ties one machine, the panel and the splash form together: show runs the form's load, then
 * run_for moves the clock through the first tick at one second and the hand-over three seconds
 * later. The machine has to be described on the builder before StartUp is made, and expected boxes
 * are queued before the call that raises them.
 */
#include "setup/Splashscreen.h"

#include "panel/Main.h"
#include "platform/EventRecord.h"
#include "platform/ProgramRegistry.h"
#include "platform/Registry.h"
#include "platform/WindowList.h"
#include "support/KvxFixture.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>

namespace {

constexpr const char* app = "Vornal Zadeziroz";

struct Geometry {
    int left, top, width, height;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

// The scope must outlive the four reads, which it does because the result is built before it ends.
Geometry geometry_of(toolkit::Control& control)
{
    toolkit::PeekScope peek(control.app());
    return {control.left(), control.top(), control.width(), control.height()};
}

// The start-up window and the control panel it starts, on a machine the test describes first.
class StartUp {
public:
    explicit StartUp(support::MachineBuilder& builder) : run(builder) {}

    void show() { run.user.act([&] { splash.show(); }); }

    // Declaration order matters: main and splash are built from run.context, and splash also takes
    // main, so run must be built first and destroyed last.
    support::KvxRun run;
    panel::Main main{run.context};
    setup::Splashscreen splash{run.context, main};
};

// Adds the driver and the Yes setting of a finished installation, and returns the same builder so
// that the call can sit inside StartUp's constructor argument.
support::MachineBuilder& installed(support::MachineBuilder& builder)
{
    support::installed_driver(builder);
    builder.setting(app, "Control Panel", "Succesful Installation?", "Yes");
    return builder;
}

TEST(Splashscreen, InstalledMachineShowsTheControlPanelAfterFourSeconds)
{
    support::MachineBuilder builder;
    StartUp start(installed(builder));
    int searches = 0;
    start.splash.search_for_files = [&] { ++searches; };

    start.show();
    // The control panel was loaded inside the start-up window's load, and placed, but not shown.
    EXPECT_TRUE(start.main.is_loaded());
    EXPECT_EQ(start.main.Digest_Counter.text(), "1");
    EXPECT_FALSE(start.main.visible());
    EXPECT_EQ(start.splash.Label4.caption(), "Windows 9x detected");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(geometry_of(start.main.MidiPlayer), (Geometry{660, 1640, 1480, 500}));
    EXPECT_EQ(geometry_of(start.main.Instruments), (Geometry{3645, 1640, 1550, 500}));
    EXPECT_EQ(geometry_of(start.main.Effects), (Geometry{660, 2540, 1450, 500}));
    EXPECT_EQ(geometry_of(start.main.Drums), (Geometry{3645, 2540, 1530, 500}));

    // The first tick comes at one second, fills Windows_Dir and leaves Timer1 stopped. Another
    // 2999 ms is one short of the hand-over, so the last millisecond pins the change to exactly
    // 4000.
    start.run.user.run_for(1000);
    EXPECT_EQ(start.splash.Windows_Dir.text(), "C:\\WINDOWS");
    EXPECT_FALSE(start.splash.Timer1.running());
    start.run.user.run_for(2999);
    EXPECT_TRUE(start.splash.visible());
    EXPECT_FALSE(start.main.visible());

    start.run.user.run_for(1);
    EXPECT_FALSE(start.splash.visible());
    EXPECT_TRUE(start.splash.is_loaded());
    EXPECT_EQ(start.splash.mouse_pointer(), toolkit::MousePointer::Default);
    EXPECT_EQ(start.splash.Timer6.interval(), 0);
    EXPECT_TRUE(start.main.visible());
    EXPECT_FALSE(start.splash.Label1.visible());
    EXPECT_FALSE(start.splash.Init_bar.visible());

    start.run.user.run_for(600);
    EXPECT_EQ(start.main.caption(), "Vornal Control Panel");
    EXPECT_EQ(searches, 0);
    EXPECT_FALSE(start.run.user.program_ended());
}

// The form is not shown here: its initial values are read inside the peek scope. Other tests
// compare with these texts to see that a field was left unset.
TEST(Splashscreen, DesignIsAFixedFrameWithoutTitleBarAndTheSearchFieldsHoldTheirNotSetTexts)
{
    support::MachineBuilder builder;
    StartUp start(installed(builder));
    toolkit::PeekScope peek(start.run.app);
    auto& s = start.splash;

    EXPECT_EQ(s.border_style(), toolkit::FormBorder::FixedSingle);
    EXPECT_EQ(s.caption(), "");
    EXPECT_FALSE(s.control_box());
    EXPECT_FALSE(s.moveable());
    EXPECT_FALSE(s.show_in_taskbar());
    EXPECT_EQ(s.start_position(), toolkit::StartPosition::CenterScreen);
    EXPECT_EQ(s.Files.pattern(), "*.exe;*.EXE;*.dat;*.DAT;*.fff;*.FFF");

    const std::pair<toolkit::TextBox*, const char*> fields[] = {
        {&s.Cursor_Frame, "0"},         {&s.Walk_Dir, "Text10:  Current Directory"},
        {&s.Data_Name_1, "small_file"}, {&s.Data_Name_2, "BIG_FILE"},
        {&s.Program_Name_1, "small_file2"}, {&s.Program_Name_2, "BIG_FILE2"},
        {&s.Dat_Dir, "Text11"},         {&s.Kvx_Dir, "Kvx_Dir"},
        {&s.Kvx_Found, "False"},        {&s.CDROM_INSTALL, "False"},
        {&s.Direct_Use, "True"},        {&s.Copy_Drive, "Text29"},
        {&s.Copy_Target, "Text30"},
    };
    for (const auto& [field, design_text] : fields) {
        EXPECT_EQ(field->text(), design_text) << field->name();
        EXPECT_FALSE(field->visible()) << field->name();
    }
}

struct FontCase {
    std::optional<int> height_px;
    bool large;
};

// The limit is exclusive: 16 gives Small and 17 gives Large. An empty height stands for no device
// context and counts as Small, so start-up goes on as usual.
TEST(Splashscreen, FontAboveSixteenPixelsIsLarge)
{
    const FontCase cases[] = {{13, false}, {16, false}, {17, true}, {24, true}, {std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height_px ? std::to_string(*c.height_px) + " px" : "no device context");
        support::MachineBuilder builder;
        builder.description().system().font_height = c.height_px;
        StartUp start(installed(builder));
        if (c.large)
            start.run.user.expect({"You are running in Large Font mode", toolkit::MsgAnswer::Ok,
                                   support::BoxText::containing("KVX was made for Small Font mode"),
                                   toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information});

        start.show();
        EXPECT_EQ(start.splash.CheckFontSize(), c.large ? "Large" : "Small");
        // Small fonts load the panel during show, large fonts put this off. The large-font window
        // is also 75 wider and 72 taller.
        EXPECT_EQ(start.main.is_loaded(), !c.large);
        EXPECT_EQ(start.splash.width(), c.large ? 7500 : 7425);
        EXPECT_EQ(start.splash.height(), c.large ? 3192 : 3120);

        // With large fonts the control panel is loaded by the first tick and keeps its design geometry.
        start.run.user.run_for(1000);
        EXPECT_TRUE(start.main.is_loaded());
        EXPECT_EQ(geometry_of(start.main.MidiPlayer),
                  (c.large ? Geometry{790, 1640, 1190, 410} : Geometry{660, 1640, 1480, 500}));
        EXPECT_EQ(geometry_of(start.main.Drums),
                  (c.large ? Geometry{3760, 2576, 1210, 420} : Geometry{3645, 2540, 1530, 500}));
        start.run.user.run_for(3000);
        EXPECT_TRUE(start.main.visible());
    }
}

class WindowsNt : public ::testing::Test {
protected:
    // Describes an NT machine whose Regedit is a stub that carries out the import and whose
    // registry file sets Installed to NT, so the import can be checked by its effect as well as by
    // its command line.
    WindowsNt()
    {
        support::installed_driver(builder);
        builder.description().system().platform = platform::PlatformId::WindowsNT;
        builder.drive('D', platform::DriveSpec{});
        builder.directory("D:\\KVX");
        builder.file("C:\\WINDOWS\\REGEDIT.EXE", platform::ProgramRegistry::stub_bytes("regedit.exe"));
        builder.text_file("D:\\KVX\\SetupNT.REG", {"REGEDIT4", "", "[HKEY_CURRENT_USER\\Software\\Vornal]",
                                                   "\"Installed\"=\"NT\""});
    }

    // Needs start to hold a value, because the expectation is queued on its user; each test
    // therefore calls emplace first.
    void expect_directory_question(const std::string& answer)
    {
        start->run.user.expect_input("C:\\", answer,
                                     "Enter the directory from which you are running this update.  Is the "
                                     "above-mentioned directory your KVX directory?  If not, re-check.");
    }

    void check_main_items_hidden()
    {
        toolkit::PeekScope peek(start->run.app);
        // Naming the list type converts each address to Control*, so controls of different classes
        // can share one loop.
        for (toolkit::Control* control : std::initializer_list<toolkit::Control*>{
                 &start->main.MidiPlayer, &start->main.Label10, &start->main.Label11, &start->main.Label12,
                 &start->main.Label5, &start->main.About, &start->main.StatusBar1}) {
            EXPECT_FALSE(control->visible()) << control->name();
            EXPECT_FALSE(control->enabled()) << control->name();
        }
        EXPECT_EQ(start->main.OS_Kind.text(), "NT");
    }

    support::MachineBuilder builder;
    std::optional<StartUp> start;
};

// The question, the import, the box and the end of the program all happen inside show, so the
// clock is not run.
TEST_F(WindowsNt, AnswerHasRegeditImportTheRegistryFileThenEnds)
{
    start.emplace(builder);
    expect_directory_question("D:\\KVX");
    start->run.user.expect({"You are running Windows NT!", toolkit::MsgAnswer::Ok,
                            support::BoxText::containing("Press OK to quit KVX."), toolkit::MsgButtons::Ok,
                            toolkit::MsgIcon::Information});

    start->show();
    EXPECT_TRUE(start->run.user.program_ended());
    EXPECT_FALSE(start->splash.visible());
    check_main_items_hidden();
    const auto& starts = start->run.machine.record().starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].command_line, "C:\\WINDOWS\\Regedit.exe D:\\KVX\\SetupNT.REG");
    EXPECT_EQ(starts[0].style, platform::WindowStyle::NormalFocus);
    EXPECT_EQ(start->run.machine.registry().get_string("HKEY_CURRENT_USER\\Software\\Vornal", "Installed"), "NT");
}

// An empty answer skips both the import and the closing box, but the panel's items are hidden all
// the same.
TEST_F(WindowsNt, EmptyAnswerEndsWithoutRegeditOrBox)
{
    start.emplace(builder);
    expect_directory_question("");

    start->show();
    EXPECT_TRUE(start->run.user.program_ended());
    check_main_items_hidden();
    EXPECT_TRUE(start->run.machine.record().starts().empty());
    EXPECT_TRUE(start->run.user.dialogs().boxes().empty());
}

// The comparison is exact, with case and trailing space counting: "YES" and "Yes " lead to the
// first run just as an absent setting does.
TEST(Splashscreen, AnythingButYesRunsTheFirstRun)
{
    const std::optional<std::string> values[] = {"yes", "YES", "No", "Yes ", std::nullopt};
    for (const auto& value : values) {
        SCOPED_TRACE(value.value_or("(absent)"));
        support::MachineBuilder builder;
        support::installed_driver(builder);
        if (value)
            builder.setting(app, "Control Panel", "Succesful Installation?", *value);
        StartUp start(builder);
        int searches = 0;
        // Takes the place of the search and checks from inside the call that the panel is still
        // hidden at that moment.
        start.splash.search_for_files = [&] {
            ++searches;
            EXPECT_FALSE(start.main.visible());
        };

        start.show();
        start.run.user.run_for(1000);
        EXPECT_EQ(searches, 1);
        // The replacement leaves the bar alone, so this width is set outside the search. Timer6
        // then covers the three seconds to the hand-over.
        EXPECT_EQ(start.splash.Init_bar.width(), 3980);
        EXPECT_TRUE(start.splash.Timer6.running());
        start.run.user.run_for(3000);
        EXPECT_TRUE(start.main.visible());
    }
}

// search_for_files is left as constructed, and the first tick answers this with a critical box and
// the end of the program.
TEST(Splashscreen, FirstRunWithoutAnInstallerEndsTheProgram)
{
    support::MachineBuilder builder;
    support::installed_driver(builder);
    StartUp start(builder);
    start.run.user.expect({"Vornal Control Panel", toolkit::MsgAnswer::Ok,
                           support::BoxText::containing("has no installer"), toolkit::MsgButtons::Ok,
                           toolkit::MsgIcon::Critical});

    start.show();
    start.run.user.run_for(1000);
    EXPECT_TRUE(start.run.user.program_ended());
    EXPECT_FALSE(start.main.visible());
}

TEST(Splashscreen, TimebarWidensByThirtyTwipsAPercent)
{
    support::MachineBuilder builder;
    StartUp start(installed(builder));
    start.show();
    start.run.user.act([&] {
        // Fixing the width first removes whatever start-up left in it: 45 + 2 * 30 = 105, then 105
        // + 150 + 30 = 285.
        start.splash.Init_bar.set_width(45);
        start.splash.Timebar(2);
    });
    EXPECT_EQ(start.splash.Init_bar.width(), 105);
    start.run.user.act([&] {
        start.splash.Timebar(5);
        start.splash.Timebar(1);
    });
    EXPECT_EQ(start.splash.Init_bar.width(), 285);
}

// Cursor_Frame holds the index of the next picture: call 0 shows picture 0 and stores 1, call 16
// shows picture 16 and wraps to 0, so the eighteenth call shows picture 0 again.
TEST(Splashscreen, StillWorkingCyclesThroughSeventeenFrames)
{
    support::MachineBuilder builder;
    StartUp start(installed(builder));
    start.show();
    for (int call = 0; call < 17; ++call) {
        start.run.user.act([&] { start.splash.Still_working(); });
        EXPECT_EQ(start.splash.mouse_icon(), start.splash.Image1(call).picture()) << "call " << call;
        EXPECT_EQ(start.splash.mouse_pointer(), toolkit::MousePointer::Custom);
        EXPECT_EQ(start.splash.Cursor_Frame.text(), call == 16 ? "0" : std::to_string(call + 1));
    }
    start.run.user.act([&] { start.splash.Still_working(); });
    EXPECT_EQ(start.splash.mouse_icon(), start.splash.Image1(0).picture());
}

} // namespace
