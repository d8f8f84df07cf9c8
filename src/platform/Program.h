#pragma once

#include "platform/WindowStyle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Machine;
class Output;
class BasicWindow;
class FileSystem;

// What a machine program is started with.
struct ProgramContext {
    explicit ProgramContext(Machine& on) : machine(on) {}

    Machine& machine;
    TaskId task = 0;
    std::string command_line;            // as given to the start
    std::string program_name;            // the registered name that runs, e.g. "iwinit.exe"
    std::string program_path;            // the file that was started, a full Windows path
    std::string argument_tail;           // the command line after the executable
    std::vector<std::string> arguments;  // the tail split as the C runtime splits it
    WindowStyle style = WindowStyle::NormalFocus;
    std::string current_directory;       // the program's own, full ("C:\IWAVE"); set at the start
    std::shared_ptr<Output> output;      // standard output; null: it goes nowhere
    BasicWindow* console = nullptr;      // the DOS window of the batch it runs from, if shown
    std::function<void(int exit_code)> exit;  // ends the program

    // `path` made full against the program's current directory ("IWINIT.LOG" -> "C:\IWAVE\IWINIT.LOG",
    // "\X" on its drive, "D:X" against D's current directory, full paths as they are).
    std::string full_path(std::string_view path) const;
};

// `path` made full against `directory` (a full Windows path such as "C:\IWAVE" or "C:\"), as
// ProgramContext::full_path does. The result is not checked against the drives.
std::string full_path_in(const FileSystem& files, std::string_view directory, std::string_view path);

// A program of the machine: the driver's tools, Regedit, Notepad, the batch interpreter. One instance
// per start. start() returns at once; the program then lives on the event loop through after(),
// its windows and its keys, until it calls exit(). Process timers belong to the program: they stop
// when it ends, and they also run during another program's busy pause (a separate process does not
// wait for it).
class Program {
public:
    virtual ~Program() = default;

    virtual void start() = 0;
    // Asked to end from outside (its DOS window closed, the task terminated). The default ends it.
    virtual void terminate() { exit(1); }

    const ProgramContext& context() const { return *context_; }
    bool ended() const { return ended_; }

protected:
    ProgramContext& context() { return *context_; }
    Machine& machine() const { return context_->machine; }

    // Standard output (dropped when there is none).
    void write(std::string_view bytes);
    void write_line(std::string_view line);

    // Runs `task` once, `delay_ms` from now, unless the program has ended by then.
    ProcessTimerId after(std::int64_t delay_ms, std::function<void()> task);
    void cancel(ProcessTimerId id);

    // Ends the program: its windows close, its timers stop, whoever waits for it goes on.
    void exit(int exit_code = 0);

private:
    friend class Programs;
    ProgramContext* context_ = nullptr;
    bool ended_ = false;
};

} // namespace platform
