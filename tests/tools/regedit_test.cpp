/*
 * Runs regedit.exe on a simulated machine and checks exports, imports, messages and exit codes.
 * The fixture fills a builder with the stub, a key tree and a file that is no registry script,
 * then makes the run from it. Tests start command lines through start() and compare the registry
 * or the written file. An import without /s leaves a message window open, which has to be
 * dismissed by keys before the program ends and its exit code can be read.
 */
#include "tools/Regedit.h"

#include "tools/RegeditMessage.h"

#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Programs.h"
#include "platform/ProgramRegistry.h"
#include "platform/Registry.h"
#include "platform/WindowList.h"
#include "support/KvxFixture.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* command_key = "HKEY_CLASSES_ROOT\\midfile\\shell\\open\\command";
constexpr const char* play_command = "C:\\WINDOWS\\midiplay.bat \"%1\"";

class RegeditTest : public ::testing::Test {
protected:
    // The key "deeper" lies below the exported command key, so it shows whether an export takes
    // the whole tree. NOTREG.REG has a key and a value but lacks the REGEDIT4 line at its top. The
    // run is made last, since it is built from what the builder holds by then.
    RegeditTest()
    {
        builder.file("C:\\WINDOWS\\REGEDIT.EXE", platform::ProgramRegistry::stub_bytes("regedit.exe"));
        builder.registry_value(command_key, "", play_command);
        builder.registry_value("HKEY_CLASSES_ROOT\\midfile\\shell\\open\\command\\deeper", "note", "below");
        builder.text_file("C:\\WINDOWS\\NOTREG.REG", {"[HKEY_CURRENT_USER\\Software\\X]", "\"a\"=\"b\""});
        run = std::make_unique<support::KvxRun>(builder);
    }

    platform::Machine& machine() { return run->machine; }
    platform::Registry& registry() { return machine().registry(); }

    // The start is carried out inside user.act(), as are the key strokes in the tests. What the
    // program does after that may need a run_for(0) before it can be checked.
    void start(const std::string& command_line,
               platform::WindowStyle style = platform::WindowStyle::NormalFocus)
    {
        run->user.act([&] { machine().programs().start(command_line, style); });
    }

    // Collects the matching titles and does not just look for one, so a test can tell one message
    // window from two.
    std::vector<std::string> regedit_titles()
    {
        std::vector<std::string> titles;
        for (const auto& title : machine().windows().titles())
            if (title == tools::RegeditMessage::title)
                titles.push_back(title);
        return titles;
    }

    // Gives the code of the program that ended last, whichever it was, so it must be read after
    // Regedit has ended. With no exit recorded it is -1, which matches neither success (0) nor
    // failure (1).
    int last_exit_code()
    {
        const auto& exits = machine().record().exits();
        return exits.empty() ? -1 : exits.back().exit_code;
    }

    // The builder is declared before the run, so it is destroyed after it.
    support::MachineBuilder builder;
    std::unique_ptr<support::KvxRun> run;
};

TEST_F(RegeditTest, ExportThenImportRestoresTheKeyTree)
{
    start("C:\\WINDOWS\\Regedit.exe /E C:\\WINDOWS\\player.reg HKEY_CLASSES_ROOT\\midfile\\shell\\open\\command",
          platform::WindowStyle::MaximizedFocus);
    run->user.run_for(0);
    const auto lines = machine().files().read_lines("C:\\WINDOWS\\player.reg");
    // The checks below index the first four lines, so a shorter export must stop the test here.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "REGEDIT4");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "[HKEY_CLASSES_ROOT\\midfile\\shell\\open\\command]");
    // Looking for the batch file's name alone keeps this check independent of how the value is
    // quoted in the file.
    EXPECT_NE(lines[3].find("midiplay.bat"), std::string::npos);
    EXPECT_TRUE(regedit_titles().empty());
    EXPECT_EQ(last_exit_code(), 0);

    // The deletion starts at midfile, two levels above "shell\open" and its command key, so the
    // import has to create the parents again as well as the exported key.
    registry().delete_key_tree("HKEY_CLASSES_ROOT\\midfile");
    // The import is started hidden, yet its confirmation must still show and become the active
    // window.
    start("regedit C:\\WINDOWS\\player.reg", platform::WindowStyle::Hidden);
    EXPECT_EQ(registry().get_string(command_key, ""), play_command);
    EXPECT_EQ(registry().get_string("HKEY_CLASSES_ROOT\\midfile\\shell\\open\\command\\deeper", "note"), "below");

    // The confirmation is the active window, so Esc typed at once dismisses it and Regedit ends.
    ASSERT_EQ(regedit_titles().size(), 1u);
    EXPECT_EQ(machine().windows().active_title(), "Registry Editor");
    // The running program is reached through its task; at(0) throws if Regedit has already ended,
    // and the cast gives null if the task belongs to another kind of program.
    auto* regedit = dynamic_cast<tools::Regedit*>(
        machine().programs().program(machine().programs().running_tasks("regedit.exe").at(0)));
    ASSERT_NE(regedit, nullptr);
    ASSERT_NE(regedit->window(), nullptr);
    {
        // The window's text is read inside this scope, which closes before the keys are sent.
        toolkit::PeekScope peek(run->app);
        EXPECT_EQ(regedit->window()->message.caption(),
                  "Information in C:\\WINDOWS\\player.reg has been successfully entered into the registry.");
    }
    run->user.act([&] { machine().windows().send_keys("{ESC}"); });
    // The key stroke is handled first and the program's end follows, so pending work must run
    // before the tasks and the exit code are checked.
    run->user.run_for(0);
    EXPECT_TRUE(regedit_titles().empty());
    EXPECT_TRUE(machine().programs().running_tasks("regedit.exe").empty());
    EXPECT_EQ(last_exit_code(), 0);
}

struct FailedImport {
    const char* command_line;
    const char* text;
};

TEST_F(RegeditTest, AFileThatIsMissingOrNotRegedit4ImportsNothing)
{
    const FailedImport cases[] = {
        {"regedit C:\\WINDOWS\\MISSING.REG",
         "Cannot import C:\\WINDOWS\\MISSING.REG: Error opening the file.  There may be a disk or file system error."},
        {"regedit C:\\WINDOWS\\NOTREG.REG",
         "Cannot import C:\\WINDOWS\\NOTREG.REG: The specified file is not a registry script.  You can only import "
         "registry files."},
    };
    // The whole registry is kept as text, so a change anywhere in it would show, not just one
    // under the keys named here.
    const std::string before = registry().to_text();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command_line);
        start(c.command_line);
        EXPECT_EQ(registry().to_text(), before);
        ASSERT_EQ(regedit_titles().size(), 1u);
        auto tasks = machine().programs().running_tasks("regedit.exe");
        // Exactly one task may be running, which also means that the case before this one must
        // have ended its program.
        ASSERT_EQ(tasks.size(), 1u);
        auto* regedit = dynamic_cast<tools::Regedit*>(machine().programs().program(tasks[0]));
        {
            toolkit::PeekScope peek(run->app);
            EXPECT_EQ(regedit->window()->message.caption(), c.text);
        }
        // In the SendKeys notation "~" is the Enter key, so the message is dismissed here by
        // Enter, where the successful import used Esc.
        run->user.act([&] { machine().windows().send_keys("~"); });
        run->user.run_for(0);
        EXPECT_TRUE(regedit_titles().empty());
        EXPECT_EQ(last_exit_code(), 1);
    }
}

TEST_F(RegeditTest, SilentImportAndFailedExportsShowNoWindow)
{
    machine().files().write_lines("C:\\WINDOWS\\SET.REG", {"REGEDIT4", "", "[HKEY_CURRENT_USER\\Software\\Y]",
                                                          "\"v\"=\"1\""});
    // The path is in quotes, which must not become part of the file name. With /s the program ends
    // without waiting for anyone.
    start("regedit /s \"C:\\WINDOWS\\SET.REG\"");
    run->user.run_for(0);
    EXPECT_EQ(registry().get_string("HKEY_CURRENT_USER\\Software\\Y", "v"), "1");
    EXPECT_EQ(last_exit_code(), 0);

    // The key does not exist, so the export must leave no file behind, not even an empty one. Its
    // failure is told by the exit code alone.
    start("regedit /E C:\\WINDOWS\\none.reg HKEY_CLASSES_ROOT\\nofile");
    run->user.run_for(0);
    EXPECT_FALSE(machine().files().file_exists("C:\\WINDOWS\\none.reg"));
    EXPECT_EQ(last_exit_code(), 1);
    EXPECT_TRUE(regedit_titles().empty());
}

TEST(RegeditDemo, StubLiesInTheWindowsDirectory)
{
    support::MachineBuilder builder;
    tools::Regedit::add_to_demo(builder.layout());
    // The demo's files are added to the layout first and reach the disk with write(), so the bytes
    // can be read back only after it.
    builder.write();
    const auto bytes = builder.bytes("C:\\WINDOWS\\REGEDIT.EXE");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(platform::ProgramRegistry::marked_name(*bytes), "regedit.exe");
}

} // namespace
