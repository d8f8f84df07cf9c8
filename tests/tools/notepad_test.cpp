/*
 * Drives a small text editor on a simulated machine: how it lays out its window, loads and saves a
 * file, and when it asks before text is lost. run() opens the host, starts the program on a file
 * and returns its window; tests then edit the document, save or close through user, and compare
 * the file's bytes. Message boxes are announced with user->expect() before the action that raises
 * them, and two parameterised groups cover the possible answers.
 */
#include "ToolWindowFixture.h"

#include "platform/FileSystem.h"
#include "platform/ProgramRegistry.h"
#include "platform/WindowList.h"
#include "toolkit/Keys.h"
#include "tools/Notepad.h"
#include "tools/NotepadWindow.h"

#include <string>

namespace {

using toolkit::MsgAnswer;

// The last line has no end, so a load or a failed save that added one would show up in the
// comparisons.
const std::string original = "[vendors]\r\ndefault=x\r\nlast line without an end";

class Notepad : public ToolWindowFixture {
protected:
    Notepad()
    {
        builder.file("C:\\IWAVE\\IW.INI", original);
        builder.file("C:\\WINDOWS\\NOTEPAD.EXE", platform::ProgramRegistry::stub_bytes("notepad.exe"));
    }

    // The arguments go on the command line as they are, so a test can pass a quoted path or a file
    // that does not exist. The style matters to tests of the window's size and state.
    tools::NotepadWindow& run(const std::string& arguments = "C:\\IWAVE\\IW.INI",
                              platform::WindowStyle style = platform::WindowStyle::MaximizedFocus)
    {
        open();
        task = start("C:\\WINDOWS\\notepad.exe " + arguments, style);
        auto* notepad = program<tools::Notepad>(task);
        EXPECT_NE(notepad, nullptr);
        return *notepad->window();
    }

    std::string iw_ini() { return builder.bytes("C:\\IWAVE\\IW.INI").value_or("<missing>"); }

    // Zero until run() has started the program.
    platform::TaskId task = 0;
};

// A maximised start fills the screen, the document with it; restored, the window has its own size.
TEST_F(Notepad, AMaximisedStartFillsTheScreen)
{
    auto& window = run();
    const int screen_w = app().screen_width(), screen_h = app().screen_height();

    EXPECT_EQ(window.left(), 0);
    EXPECT_EQ(window.top(), 0);
    EXPECT_EQ(window.width(), screen_w);
    EXPECT_EQ(window.height(), screen_h);
    // The margins are the same in both states: 120 off the width and 900 off the height. Restored
    // to 9600 by 6600, that gives the document 9480 by 5700, and the save button sits 60 below it
    // at 5760.
    EXPECT_EQ(window.document.width(), screen_w - 120);
    EXPECT_EQ(window.document.height(), screen_h - 900);
    EXPECT_EQ(window.exit_button.left() + window.exit_button.width(), screen_w - 225);

    user->restore(window);
    EXPECT_EQ(window.width(), 9600);
    EXPECT_EQ(window.height(), 6600);
    EXPECT_EQ(window.document.width(), 9480);
    EXPECT_EQ(window.document.height(), 5700);
    EXPECT_EQ(window.save_button.top(), 5760);
    EXPECT_EQ(window.save_button.left(), 6840);
}

// The user works in Notepad while a modal window of the program that started it waits.
TEST_F(Notepad, TheUserMinimisesAndTypesInItWhileAnotherProgramsModalWindowIsUp)
{
    auto& window = run("C:\\IWAVE\\IW.INI", platform::WindowStyle::NormalFocus);
    toolkit::Form help(app(), "Help");
    help.end_design();
    // Registered before show_modal(), which does not return until help is hidden. The form belongs
    // to the starting program, so it must not block input to Notepad's window.
    user->when_modal(help, [&] {
        user->minimise(window);
        EXPECT_EQ(window.window_state(), toolkit::WindowState::Minimized);
        user->restore(window);
        user->type(window.document, "x");
        EXPECT_TRUE(window.modified());
        help.hide();
    });
    user->act([&] { help.show_modal(); });
    EXPECT_EQ(window.window_state(), toolkit::WindowState::Normal);
}

TEST_F(Notepad, OpensItsFileInAWindowTitledByTheFileName)
{
    auto& window = run();

    EXPECT_EQ(window.caption(), "IW.INI - Notepad");
    EXPECT_EQ(window.document.text(), original);
    EXPECT_TRUE(window.document.multiline());
    EXPECT_EQ(window.document.scroll_bars(), toolkit::ScrollBars::Vertical);
    EXPECT_EQ(window.window_state(), toolkit::WindowState::Maximized);
    EXPECT_NE(machine->windows().find("IW.INI - Notepad"), 0u);
    EXPECT_FALSE(window.modified());
}

TEST_F(Notepad, SavesTheEditedTextWholeAndKeepsRunning)
{
    // The quotes are not part of the path, and iw.ini in lower case reaches the same file that
    // iw_ini() reads as IW.INI.
    auto& window = run("\"C:\\IWAVE\\iw.ini\"");
    const std::string edited = "[vendors]\r\ndefault=y\r\n";

    EXPECT_TRUE(window.document.user_edit(edited));
    EXPECT_TRUE(window.modified());
    user->click(window.save_button);

    // The edited text is 22 bytes and the original 46, so a save that did not cut the file short
    // would leave old text at the end.
    EXPECT_EQ(iw_ini(), edited);
    EXPECT_FALSE(window.modified());
    EXPECT_TRUE(running(task));
}

TEST_F(Notepad, CtrlSSaves)
{
    auto& window = run();
    window.document.user_edit("changed");

    user->press_key(window, 'S', toolkit::Shift::Ctrl);

    EXPECT_EQ(iw_ini(), "changed");
}

TEST_F(Notepad, AFailedSaveSaysSoAndLeavesTheFile)
{
    builder.fault("C:\\IWAVE\\IW.INI", platform::FaultKind::ReadOnly);
    auto& window = run();
    window.document.user_edit("changed");
    user->expect(support::ExpectedBox{"Notepad", MsgAnswer::Ok,
                                      "The file C:\\IWAVE\\IW.INI could not be saved (Permission denied).  It has been "
                                      "left as it was.",
                                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation});

    user->click(window.save_button);

    EXPECT_EQ(iw_ini(), original);
    // The edit still counts as unsaved, so closing the window would still ask about it.
    EXPECT_TRUE(window.modified());
}

TEST_F(Notepad, AMissingFileOpensEmptyAndTheFirstSaveCreatesIt)
{
    // Opening a missing file raises no box here; the window takes its title from the name and
    // starts with an empty document.
    auto& window = run("C:\\IWAVE\\NEW.INI");
    EXPECT_EQ(window.caption(), "NEW.INI - Notepad");
    EXPECT_EQ(window.document.text(), "");

    window.document.user_edit("fresh");
    user->click(window.save_button);

    EXPECT_EQ(builder.bytes("C:\\IWAVE\\NEW.INI"), "fresh");
}

const std::string newer = "[vendors]\r\ndefault=newer\r\n";

// Builds the question a save raises when the file on disk is no longer the one that was opened.
// The path is shown whole, unlike in the question on closing, which gives the file name alone.
support::ExpectedBox replace_box(const std::string& path, MsgAnswer answer)
{
    return support::ExpectedBox{"Notepad", answer,
                                "The file " + path + " has been changed by another program since it was opened "
                                "here.\r\n\r\nDo you want to replace it with this text?  No keeps the newer file.",
                                toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Exclamation};
}

struct ChangedOnDiskCase {
    const char* name;
    MsgAnswer answer;
    bool replaced;
};

void PrintTo(const ChangedOnDiskCase& c, std::ostream* os) { *os << c.name; }

class NotepadChangedOnDisk : public Notepad, public testing::WithParamInterface<ChangedOnDiskCase> {};

// Another program rewrote the file while this window held the old text: a save asks before it
// writes the old text back over the newer file.
TEST_P(NotepadChangedOnDisk, ASaveOverANewerFileAsksFirst)
{
    auto& window = run();
    window.document.user_edit("old text, edited");
    // Written after run() has loaded the original; done earlier, this would simply be the text
    // opened and no question would come.
    machine->files().write_bytes("C:\\IWAVE\\IW.INI", newer);
    user->expect(replace_box("C:\\IWAVE\\IW.INI", GetParam().answer));

    user->press_key(window, 'S', toolkit::Shift::Ctrl);

    EXPECT_EQ(iw_ini(), GetParam().replaced ? "old text, edited" : newer);
    // Answering No leaves the edit unsaved in the window, so it can still be saved later.
    EXPECT_EQ(window.modified(), !GetParam().replaced);
    EXPECT_TRUE(running(task));
}

INSTANTIATE_TEST_SUITE_P(Notepad, NotepadChangedOnDisk,
                         testing::Values(ChangedOnDiskCase{"Yes", MsgAnswer::Yes, true},
                                         ChangedOnDiskCase{"No", MsgAnswer::No, false}),
                         [](const testing::TestParamInfo<ChangedOnDiskCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

TEST_F(Notepad, AFileMadeSinceItOpenedMissingCountsAsChanged)
{
    auto& window = run("C:\\IWAVE\\NEW.INI");
    window.document.user_edit("mine");
    // The file was absent when the window opened, so its mere appearance must raise the question,
    // even though there was no earlier content to compare with.
    machine->files().write_bytes("C:\\IWAVE\\NEW.INI", "theirs");
    user->expect(replace_box("C:\\IWAVE\\NEW.INI", MsgAnswer::No));

    user->click(window.save_button);

    EXPECT_EQ(builder.bytes("C:\\IWAVE\\NEW.INI"), "theirs");
}

TEST_F(Notepad, ItsOwnSaveIsNotAChangeByAnotherProgram)
{
    auto& window = run();
    window.document.user_edit("first");
    user->click(window.save_button);
    // By now the file holds "first" and not the text that was opened. The next save must measure
    // against the window's own last save, or it would ask about its own change.
    window.document.user_edit("second");

    user->click(window.save_button);  // no box expected

    EXPECT_EQ(iw_ini(), "second");
}

TEST_F(Notepad, ClosingOverANewerFileKeepsItWhenTheUserSaysNo)
{
    auto& window = run();
    window.document.user_edit("old text, edited");
    machine->files().write_bytes("C:\\IWAVE\\IW.INI", newer);
    user->expect(support::ExpectedBox{"Notepad", MsgAnswer::Yes,
                                      "The text in the IW.INI file has changed.\r\n\r\nDo you want to save the changes?",
                                      toolkit::MsgButtons::YesNoCancel, toolkit::MsgIcon::Exclamation});
    // The boxes come in this order: Yes to saving on close leads to the question about the newer
    // file. No to that one drops the save, and the close with it.
    user->expect(replace_box("C:\\IWAVE\\IW.INI", MsgAnswer::No));

    user->close(window);
    user->run_for(0);

    EXPECT_EQ(iw_ini(), newer);
    EXPECT_TRUE(running(task));  // still open with its text, to be saved elsewhere or dropped
}

struct CloseCase {
    const char* name;
    MsgAnswer answer;
    bool saved;
    bool closed;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class NotepadClose : public Notepad, public testing::WithParamInterface<CloseCase> {};

TEST_P(NotepadClose, UnsavedChangesAreAskedAbout)
{
    auto& window = run();
    window.document.user_edit("changed");
    user->expect(support::ExpectedBox{"Notepad", GetParam().answer,
                                      "The text in the IW.INI file has changed.\r\n\r\nDo you want to save the changes?",
                                      toolkit::MsgButtons::YesNoCancel, toolkit::MsgIcon::Exclamation});

    user->close(window);
    user->run_for(0);

    EXPECT_EQ(iw_ini(), GetParam().saved ? "changed" : original);
    EXPECT_EQ(running(task), !GetParam().closed);
    // The window must go with the task: both are gone after Yes or No, and both remain after
    // Cancel.
    EXPECT_EQ(machine->windows().find("IW.INI - Notepad") != 0, !GetParam().closed);
}

// Yes saves and closes, No closes and leaves the original file, and Cancel does neither, so the
// program runs on with its text unsaved.
INSTANTIATE_TEST_SUITE_P(Notepad, NotepadClose,
                         testing::Values(CloseCase{"Yes", MsgAnswer::Yes, true, true},
                                         CloseCase{"No", MsgAnswer::No, false, true},
                                         CloseCase{"Cancel", MsgAnswer::Cancel, false, false}),
                         [](const testing::TestParamInfo<CloseCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

TEST_F(Notepad, ExitWithoutChangesEndsTheProgram)
{
    auto& window = run();

    // Nothing was edited, so no box is announced and the exit goes through without a question.
    user->click(window.exit_button);
    user->run_for(0);

    EXPECT_FALSE(running(task));
    EXPECT_EQ(iw_ini(), original);
}

} // namespace
