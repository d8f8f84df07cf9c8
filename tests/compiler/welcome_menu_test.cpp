/*
 * These tests walk the program from its welcome form through the menu to the windows behind it,
 * acting as a user who clicks and presses keys. Each test builds a run from a machine description,
 * brings it to the welcome or straight to the menu, and then reads captions, visibility, focus and
 * dialogs from the live forms. The final test goes one window further, from the compile window
 * into the layer editor.
 */
#include "BankwrightFixture.h"

#include "bankedit/Layers.h"
#include "compiler/CompileWindow.h"
#include "compiler/IniCompiler.h"

#include "compiler/Inihelp.h"
#include "compiler/MainHelp.h"
#include "compiler/PatchsetInstall.h"
#include "compiler/PatchsetInstallHelp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using compiler_test::BankwrightRun;

// googletest constructs a new fixture object for each test, so nothing laid out on the builder
// carries over from one test to the next.
class WelcomeMenuTest : public ::testing::Test {
protected:
    support::MachineBuilder builder;
};

TEST_F(WelcomeMenuTest, ContinueSwapsTheWelcomeForTheMenu)
{
    BankwrightRun run(builder);
    run.program.start();
    auto& welcome = run.program.welcome();
    auto& menu = run.program.menu();
    EXPECT_TRUE(welcome.visible());
    EXPECT_FALSE(menu.visible());
    // The greeting is spread over two labels, and only the joined text is checked, so the split
    // point may move.
    EXPECT_EQ(welcome.Label1.caption() + welcome.Label2.caption(), "Welcome!");
    EXPECT_EQ(welcome.Command1.caption(), "Quit now");
    EXPECT_EQ(welcome.Command2.caption(), "Continue");

    run.user.click(welcome.Command2);
    EXPECT_FALSE(welcome.visible());
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(menu.left(), 0);
    EXPECT_EQ(menu.top(), 0);
    EXPECT_FALSE(menu.show_in_taskbar());
    EXPECT_FALSE(run.user.program_ended());
}

TEST_F(WelcomeMenuTest, TheWelcomeOpensWithTheFocusOnContinueSoEnterGoesOn)
{
    BankwrightRun run(builder);
    run.program.start();
    auto& welcome = run.program.welcome();
    ASSERT_NE(welcome.focused_control(), nullptr);
    EXPECT_EQ(welcome.focused_control(), &welcome.Command2);
    run.user.press_key(welcome, toolkit::keys::Tab);
    EXPECT_EQ(welcome.focused_control(), &welcome.Command1);
    // The second Tab wraps round to Continue, which shows that the form has just these two tab
    // stops. It also matters for the Return below, which has to land on Continue and not on the
    // quit button.
    run.user.press_key(welcome, toolkit::keys::Tab);
    EXPECT_EQ(welcome.focused_control(), &welcome.Command2);

    run.user.press_key(welcome, toolkit::keys::Return);
    EXPECT_FALSE(run.user.program_ended());
    EXPECT_TRUE(run.program.menu().visible());
}

TEST_F(WelcomeMenuTest, QuitNowEndsTheProgramAtOnce)
{
    BankwrightRun run(builder);
    run.program.start();
    run.user.click(run.program.welcome().Command1);
    EXPECT_TRUE(run.user.program_ended());
    // An empty list of boxes means that quitting asked for no confirmation.
    EXPECT_TRUE(run.user.dialogs().boxes().empty());
}

// Each button shows its window and leaves the menu usable, so several windows are open together.
TEST_F(WelcomeMenuTest, EachButtonOpensItsWindowModeless)
{
    BankwrightRun run(builder);
    auto& menu = run.program.menu();
    run.to_menu();

    // The members are references, so each row acts on the live controls of this run. Such a struct
    // can be copied into the vector but not assigned.
    struct Case {
        const char* label;
        toolkit::PictureButton& button;
        toolkit::Label& caption;
        toolkit::Form& window;
    };
    const std::vector<Case> cases{
        {".INI Compiler", menu.Command3, menu.Label3, run.program.ini_compiler()},
        {"Help!", menu.Command4, menu.Label4, run.program.ini_help()},
        {"Bankwright", menu.Command1, menu.Label1, run.program.compile_window()},
        {"Help!", menu.Command5, menu.Label5, run.program.main_help()},
        {"Patchset Install", menu.Command7, menu.Label7, run.program.installer()},
        {"Help!", menu.Command8, menu.Label8, run.program.installer_help()},
    };
    for (const Case& c : cases) {
        // Three rows share the caption "Help!", so a failure is traced by the button's name.
        SCOPED_TRACE(c.button.name());
        EXPECT_EQ(c.caption.caption(), c.label);
        run.user.click(c.button);
        EXPECT_TRUE(c.window.visible());
        EXPECT_TRUE(menu.visible());
    }
    EXPECT_EQ(menu.Label2.caption(), "Exit");
    EXPECT_EQ(menu.Label6.caption(), "About");
    // These two were opened by the second and fifth rows. Checking them again after the last click
    // shows that opening later windows did not close earlier ones.
    EXPECT_TRUE(run.program.ini_help().visible());
    EXPECT_TRUE(run.program.installer().visible());
}

TEST_F(WelcomeMenuTest, CompileButtonTurnsTheFrameToTheIniPickOnceGipcIsKnown)
{
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        // Each pass gets its own builder, so the stored directory exists only in the second pass.
        support::MachineBuilder local;
        if (stored)
            local.setting("Vornal Zadeziroz", "Bankwright", "gIPC directory", "C:\\GIPC");
        BankwrightRun run(local);
        run.to_menu();
        run.user.click(run.program.menu().Command1);
        auto& window = run.program.compile_window();
        EXPECT_TRUE(window.visible());
        EXPECT_EQ(window.Frame1.caption(), stored ? "Patch - Where is .INI file?" : "Patch - Where is gIPC.EXE?");
    }
}

TEST_F(WelcomeMenuTest, ExitHidesTheCompileWindowsAndEndsEvenWhenHidingFails)
{
    BankwrightRun run(builder);
    auto& menu = run.program.menu();
    std::vector<std::string> hidden;
    menu.hide_compile_window = [&] {
        hidden.push_back("compile");
        throw std::runtime_error("not loaded");
    };
    menu.hide_ini = [&] { hidden.push_back("ini"); };
    run.to_menu();
    run.user.click(menu.Command2);
    // Comparing the whole vector fixes the order and also catches a hide that is called twice.
    EXPECT_EQ(hidden, (std::vector<std::string>{"compile", "ini"}));
    EXPECT_TRUE(run.user.program_ended());
}

TEST_F(WelcomeMenuTest, AboutIsAPlainBoxWithTheVersionInItsTitle)
{
    BankwrightRun run(builder);
    run.to_menu();
    // The expected box is registered before the click that raises it. Its title must match in
    // full, while its text need only contain "aWave".
    run.user.expect({"About this tool...0.80", toolkit::MsgAnswer::Ok, support::BoxText::containing("aWave"),
                     toolkit::MsgButtons::Ok, toolkit::MsgIcon::None});
    run.user.click(run.program.menu().Command6);
    run.user.verify();
    EXPECT_FALSE(run.user.program_ended());
}

} // namespace

namespace {

TEST(BankwrightComposition, TheCompileWindowOpensTheLayerEditor)
{
    support::MachineBuilder builder;
    compiler_test::BankwrightRun run(builder);
    run.to_menu();
    // The compile window is opened through the menu first, because the next click is on one of its
    // own buttons.
    run.user.click(run.program.menu().Command1);
    run.user.click(run.program.compile_window().Command3);
    EXPECT_TRUE(run.program.layer_editor().visible());
    EXPECT_EQ(run.program.layer_editor().caption(), "Layer Editor");
    EXPECT_TRUE(run.program.compile_window().visible()) << "the compile window stays usable";
}

} // namespace
