/*
 * Makes Windows paths full and passes a program's output, timers and exit on through its context:
 * timers go to Programs under the task number, exit() to the function stored there. The context
 * must be set before these members are used, so a program cannot call them from its constructor.
 */
#include "platform/Program.h"

#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramOutput.h"
#include "platform/Programs.h"

#include <cctype>

namespace platform {

namespace {

bool separator(char c) { return c == '\\' || c == '/'; }

bool has_drive(std::string_view path)
{
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

std::string join(std::string_view directory, std::string_view rest)
{
    std::string result(directory);
    if (rest.empty())
        return result;
    // A directory such as "C:\" already ends in a separator and gets no second one.
    if (result.empty() || !separator(result.back()))
        result += '\\';
    result += rest;
    return result;
}

} // namespace

std::string full_path_in(const FileSystem& files, std::string_view directory, std::string_view path)
{
    if (has_drive(path)) {
        std::string_view rest = path.substr(2);
        if (!rest.empty() && separator(rest.front()))
            return std::string(path);
        char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
        // With `directory` C:\IWAVE, "C:X" becomes C:\IWAVE\X, while "D:X" has to ask the file
        // system for the current directory of D.
        bool same = has_drive(directory) && std::toupper(static_cast<unsigned char>(directory[0])) == drive;
        return join(same ? std::string(directory) : files.cur_dir(drive), rest);
    }
    if (!path.empty() && separator(path.front())) {
        if (path.size() >= 2 && separator(path[1]))
            return std::string(path);  // a UNC path: left for the file system to refuse
        // The first two characters of `directory` are its drive: "\X" against C:\IWAVE gives C:\X.
        return std::string(directory.substr(0, 2)) + std::string(path);
    }
    return join(directory, path);
}

std::string ProgramContext::full_path(std::string_view path) const
{
    return full_path_in(machine.files(), current_directory, path);
}

void Program::write(std::string_view bytes)
{
    if (context_->output)
        context_->output->write(bytes);
}

void Program::write_line(std::string_view line)
{
    if (context_->output)
        context_->output->write_line(line);
}

ProcessTimerId Program::after(std::int64_t delay_ms, std::function<void()> task)
{
    return context_->machine.programs().schedule_for(context_->task, delay_ms, std::move(task));
}

void Program::cancel(ProcessTimerId id)
{
    context_->machine.programs().cancel_timer(id);
}

void Program::exit(int exit_code)
{
    // Once Programs has marked the program ended, a further exit() does nothing.
    if (!ended_ && context_->exit)
        context_->exit(exit_code);
}

} // namespace platform
