/*
 * Runs DOS batch files on a test machine and checks what they leave behind: redirected output, the
 * record of starts, exits and keys, windows and running tasks. The fixture puts stub executables
 * on drive C and registers scripted lambdas under the same names; a test then writes a batch,
 * starts it through programs() and moves time by hand with the scheduler. The first command comes
 * up when the scheduler is advanced, not inside start(), so checks placed between the two see the
 * batch waiting.
 */
#include "ScriptedProgram.h"

#include "platform/BasicWindow.h"
#include "platform/Batch.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

using platform::ProgramRegistry;
using platform::WindowStyle;

namespace {

class BatchTest : public ::testing::Test {
protected:
    BatchTest()
    {
        // A program here has two halves: a file holding the stub bytes for a name, which the batch
        // finds by path, and a factory registered under that name. play.exe gets its file only; a
        // test that runs it registers its own factory.
        builder.file(R"(C:\IWAVE\IWINIT.EXE)", ProgramRegistry::stub_bytes("iwinit.exe"))
            .file(R"(C:\IWAVE\SECOND.EXE)", ProgramRegistry::stub_bytes("second.exe"))
            .file(R"(C:\IWAVE\PLAY.EXE)", ProgramRegistry::stub_bytes("play.exe"))
            .file(R"(C:\IWAVE\iwinit.log)", "old log that must go\r\n")
            .directory(R"(C:\IWAVE\SUB)");
        machine = builder.open(scheduler);
        machine->files().ch_dir(R"(C:\IWAVE)");  // as the programs do before starting a batch
        auto& registry = machine->program_registry();
        // iwinit writes two lines, the second 100 ms later, then ends.
        registry.add("iwinit.exe", scripted([this](ScriptedProgram& p) {
            arguments.push_back(p.context().arguments);
            directories.push_back(p.context().current_directory);
            p.write_line("InterWave initialisation");
            // The delayed lambda holds p by reference, so the program object must still exist when
            // the 100 ms have passed. Because exit() is called there and not in start(), the batch
            // has to wait on this line.
            p.after(100, [&p] {
                p.write_line("Card is busy.  Close all other applications and try again.");
                p.exit();
            });
        }));
        registry.add("second.exe", scripted([](ScriptedProgram& p) {
            p.write_line("second ran");
            p.exit();
        }));
    }

    void batch(const std::vector<std::string>& lines, const char* path = R"(C:\IWAVE\RUN.BAT)")
    {
        machine->files().write_lines(path, lines);
    }

    std::string file(const char* path) { return machine->files().read_bytes(path); }

    // Declared before machine and so destroyed after it, since the machine is opened on this
    // scheduler.
    support::ManualScheduler scheduler;
    support::MachineBuilder builder;
    std::unique_ptr<platform::Machine> machine;
    std::vector<std::vector<std::string>> arguments;
    std::vector<std::string> directories;
};

TEST_F(BatchTest, RunsLinesInOrderWithParametersAndRedirection)
{
    // The last line names the log without a folder; it resolves against C:\IWAVE, so >> adds to
    // the same file that > has just made.
    batch({
        "@echo off",
        "REM the card's initialisation > not a redirection",
        "",
        R"(C:\IWAVE\iwinit.exe %1 > C:\IWAVE\iwinit.log)",
        R"(second >> iwinit.log)",
    });
    auto task = machine->programs().start(R"(C:\IWAVE\RUN.BAT -v9)", WindowStyle::Hidden);
    EXPECT_TRUE(machine->windows().handles().empty());  // hidden: no DOS window

    // Advancing by 0 runs what is due now: iwinit starts and writes one line, while its second
    // still waits for the 100 ms.
    scheduler.advance(0);
    // Created anew when the command starts, and written as the program writes.
    EXPECT_EQ(file(R"(C:\IWAVE\iwinit.log)"), "InterWave initialisation\r\n");
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(arguments[0], std::vector<std::string>{"-v9"});
    EXPECT_EQ(machine->record().started_command_lines(),
              (std::vector<std::string>{R"(C:\IWAVE\RUN.BAT -v9)", R"(C:\IWAVE\iwinit.exe -v9)"}));

    scheduler.advance(100);
    EXPECT_EQ(file(R"(C:\IWAVE\iwinit.log)"),
              "InterWave initialisation\r\nCard is busy.  Close all other applications and try again.\r\nsecond ran\r\n");
    const auto& starts = machine->record().starts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[2].command_line, "second");  // the redirection is the batch's, not the program's
    EXPECT_EQ(starts[2].style, WindowStyle::Hidden);
    EXPECT_GE(starts[2].time_ms, 100);  // only after the first program ended
    EXPECT_FALSE(machine->programs().running(task));
    EXPECT_EQ(machine->record().exits().back().task, task);
}

TEST_F(BatchTest, UnknownCommandIsReportedAndTheBatchGoesOn)
{
    // The first name has no file, the second is a file but no program. Both give the same message,
    // and it goes to the redirection of the failing line.
    batch({
        R"(nosuch.exe -x > C:\IWAVE\out.txt)",
        R"(C:\IWAVE\IWINIT.LOG > C:\IWAVE\notprog.txt)",
        R"(second > C:\IWAVE\second.txt)",
    });
    machine->programs().start(R"(C:\IWAVE\RUN.BAT)", WindowStyle::Hidden);
    scheduler.run_until_idle();
    EXPECT_EQ(file(R"(C:\IWAVE\out.txt)"), "Bad command or file name\r\n");
    EXPECT_EQ(file(R"(C:\IWAVE\notprog.txt)"), "Bad command or file name\r\n");
    EXPECT_EQ(file(R"(C:\IWAVE\second.txt)"), "second ran\r\n");
}

TEST_F(BatchTest, InternalCommandsAndTheBatchsOwnDirectory)
{
    // %0 gives the full path though the batch is started as RUN.BAT, %2 is the second parameter
    // and %% becomes one percent sign. The blank before > is not part of the echoed text.
    batch({
        R"(ECHO first > C:\IWAVE\echo.txt)",
        R"(echo second line>>C:\IWAVE\echo.txt)",
        R"(ECHO %0 %2 100%% > C:\IWAVE\params.txt)",
        R"(DEL C:\IWAVE\*.tmp)",
        R"(DEL C:\IWAVE\none.* > C:\IWAVE\del.txt)",
        "CD SUB",
        R"(CD > C:\IWAVE\cd.txt)",
        "CLS",
        "PAUSE",
        "iwinit",
        "EXIT",
        R"(ECHO never > C:\IWAVE\never.txt)",
    });
    machine->files().write_bytes(R"(C:\IWAVE\a.tmp)", "x");
    // iwinit now exists in two folders; after CD SUB the bare name must find this copy.
    machine->files().write_bytes(R"(C:\IWAVE\SUB\IWINIT.EXE)", ProgramRegistry::stub_bytes("iwinit.exe"));
    machine->files().ch_dir(R"(C:\IWAVE)");
    machine->programs().start(R"(RUN.BAT one two)", WindowStyle::Hidden);
    // PAUSE does not hold the batch: iwinit on the next line runs without a key.
    scheduler.run_until_idle();

    EXPECT_EQ(file(R"(C:\IWAVE\echo.txt)"), "first\r\nsecond line\r\n");
    EXPECT_EQ(file(R"(C:\IWAVE\params.txt)"), "C:\\IWAVE\\RUN.BAT two 100%\r\n");
    EXPECT_FALSE(machine->files().exists(R"(C:\IWAVE\a.tmp)"));
    EXPECT_EQ(file(R"(C:\IWAVE\del.txt)"), "File not found\r\n");
    EXPECT_EQ(file(R"(C:\IWAVE\cd.txt)"), "C:\\IWAVE\\SUB\r\n");
    ASSERT_EQ(directories.size(), 1u);
    EXPECT_EQ(directories[0], R"(C:\IWAVE\SUB)");
    EXPECT_EQ(machine->record().starts().back().path, R"(C:\IWAVE\SUB\IWINIT.EXE)");
    EXPECT_EQ(machine->files().cur_dir(), R"(C:\IWAVE)");  // the machine's own stays
    EXPECT_FALSE(machine->files().exists(R"(C:\IWAVE\never.txt)"));
}

TEST_F(BatchTest, AParameterCannotAddARedirection)
{
    batch({R"(ECHO %1 > C:\IWAVE\said.txt)"});
    // The parameter has no separator in it, so %1 is the whole a>C:\IWAVE\evil.txt. Its > must
    // stay plain text, while the one written in the batch line redirects.
    machine->programs().start(R"(C:\IWAVE\RUN.BAT a>C:\IWAVE\evil.txt)", WindowStyle::Hidden);
    scheduler.run_until_idle();
    EXPECT_EQ(file(R"(C:\IWAVE\said.txt)"), "a>C:\\IWAVE\\evil.txt\r\n");
    EXPECT_FALSE(machine->files().exists(R"(C:\IWAVE\evil.txt)"));
}

TEST_F(BatchTest, AShownBatchHasADosWindowThatPassesKeysToItsProgram)
{
    std::vector<platform::Key> keys;
    machine->program_registry().add("play.exe", scripted([&](ScriptedProgram& p) {
        ASSERT_NE(p.context().console, nullptr);
        // start() returns without exit(), so the program lives on until Escape arrives.
        p.context().console->on_key = [&](const platform::Key& key) {
            keys.push_back(key);
            if (key.code == platform::KeyCode::Escape)
                p.exit();
        };
    }));
    batch({R"(C:\IWAVE\PLAY.EXE %1)"}, R"(C:\WINDOWS\MIDIPLAY.BAT)");
    auto task = machine->programs().start(R"(C:\WINDOWS\MIDIPLAY.BAT C:\tempxx.mid)", WindowStyle::MinimizedNoFocus);
    EXPECT_EQ(machine->windows().titles(), std::vector<std::string>{"MIDIPLAY"});
    EXPECT_EQ(machine->windows().active(), 0u);  // started without the focus

    scheduler.advance(0);
    EXPECT_EQ(machine->windows().titles(), std::vector<std::string>{"MIDIPLAY - PLAY"});
    // Keys go to the active window, and this one was started without the focus, so it must be
    // activated first. The ~ stands for Enter, which makes two keys in all.
    machine->windows().activate("MIDIPLAY - PLAY");
    machine->windows().send_keys("~{ESC}");
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(machine->record().keys_typed_into("MIDIPLAY - PLAY"), "{ENTER}{ESC}");

    scheduler.run_until_idle();
    EXPECT_FALSE(machine->programs().running(task));
    EXPECT_TRUE(machine->windows().handles().empty());
}

TEST_F(BatchTest, ClosingTheDosWindowEndsTheBatchAndItsProgram)
{
    // This program never exits by itself, so the batch stays on its first line until the window is
    // closed.
    machine->program_registry().add("play.exe", scripted([](ScriptedProgram&) {}));
    batch({"PLAY", "second > C:\\IWAVE\\second.txt"});
    auto task = machine->programs().start(R"(C:\IWAVE\RUN.BAT)", WindowStyle::NormalFocus);
    scheduler.advance(0);
    ASSERT_EQ(machine->programs().running_tasks("play.exe").size(), 1u);

    EXPECT_TRUE(machine->windows().post_message("RUN - PLAY", platform::wm_close));
    scheduler.run_until_idle();
    EXPECT_FALSE(machine->programs().running(task));
    EXPECT_TRUE(machine->programs().running_tasks().empty());
    EXPECT_FALSE(machine->files().exists(R"(C:\IWAVE\second.txt)"));
}

TEST_F(BatchTest, ABatchStartedWithoutCallTakesOverAndWithCallReturns)
{
    batch({R"(ECHO inner > C:\IWAVE\inner.txt)"}, R"(C:\IWAVE\INNER.BAT)");
    // CALL INNER comes back and call.txt is written; the plain INNER hands over for good, so the
    // last line must not run.
    batch({"CALL INNER", R"(ECHO after call > C:\IWAVE\call.txt)", "INNER", R"(ECHO after chain > C:\IWAVE\chain.txt)"});
    machine->files().ch_dir(R"(C:\IWAVE)");
    machine->programs().start("RUN", WindowStyle::Hidden);
    scheduler.run_until_idle();
    EXPECT_TRUE(machine->files().exists(R"(C:\IWAVE\inner.txt)"));
    EXPECT_TRUE(machine->files().exists(R"(C:\IWAVE\call.txt)"));
    EXPECT_FALSE(machine->files().exists(R"(C:\IWAVE\chain.txt)"));
    EXPECT_TRUE(machine->programs().running_tasks().empty());
}

} // namespace
