#pragma once

#include "platform/Scheduler.h"
#include "platform/WindowStyle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Machine;
class Program;
class Output;
class BasicWindow;
struct ProgramContext;

// Options of a start beyond Shell's two arguments; the batch interpreter uses them.
struct StartOptions {
    std::optional<std::string> current_directory;  // default: the machine's current directory
    std::shared_ptr<Output> output;                // standard output; null: nowhere
    BasicWindow* console = nullptr;                // the DOS window the program runs in
    std::function<void(int exit_code)> on_exit;    // called as the program ends; schedule, do not run, from here
};

// Which program a command line starts, found without starting it.
struct ResolvedStart {
    std::string path;           // full Windows path of the file
    std::string program_name;   // registered name, or "command.com" for a batch file
    std::string executable;     // the first token as it was read
    std::string argument_tail;
    bool batch = false;
};

// Starts and keeps the machine's programs (Shell). A start parses the command line as Windows does,
// finds the file on the machine and runs the program it is, without waiting: start() returns once
// the program's own start() has returned. Every start is recorded, failed ones with their error.
//
// Finding the file: the executable as given, or, without an extension, with .COM, .EXE and .BAT
// tried in turn; a name without a directory is looked for in the current directory, the Windows
// directory, the Windows SYSTEM directory and each directory of PATH. No such file: Error 53. A file
// that is there but is no program of the machine (no marker, no registered name, not .BAT): Error 5,
// as Shell reports a file it cannot run.
//
// Opening a document through the registry's association (the command under HKEY_CLASSES_ROOT for
// its extension, with "%1") is a reading of the registry followed by an ordinary start(); it is
// added beside start() when a program needs it.
class Programs {
public:
    explicit Programs(Machine& machine);
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    // Shell(command_line, style). Throws Error 53 or 5 as above; nothing is recorded as running then.
    TaskId start(std::string_view command_line, WindowStyle style);
    TaskId start(std::string_view command_line, WindowStyle style, StartOptions options);

    // The program a start would run from `current_directory` (default: the machine's). Throws as start().
    ResolvedStart resolve(std::string_view command_line, std::optional<std::string> current_directory = {}) const;

    bool running(TaskId task) const;
    std::vector<TaskId> running_tasks() const;
    // Running instances of a registered program (letter case ignored).
    std::vector<TaskId> running_tasks(std::string_view program_name) const;
    Program* program(TaskId task) const;  // null once it has ended
    // Asks a running program to end (Program::terminate).
    void terminate(TaskId task);

    // A busy pause of the program that calls it: the loop's own events wait, while the machine's
    // programs (separate processes) go on with their timers that fall due during it.
    void pause_us(std::int64_t microseconds);

    // Process timers, used through Program::after.
    ProcessTimerId schedule_for(TaskId task, std::int64_t delay_ms, std::function<void()> work);
    void cancel_timer(ProcessTimerId id);
    // Ends a task: through Program::exit.
    void finish(TaskId task, int exit_code, std::string failure = {});

private:
    struct Running;
    struct Timer {
        TaskId task = 0;
        std::int64_t due_ms = 0;
        Scheduler::TaskId scheduled = 0;
        std::function<void()> work;
    };
    void run_timer(ProcessTimerId id);
    void run_guarded(TaskId task, const std::function<void()>& work);
    std::optional<ResolvedStart> find_executable(std::string_view executable, const std::string& current_directory) const;
    std::string identify(const std::string& path) const;

    Machine& machine_;
    std::map<TaskId, std::unique_ptr<Running>> running_;
    std::vector<std::unique_ptr<Running>> finished_;  // ended, destroyed on the loop
    Scheduler::TaskId sweep_ = 0;
    std::map<ProcessTimerId, Timer> timers_;
    TaskId next_task_ = 1;
    ProcessTimerId next_timer_ = 1;
};

} // namespace platform
