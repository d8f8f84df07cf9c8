/*
 * Starts the machine's programs, keeps the running ones by task number and ends them. start()
 * resolves the command line to a file and a program name, builds the context, enters the program
 * in running_ and only then calls its start(). A program that exits or throws ends in finish(),
 * which cancels its timers, removes its windows, records the exit and calls on_exit. start(),
 * terminate() and run_timer() enter program code through run_guarded(), so a std::exception ends
 * that task alone. Timers sit in timers_ as well as in the scheduler, so that pause_us() can run
 * them during a busy pause.
 */
#include "platform/Programs.h"

#include "platform/Batch.h"
#include "platform/CaseBlind.h"
#include "platform/CommandLine.h"
#include "platform/Environment.h"
#include "platform/Error.h"
#include "platform/EventRecord.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Program.h"
#include "platform/ProgramRegistry.h"
#include "platform/System.h"
#include "platform/WindowList.h"

#include <algorithm>

namespace platform {

// The name under which a batch file runs, as Windows 95 runs one.
static constexpr const char* batch_program = "command.com";

// What is owned for a task until it ends. The program holds a raw pointer to the context, so the
// two are kept together; members are destroyed in reverse order, the program before its context.
struct Programs::Running {
    std::unique_ptr<ProgramContext> context;
    std::unique_ptr<Program> program;
    std::function<void(int)> on_exit;
};

Programs::Programs(Machine& machine)
    : machine_(machine)
{
}

Programs::~Programs()
{
    // The scheduled callbacks capture `this` and must not outlive it.
    for (auto& [id, timer] : timers_)
        machine_.scheduler().cancel(timer.scheduled);
    if (sweep_ != 0)
        machine_.scheduler().cancel(sweep_);
    // Programs that still run go with the machine; their windows leave the desktop first.
    for (auto& [task, running] : running_)
        machine_.windows().remove_owned_by(task);
}

namespace {

std::string last_component(std::string_view path)
{
    std::size_t slash = path.find_last_of("\\/:");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool has_extension(std::string_view path)
{
    return last_component(path).find('.') != std::string::npos;
}

bool has_directory(std::string_view path)
{
    return path.find_first_of("\\/:") != std::string_view::npos;
}

std::vector<std::string> split_path_variable(std::string_view value)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts are dropped: "C:\DOS;;C:\IWAVE" gives two directories.
    while (start <= value.size()) {
        std::size_t end = value.find(';', start);
        if (end == std::string_view::npos)
            end = value.size();
        std::string_view part = trim(value.substr(start, end - start));
        if (!part.empty())
            parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

} // namespace

std::optional<ResolvedStart> Programs::find_executable(std::string_view executable, const std::string& current_directory) const
{
    const FileSystem& files = machine_.files();
    std::vector<std::string> names;
    // A name with a dot is tried only as written; "IWINIT" is tried as IWINIT.COM, IWINIT.EXE,
    // then IWINIT.BAT.
    if (has_extension(executable)) {
        names.emplace_back(executable);
    } else {
        for (const char* ext : {".COM", ".EXE", ".BAT"})
            names.push_back(std::string(executable) + ext);
    }
    std::vector<std::string> directories{current_directory};
    // A name with a directory or drive is looked up against the current directory alone, without
    // PATH.
    if (!has_directory(executable)) {
        std::string windows = machine_.system().windows_directory();
        directories.push_back(windows);
        directories.push_back(windows + "\\SYSTEM");
        if (auto path = machine_.environment().get("PATH")) {
            for (auto& dir : split_path_variable(*path))
                directories.push_back(full_path_in(files, current_directory, dir));
        }
    }
    // The directory counts before the extension: X.BAT in the current directory is found ahead of
    // X.COM in the Windows directory.
    for (const auto& directory : directories) {
        for (const auto& name : names) {
            try {
                std::string candidate = full_path_in(files, directory, name);
                if (files.file_exists(candidate)) {
                    ResolvedStart found;
                    found.path = files.full_path(candidate);
                    found.executable = std::string(executable);
                    return found;
                }
            } catch (const Error&) {
                // A directory of PATH on an absent drive, a bad name: not here.
            }
        }
    }
    return std::nullopt;
}

std::string Programs::identify(const std::string& path) const
{
    const ProgramRegistry& registry = machine_.program_registry();
    // The marker is looked for in the first 256 bytes and comes before the file name, so a marked
    // file ending in .bat runs the marked program and not the batch interpreter.
    std::string head = machine_.files().read_bytes(path, 0, 256);
    if (auto marked = ProgramRegistry::marked_name(head)) {
        if (!registry.contains(*marked))
            throw Error(ErrorCode::InvalidCall, path + " is marked as " + *marked + ", which this machine does not have");
        return *marked;
    }
    std::string name = to_lower_ascii(last_component(path));
    if (name.size() > 4 && name.substr(name.size() - 4) == ".bat")
        return batch_program;
    if (registry.contains(name))
        return name;
    throw Error(ErrorCode::InvalidCall, path + " is not a program of this machine");
}

ResolvedStart Programs::resolve(std::string_view command_line, std::optional<std::string> current_directory) const
{
    std::string directory = current_directory ? *current_directory : machine_.files().cur_dir();
    auto readings = CommandLine::readings(command_line);
    if (readings.front().executable.empty())
        throw Error(ErrorCode::InvalidCall, "empty command line");
    // The readings are tried in order and the first whose file exists decides; if identify() then
    // refuses that file, its error ends the search.
    for (const auto& reading : readings) {
        if (auto found = find_executable(reading.executable, directory)) {
            found->program_name = identify(found->path);
            found->batch = found->program_name == batch_program;
            found->argument_tail = reading.tail;
            return *found;
        }
    }
    throw Error(ErrorCode::FileNotFound, readings.front().executable);
}

TaskId Programs::start(std::string_view command_line, WindowStyle style)
{
    return start(command_line, style, {});
}

TaskId Programs::start(std::string_view command_line, WindowStyle style, StartOptions options)
{
    std::string directory = options.current_directory ? *options.current_directory : machine_.files().cur_dir();
    EventRecord::Start record;
    record.command_line = std::string(command_line);
    record.style = style;
    record.current_directory = directory;

    ResolvedStart resolved;
    std::unique_ptr<Program> program;
    try {
        resolved = resolve(command_line, directory);
        record.path = resolved.path;
        program = resolved.batch ? std::make_unique<Batch>() : machine_.program_registry().create(resolved.program_name);
        if (!program)
            throw Error(ErrorCode::InvalidCall, resolved.program_name);
    } catch (const Error& error) {
        // A failed start is recorded with its error and then reported to the caller; no task
        // number has been taken yet.
        record.error = error.code();
        machine_.record().add_start(std::move(record));
        throw;
    }

    TaskId task = next_task_++;
    auto context = std::make_unique<ProgramContext>(machine_);
    context->task = task;
    context->command_line = std::string(command_line);
    context->program_name = resolved.program_name;
    context->program_path = resolved.path;
    context->argument_tail = resolved.argument_tail;
    context->arguments = split_arguments(resolved.argument_tail);
    context->style = style;
    context->current_directory = directory;
    context->output = std::move(options.output);
    context->console = options.console;
    // The number is captured rather than a pointer to the program, so a late call finds no such
    // task in finish() and does nothing.
    context->exit = [this, task](int code) { finish(task, code); };

    record.program_name = resolved.program_name;
    record.task = task;
    // Recorded before the program runs, since it may exit inside its own start() and its exit must
    // come after its start in the record.
    machine_.record().add_start(std::move(record));

    // This pointer and the next stay good after the moves below: the unique_ptrs change hands, the
    // objects stay where they are.
    program->context_ = context.get();
    Program* started = program.get();
    // The task must be in running_ before start() is called, because schedule_for() and finish()
    // ignore a task that is not there.
    running_.emplace(task, std::make_unique<Running>(Running{std::move(context), std::move(program), std::move(options.on_exit)}));
    run_guarded(task, [started] { started->start(); });
    return task;
}

void Programs::run_guarded(TaskId task, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& failure) {
        // A program that breaks down ends like a crashed process; the one that started it goes on.
        finish(task, 255, failure.what());
    }
}

void Programs::finish(TaskId task, int exit_code, std::string failure)
{
    // A task that has already ended is ignored, so on_exit runs at most once and the first exit
    // code stands.
    auto it = running_.find(task);
    if (it == running_.end())
        return;
    std::unique_ptr<Running> ended = std::move(it->second);
    running_.erase(it);
    ended->program->ended_ = true;

    for (auto timer = timers_.begin(); timer != timers_.end();) {
        if (timer->second.task == task) {
            machine_.scheduler().cancel(timer->second.scheduled);
            timer = timers_.erase(timer);
        } else {
            ++timer;
        }
    }
    machine_.windows().remove_owned_by(task);

    EventRecord::Exit exit;
    exit.task = task;
    exit.program_name = ended->context->program_name;
    exit.exit_code = exit_code;
    exit.failure = std::move(failure);
    machine_.record().add_exit(std::move(exit));

    auto on_exit = std::move(ended->on_exit);
    // The program may be inside one of its own calls: it is destroyed on the loop, later.
    finished_.push_back(std::move(ended));
    // One sweep serves the programs that end before it runs; it sets sweep_ back to 0 so that a
    // later end schedules another.
    if (sweep_ == 0) {
        sweep_ = machine_.scheduler().schedule(0, [this] {
            sweep_ = 0;
            finished_.clear();
        });
    }
    // Called last, when the task is out of running_ and its exit is recorded, so the callback sees
    // it as ended.
    if (on_exit)
        on_exit(exit_code);
}

bool Programs::running(TaskId task) const
{
    return running_.count(task) != 0;
}

std::vector<TaskId> Programs::running_tasks() const
{
    std::vector<TaskId> tasks;
    for (const auto& [task, running] : running_)
        tasks.push_back(task);
    return tasks;
}

std::vector<TaskId> Programs::running_tasks(std::string_view program_name) const
{
    std::vector<TaskId> tasks;
    for (const auto& [task, running] : running_) {
        if (iequals(running->context->program_name, program_name))
            tasks.push_back(task);
    }
    return tasks;
}

Program* Programs::program(TaskId task) const
{
    auto it = running_.find(task);
    return it == running_.end() ? nullptr : it->second->program.get();
}

void Programs::terminate(TaskId task)
{
    if (Program* target = program(task))
        run_guarded(task, [target] { target->terminate(); });
}

ProcessTimerId Programs::schedule_for(TaskId task, std::int64_t delay_ms, std::function<void()> work)
{
    // An ended program gets 0 and no timer, so nothing can call into it later.
    if (!running(task))
        return 0;
    ProcessTimerId id = next_timer_++;
    delay_ms = std::max<std::int64_t>(delay_ms, 0);
    Timer timer;
    timer.task = task;
    timer.due_ms = machine_.scheduler().now_ms() + delay_ms;
    timer.work = std::move(work);
    timer.scheduled = machine_.scheduler().schedule(delay_ms, [this, id] { run_timer(id); });
    timers_.emplace(id, std::move(timer));
    return id;
}

void Programs::cancel_timer(ProcessTimerId id)
{
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    machine_.scheduler().cancel(it->second.scheduled);
    timers_.erase(it);
}

void Programs::run_timer(ProcessTimerId id)
{
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    // Taken out of the map before it runs: the work may end its task or set and cancel timers,
    // which changes timers_.
    Timer timer = std::move(it->second);
    timers_.erase(it);
    run_guarded(timer.task, timer.work);
}

void Programs::pause_us(std::int64_t microseconds)
{
    Scheduler& scheduler = machine_.scheduler();
    // A pause of 5000 us with timers due in 2 and 10 ms waits 2000, runs the first, finds that the
    // second needs 8000 with 3000 left, and waits those out.
    std::int64_t left = std::max<std::int64_t>(microseconds, 0);
    for (;;) {
        // Searched anew each round, since the work just run may have added or removed timers.
        // Equal due times run in order of their ids.
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
            return a.second.due_ms != b.second.due_ms ? a.second.due_ms < b.second.due_ms : a.first < b.first;
        });
        if (next == timers_.end())
            break;
        std::int64_t wait = std::max<std::int64_t>(0, (next->second.due_ms - scheduler.now_ms()) * 1000);
        if (wait > left)
            break;
        if (wait > 0) {
            scheduler.pause_us(wait);
            left -= wait;
        }
        ProcessTimerId id = next->first;
        // The scheduler's own callback is cancelled because run_timer() is called directly here;
        // the id is copied first, as the entry is erased there.
        scheduler.cancel(next->second.scheduled);
        run_timer(id);
    }
    if (left > 0)
        scheduler.pause_us(left);
}

} // namespace platform
