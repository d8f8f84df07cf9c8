/*
 * Starts scripted programs on a machine with stub executables and checks how a command line is
 * resolved, what the program is given, what is recorded and how a program ends. An executable is
 * tied to a registered program by a marker in its bytes or by its file name, and the registry then
 * supplies the script to run. Time stands still until a test moves the ManualScheduler or pauses,
 * so timers fire at known points. Tests that need other behaviour register a new script under the
 * same name before they call start.
 */
#include "ScriptedProgram.h"

#include "platform/BasicWindow.h"
#include "platform/CountingPause.h"
#include "platform/Error.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "platform/Programs.h"
#include "platform/WindowList.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using platform::ProgramRegistry;
using platform::WindowStyle;

namespace {

// Returns 0 when nothing is thrown, so 0 means success to the callers. Exceptions other than
// platform::Error pass through and fail the test.
int error_code_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::Error& e) {
        return e.code();
    }
    return 0;
}

class ProgramsTest : public ::testing::Test {
protected:
    ProgramsTest()
    {
        // The files cover the ways of naming a program. NotePad.Exe has no marker and is known by
        // its name, DATA5.PAK is known only by its marker, and STRANGE.EXE is marked for a name
        // that is never registered. PATH also lists a folder on the undeclared drive Q, which the
        // search has to pass over without failing.
        builder.file(R"(C:\IWAVE\IWINIT.EXE)", ProgramRegistry::stub_bytes("iwinit.exe"))
            .file(R"(C:\WINDOWS\REGEDIT.EXE)", ProgramRegistry::stub_bytes("regedit.exe"))
            .file(R"(C:\WINDOWS\NotePad.Exe)", "plain bytes, found by its name")
            .file(R"(C:\WINDOWS\SYSTEM\SYSTOOL.EXE)", ProgramRegistry::stub_bytes("systool.exe"))
            .file(R"(C:\TOOLS\PATHTOOL.EXE)", ProgramRegistry::stub_bytes("pathtool.exe"))
            .file(R"(C:\Program Files\Hubis midi cable\HWMDCABL.EXE)", ProgramRegistry::stub_bytes("hwmdcabl.exe"))
            .file(R"(C:\KVX\DATA5.PAK)", ProgramRegistry::stub_bytes("logmidi.exe"))
            .file(R"(C:\WINDOWS\STRANGE.EXE)", ProgramRegistry::stub_bytes("nobody.exe"))
            .file(R"(C:\IWAVE\IW.INI)", "[vendors]\r\n")
            .env("PATH", R"(C:\TOOLS;Q:\ABSENT)");
        machine = builder.open(scheduler);
        auto& registry = machine->program_registry();
        // The names are in lower case, the form in which resolve reports them. "nobody.exe" is
        // left out on purpose, as the error test needs a marker that matches no program.
        for (const char* name : {"iwinit.exe", "regedit.exe", "notepad.exe", "systool.exe", "pathtool.exe",
                                 "hwmdcabl.exe", "logmidi.exe"}) {
            registry.add(name, scripted([this](ScriptedProgram& p) { last = &p; }));
        }
        // Bare names such as "iwinit" and relative ones such as "..\WINDOWS\regedit.exe" are
        // looked up from here.
        machine->files().ch_dir(R"(C:\IWAVE)");
    }

    // Members are destroyed in reverse order, so the machine goes first, while the scheduler and
    // the builder it was opened with still exist.
    support::ManualScheduler scheduler;
    support::MachineBuilder builder;
    std::unique_ptr<platform::Machine> machine;
    // Points to the program started last through the fixture's script and does not own it. Each
    // further start overwrites it, and it is of use only while that program runs.
    ScriptedProgram* last = nullptr;
};

// A bare name is found in the current directory, in WINDOWS, in its SYSTEM folder and along PATH,
// and .EXE is added where no extension was given. The path comes back in its stored case, the
// program name in lower case.
TEST_F(ProgramsTest, FindsTheExecutableAsWindowsDoes)
{
    struct Case {
        const char* line;
        const char* path;
        const char* program;
        const char* tail;
    };
    // In the unquoted "C:\Program Files\Hubis midi cable\HWMDCABL.EXE IN=1 OUT=3" the first space
    // does not end the path. The name has to be extended across spaces until a file fits, and only
    // the rest, "IN=1 OUT=3", becomes the argument tail.
    const Case cases[] = {
        {"iwinit", R"(C:\IWAVE\IWINIT.EXE)", "iwinit.exe", ""},
        {"IWINIT.exe -v9", R"(C:\IWAVE\IWINIT.EXE)", "iwinit.exe", "-v9"},
        {R"(regedit C:\WINDOWS\MIDMEDIA.REG)", R"(C:\WINDOWS\REGEDIT.EXE)", "regedit.exe", R"(C:\WINDOWS\MIDMEDIA.REG)"},
        {R"(C:\WINDOWS\Notepad C:\KVX\README.TXT)", R"(C:\WINDOWS\NotePad.Exe)", "notepad.exe", R"(C:\KVX\README.TXT)"},
        {"systool", R"(C:\WINDOWS\SYSTEM\SYSTOOL.EXE)", "systool.exe", ""},
        {"pathtool x", R"(C:\TOOLS\PATHTOOL.EXE)", "pathtool.exe", "x"},
        {R"(\WINDOWS\REGEDIT.EXE)", R"(C:\WINDOWS\REGEDIT.EXE)", "regedit.exe", ""},
        {R"(..\WINDOWS\regedit.exe /E)", R"(C:\WINDOWS\REGEDIT.EXE)", "regedit.exe", "/E"},
        {R"(C:\Program Files\Hubis midi cable\HWMDCABL.EXE IN=1 OUT=3)",
         R"(C:\Program Files\Hubis midi cable\HWMDCABL.EXE)", "hwmdcabl.exe", "IN=1 OUT=3"},
        {R"("C:\Program Files\Hubis midi cable\HWMDCABL.EXE" IN=1)",
         R"(C:\Program Files\Hubis midi cable\HWMDCABL.EXE)", "hwmdcabl.exe", "IN=1"},
        {R"(C:\KVX\DATA5.PAK C:\tempxxx.mid)", R"(C:\KVX\DATA5.PAK)", "logmidi.exe", R"(C:\tempxxx.mid)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto resolved = machine->programs().resolve(c.line);
        EXPECT_EQ(resolved.path, c.path);
        EXPECT_EQ(resolved.program_name, c.program);
        EXPECT_EQ(resolved.argument_tail, c.tail);
    }
}

// 53 means that no file was found, also when the folder or the drive is missing. 5 means that a
// file was found but stands for no registered program, or that the line is blank.
TEST_F(ProgramsTest, MissingFilesAre53AndFilesThatAreNoProgramAre5)
{
    struct Case {
        const char* line;
        int error;
    };
    const Case cases[] = {
        {"nothere.exe", 53},
        {"nothere", 53},
        {R"(C:\NODIR\IWINIT.EXE)", 53},
        {R"(Q:\IWINIT.EXE)", 53},
        {R"(C:\IWAVE\IW.INI)", 5},
        {R"(C:\WINDOWS\STRANGE.EXE)", 5},  // marked for a program the machine has not got
        {"", 5},
        {"   ", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(error_code_of([&] { machine->programs().start(c.line, WindowStyle::Hidden); }), c.error);
    }
    // Failed starts are recorded too, one for each case, with their error and task 0, which is
    // never the number of a started program. The list of started command lines leaves them out.
    // ASSERT is used because the next lines index into the list.
    ASSERT_EQ(machine->record().starts().size(), std::size(cases));
    EXPECT_EQ(machine->record().starts()[0].error, 53);
    EXPECT_EQ(machine->record().starts()[0].task, 0u);
    EXPECT_TRUE(machine->record().started_command_lines().empty());
    EXPECT_TRUE(machine->programs().running_tasks().empty());
}

TEST_F(ProgramsTest, AStartIsRecordedAndTheProgramGetsItsContext)
{
    machine->files().copy_file(R"(C:\KVX\DATA5.PAK)", R"(C:\WINDOWS\LOGMIDI.EXE)");
    // Moves away from the directory set by the fixture, so the context below can be seen to take
    // the machine's directory at the time of the start.
    machine->files().ch_dir(R"(C:\)");
    auto task = machine->programs().start(R"(C:\WINDOWS\LOGMIDI.EXE "C:\temp xxx.mid" -q)", WindowStyle::MinimizedNoFocus);
    EXPECT_NE(task, 0u);
    ASSERT_NE(last, nullptr);
    // The tail keeps the quotes exactly as typed, while the argument list is split at spaces
    // outside quotes and drops them: "C:\temp xxx.mid" stays one argument and -q is the second.
    const auto& ctx = last->context();
    EXPECT_EQ(ctx.task, task);
    EXPECT_EQ(ctx.program_name, "logmidi.exe");
    EXPECT_EQ(ctx.program_path, R"(C:\WINDOWS\LOGMIDI.EXE)");
    EXPECT_EQ(ctx.argument_tail, R"("C:\temp xxx.mid" -q)");
    EXPECT_EQ(ctx.arguments, (std::vector<std::string>{R"(C:\temp xxx.mid)", "-q"}));
    EXPECT_EQ(ctx.style, WindowStyle::MinimizedNoFocus);
    EXPECT_EQ(ctx.current_directory, R"(C:\)");
    EXPECT_EQ(ctx.full_path("CUSTOM.INI"), R"(C:\CUSTOM.INI)");
    EXPECT_EQ(ctx.output, nullptr);

    ASSERT_EQ(machine->record().starts().size(), 1u);
    const auto& start = machine->record().starts()[0];
    EXPECT_EQ(start.command_line, R"(C:\WINDOWS\LOGMIDI.EXE "C:\temp xxx.mid" -q)");
    EXPECT_EQ(start.style, WindowStyle::MinimizedNoFocus);
    EXPECT_EQ(start.current_directory, R"(C:\)");
    EXPECT_EQ(start.path, R"(C:\WINDOWS\LOGMIDI.EXE)");
    EXPECT_EQ(start.program_name, "logmidi.exe");
    EXPECT_EQ(start.task, task);

    // A second program runs beside the first with its own task number. The filter on the next
    // lines ignores case and must return only the first.
    auto other = machine->programs().start(R"(C:\IWAVE\IWINIT)", WindowStyle::Hidden);
    EXPECT_NE(other, task);
    EXPECT_EQ(machine->programs().running_tasks("LOGMIDI.EXE"), std::vector<platform::TaskId>{task});
}

// Paths are made full by rule alone, so the files need not exist and a new name keeps its case. A
// leading backslash keeps only the drive of the program's directory, and "C:x.txt" starts from
// that directory itself.
TEST_F(ProgramsTest, ContextPathsAreMadeFullAgainstTheProgramsOwnDirectory)
{
    platform::StartOptions options;
    options.current_directory = R"(C:\IWAVE)";
    machine->programs().start("iwinit", WindowStyle::Hidden, options);
    ASSERT_NE(last, nullptr);
    const auto& ctx = last->context();
    EXPECT_EQ(ctx.full_path("iwinit.log"), R"(C:\IWAVE\iwinit.log)");
    EXPECT_EQ(ctx.full_path(R"(\CUSTOM.INI)"), R"(C:\CUSTOM.INI)");
    EXPECT_EQ(ctx.full_path(R"(C:\WINDOWS\WIN.INI)"), R"(C:\WINDOWS\WIN.INI)");
    EXPECT_EQ(ctx.full_path("C:x.txt"), R"(C:\IWAVE\x.txt)");
}

TEST_F(ProgramsTest, StartDoesNotWaitAndAnEndedProgramLeavesNothingRunning)
{
    bool wrote = false;
    bool late_timer_ran = false;
    std::unique_ptr<platform::BasicWindow> window;
    // Adding a name again replaces the fixture's script. The window is held by the test and not by
    // the program, so it still exists as an object when the program has ended.
    machine->program_registry().add("iwinit.exe", scripted([&](ScriptedProgram& p) {
        window = std::make_unique<platform::BasicWindow>(p.context(), "Initialising");
        p.after(100, [&p, &wrote] {
            wrote = true;
            p.exit(3);
        });
        p.after(200, [&] { late_timer_ran = true; });
    }));

    auto task = machine->programs().start("iwinit", WindowStyle::NormalFocus);
    // start has returned with the program running and its window active, but the timer at 100 has
    // not fired because time has not moved.
    EXPECT_FALSE(wrote);
    EXPECT_TRUE(machine->programs().running(task));
    EXPECT_EQ(machine->windows().active_title(), "Initialising");

    // Fires the first timer, which calls exit(3) from within the program's own callback. The task,
    // its window and the program object must all be gone from the machine when advance returns.
    scheduler.advance(100);
    EXPECT_TRUE(wrote);
    EXPECT_FALSE(machine->programs().running(task));
    EXPECT_EQ(machine->programs().program(task), nullptr);
    EXPECT_EQ(machine->windows().find("Initialising"), 0u);  // gone at once, before the loop runs
    ASSERT_EQ(machine->record().exits().size(), 1u);
    EXPECT_EQ(machine->record().exits()[0].exit_code, 3);
    EXPECT_EQ(machine->record().exits()[0].task, task);

    // Passes the time of the second timer, which was still pending at the exit. It must not run,
    // as its callback belongs to a program that no longer exists.
    scheduler.advance(500);
    EXPECT_FALSE(late_timer_ran);
    window.reset();  // the window outlives its program here; closing it again is harmless
}

// An exception thrown by the script during the start does not reach the caller. It becomes an exit
// with code 255 that carries the exception's text, and start still returns a valid task number.
TEST_F(ProgramsTest, AProgramThatBreaksDownEndsAndTheStartStillSucceeds)
{
    machine->program_registry().add("iwinit.exe", scripted([](ScriptedProgram&) { throw std::runtime_error("no card"); }));
    auto task = machine->programs().start("iwinit", WindowStyle::Hidden);
    EXPECT_NE(task, 0u);
    EXPECT_FALSE(machine->programs().running(task));
    ASSERT_EQ(machine->record().exits().size(), 1u);
    EXPECT_EQ(machine->record().exits()[0].exit_code, 255);
    EXPECT_EQ(machine->record().exits()[0].failure, "no card");
}

// The fixture's script never exits by itself, so the code stays unset until terminate. The
// callback has run by the time terminate returns, with exit code 1.
TEST_F(ProgramsTest, ExitCallbackTellsTheStarterAndTerminateEndsTheProgram)
{
    std::optional<int> code;
    platform::StartOptions options;
    options.on_exit = [&](int c) { code = c; };
    auto task = machine->programs().start("iwinit", WindowStyle::Hidden, options);
    EXPECT_FALSE(code);
    machine->programs().terminate(task);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(machine->programs().running(task));
}

TEST_F(ProgramsTest, CountingPauseLetsTheMachinesProgramsRunButNotTheLoop)
{
    std::vector<std::string> order;
    machine->program_registry().add("logmidi.exe", scripted([&](ScriptedProgram& p) {
        p.after(300, [&] {
            order.push_back("listing written");
            p.exit();
        });
    }));
    // This timer belongs to the scheduler and not to a program. It is due at 10, well before the
    // program's at 300, yet must wait until the pause is over.
    scheduler.schedule(10, [&] { order.push_back("own timer"); });

    machine->programs().start(R"(C:\KVX\DATA5.PAK)", WindowStyle::MinimizedNoFocus);
    // 2000001 counts at half a microsecond are 1000000.5, rounded up to 1000001. The clock moves
    // by just that much, and the program's timer fires on the way.
    platform::pause_counts(*machine, 2000001);
    EXPECT_EQ(order, std::vector<std::string>{"listing written"});
    EXPECT_EQ(scheduler.now_us(), 1000001);  // half a microsecond a count

    // Runs what became due during the pause without moving the clock, so the held timer comes
    // second.
    scheduler.run_due();
    EXPECT_EQ(order, (std::vector<std::string>{"listing written", "own timer"}));
}

// Odd counts round up: 1001 counts are 500.5 microseconds and give 501. Zero counts give no pause.
TEST(CountingPause, NominalLengths)
{
    EXPECT_EQ(platform::counting_pause_us(2000001), 1000001);
    EXPECT_EQ(platform::counting_pause_us(500001), 250001);
    EXPECT_EQ(platform::counting_pause_us(1001), 501);
    EXPECT_EQ(platform::counting_pause_us(0), 0);
}

// The marker must open the very first line, so one after an "MZ" line is ignored. The name is
// returned in lower case, the line may lack its ending, and a marker followed only by spaces names
// nothing.
TEST(ProgramMarker, OnlyAFirstLineMarkerNamesAProgram)
{
    EXPECT_EQ(ProgramRegistry::marked_name(ProgramRegistry::stub_bytes("LogMidi.EXE")), "logmidi.exe");
    EXPECT_EQ(ProgramRegistry::marked_name("#!machine-program iwinit.exe"), "iwinit.exe");
    EXPECT_EQ(ProgramRegistry::marked_name("#!machine-program   \r\n"), std::nullopt);
    EXPECT_EQ(ProgramRegistry::marked_name("MZ\r\n#!machine-program iwinit.exe\r\n"), std::nullopt);
    EXPECT_EQ(ProgramRegistry::marked_name(""), std::nullopt);
}

} // namespace
