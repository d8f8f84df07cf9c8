/*
 * Opens the Help window and the about box from the control panel by simulated clicks, then checks
 * the recorded Notepad start and the state the panel is left in. Settings and files go into the
 * builder before show(), while later changes go to the running machine. Modal windows are scripted
 * ahead of the click that opens them, since that click returns only once the window has closed.
 */
#include "KvxWindowsFixture.h"

#include "panel/AboutBox.h"
#include "panel/Help.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "tools/Notepad.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using panel_test::kvx_app;

class HelpTest : public panel_test::KvxWindowsTest {
protected:
    HelpTest() { tools::Notepad::add_to_demo(builder.layout()); }

    panel::Help& help() { return kvx->help(); }

    // Opens Help from the control panel, clicks "View Readme.Txt", then "Go back!".
    void view_readme()
    {
        user->when_modal(help(), [this] {
            user->click(help().Command2);
            EXPECT_TRUE(help().visible());
            user->click(help().Command1);
        });
        user->click(main().Label8);
        EXPECT_FALSE(help().visible());
        EXPECT_TRUE(main().accepts_input());
    }
};

struct ReadmeCase {
    const char* what;
    // With nullopt neither the setting nor the file is written, so the expected path is just
    // "\README.TXT" with nothing in front of it.
    std::optional<std::string> directory;
    std::string command_line;
};

void PrintTo(const ReadmeCase& c, std::ostream* os) { *os << c.what; }

class ReadmeTest : public HelpTest, public ::testing::WithParamInterface<ReadmeCase> {};

TEST_P(ReadmeTest, OpensTheProgramDirectorysReadmeMaximisedInNotepad)
{
    if (GetParam().directory) {
        builder.setting(kvx_app, "Control Panel", "Directory", *GetParam().directory);
        builder.file(*GetParam().directory + "\\README.TXT", "Read me first.\r\n");
    }
    show();
    view_readme();

    // Takes the most recent start, so Notepad must have been started by now; view_readme() itself
    // does not check that.
    const auto& start = machine().record().starts().back();
    EXPECT_EQ(start.command_line, GetParam().command_line);
    EXPECT_EQ(start.style, platform::WindowStyle::MaximizedFocus);
    EXPECT_EQ(start.program_name, "notepad.exe");
    EXPECT_FALSE(user->program_ended());
}

INSTANTIATE_TEST_SUITE_P(
    Help, ReadmeTest,
    ::testing::Values(ReadmeCase{"program directory", "C:\\KVX", "C:\\WINDOWS\\Notepad C:\\KVX\\README.TXT"},
                      ReadmeCase{"blank in the directory", "C:\\MY KVX", "C:\\WINDOWS\\Notepad C:\\MY KVX\\README.TXT"},
                      ReadmeCase{"no directory setting", std::nullopt, "C:\\WINDOWS\\Notepad \\README.TXT"}));

TEST_F(HelpTest, NotepadThatCannotStartIsReportedAndHelpStaysOpen)
{
    show();
    // The file is removed after show(), so the failure arises at the click and not while the panel
    // loads. No directory is set here, hence the bare "\README.TXT" in the message.
    machine().files().kill("C:\\WINDOWS\\NOTEPAD.EXE");
    user->expect_box("Red Alert!", toolkit::MsgAnswer::Ok,
                     support::BoxText::exactly("Notepad could not be started to show \\README.TXT."));
    view_readme();
    EXPECT_FALSE(user->program_ended());
}

TEST_F(HelpTest, AboutBoxDisablesTheControlPanelUntilItsButtonIsPressed)
{
    show();
    auto& about = kvx->about();
    // The panel can only be seen disabled from inside this callback, because it is enabled again
    // by the time the click on Kelvane returns.
    user->when_modal(about, [&] {
        EXPECT_FALSE(main().enabled());
        EXPECT_EQ(about.Label4.caption(), "Vornal Control Panel  Version 1.03");
        user->click(about.Command1);
    });
    user->click(main().Kelvane);

    EXPECT_FALSE(about.visible());
    EXPECT_TRUE(main().enabled());
    EXPECT_EQ(host->app().active_form(), &main());
    EXPECT_TRUE(main().accepts_input());
}

} // namespace
