/*
 * Interprets a batch file as a chain of callbacks instead of a blocking loop. The file is read
 * whole at the start, and lines run one after another until one starts a program; the loop then
 * returns, and the program's exit callback queues the next round. The waiting, chained and child
 * fields carry the state across that gap, so they have to be set before a program starts and
 * cleared when it ends. Normal end, EXIT and termination all leave through the same closing step.
 */
#include "platform/Batch.h"

#include "platform/BasicWindow.h"
#include "platform/CaseBlind.h"
#include "platform/CommandLine.h"
#include "platform/Environment.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramOutput.h"
#include "platform/Programs.h"

#include <cctype>

namespace platform {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The file name without its directory and extension, in capitals: "C:\WINDOWS\MIDIPLAY.BAT" -> "MIDIPLAY".
std::string base_name(std::string_view path)
{
    // The colon counts as a separator too, so "C:PLAY.BAT" gives "PLAY". Only the last dot is cut:
    // "A.B.BAT" gives "A.B".
    std::size_t slash = path.find_last_of("\\/:");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return to_upper_ascii(dot == std::string_view::npos ? name : name.substr(0, dot));
}

void say(const std::shared_ptr<Output>& output, std::string_view line)
{
    if (output)
        output->write_line(line);
}

// Expects text without leading blanks, as a blank in front would give an empty first word. "CALL
// PLAY x" becomes "CALL" and "PLAY x".
std::pair<std::string, std::string> first_word(std::string_view command)
{
    std::size_t end = 0;
    while (end < command.size() && !is_blank(command[end]))
        ++end;
    return {std::string(command.substr(0, end)), std::string(trim(command.substr(end)))};
}

} // namespace

Batch::Batch() = default;
// Defined here because the header only forward-declares BasicWindow, and the unique_ptr member
// needs the complete type to delete it.
Batch::~Batch() = default;

BasicWindow* Batch::console() const
{
    // The batch's own window comes first, otherwise the one inherited from its starter; null when
    // there is neither.
    return console_ ? console_.get() : context().console;
}

void Batch::start()
{
    const ProgramContext& ctx = context();
    // Later changes to the file, even its deletion by one of its own lines, do not affect this
    // run.
    lines_ = machine().files().read_lines(ctx.program_path);
    parameters_.push_back(ctx.program_path);
    for (auto& parameter : split_batch_parameters(ctx.argument_tail))
        parameters_.push_back(std::move(parameter));
    current_directory_ = ctx.current_directory;
    if (!ctx.console && ctx.style != WindowStyle::Hidden) {
        console_ = std::make_unique<BasicWindow>(ctx, base_name(ctx.program_path));
        console_->on_close = [this] { terminate(); };
    }
    // Kept for restoring after each program. An inherited window already carries the caller's
    // addition, so PLAY.EXE run from SUB.BAT, itself called from MAIN.BAT, shows "MAIN - SUB -
    // PLAY".
    if (BasicWindow* window = console())
        console_title_ = window->title();
    after(0, [this] { next_line(); });
}

void Batch::terminate()
{
    // Moving to the end keeps further lines from running. The child id is cleared before the child
    // is ended, so a repeated call meanwhile finds nothing to end twice.
    next_ = lines_.size();
    TaskId child = child_;
    child_ = 0;
    if (child != 0)
        machine().programs().terminate(child);
    finish_batch(1);
}

void Batch::next_line()
{
    // Skipped lines and internal commands return false and stay in this loop; only a started
    // program leaves it.
    while (!waiting_ && next_ < lines_.size()) {
        if (run_line(lines_[next_++]))
            return;
    }
    if (!waiting_)
        finish_batch(0);
}

bool Batch::run_line(const std::string& text)
{
    std::string line(trim(text));
    if (!line.empty() && line.front() == '@')
        line = std::string(trim(std::string_view(line).substr(1)));
    if (line.empty() || line.front() == ':')
        return false;
    // Tested before redirections are split off, so "REM > file" creates no file.
    auto [word, rest] = first_word(line);
    if (iequals(word, "REM"))
        return false;

    Line parsed = split_redirect(line);
    std::string command(trim(substitute(parsed.command)));
    // A line with nothing but a redirection stops here, before its file is opened.
    if (command.empty())
        return false;
    std::shared_ptr<Output> output = context().output;
    if (parsed.redirect) {
        try {
            output = std::make_shared<FileOutput>(machine().files(), full_path(substitute(parsed.redirect->target)),
                                                  parsed.redirect->mode);
        } catch (const Error&) {
            // There is no file to write to, so the message goes to the batch's own output and the
            // command is not run.
            say(context().output, "File creation error");
            return false;
        }
    }
    auto [name, arguments] = first_word(command);
    if (iequals(name, "CALL"))
        return run_program(arguments, output, Call::Return);
    // Internal commands win over programs of the same name. A program gets the whole command, not
    // the split words, so its quoting stays intact.
    if (run_internal(name, arguments, output))
        return false;
    return run_program(command, output, Call::Chain);
}

// Copies the text and takes out each redirection with its target. `ECHO hi >> "a b.txt"` leaves
// "ECHO hi" plus blanks, with target "a b.txt" in append mode; the target loses its quotes, the
// command keeps its own.
Batch::Line Batch::split_redirect(const std::string& text)
{
    Line line;
    bool quoted = false;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"')
            quoted = !quoted;
        // Inside quotes the two signs are ordinary characters; an unclosed quote makes the rest of
        // the line literal.
        if (quoted || (c != '>' && c != '<')) {
            line.command += c;
            ++i;
            continue;
        }
        bool input = c == '<';
        RedirectMode mode = RedirectMode::Truncate;
        ++i;
        if (!input && i < text.size() && text[i] == '>') {
            mode = RedirectMode::Append;
            ++i;
        }
        while (i < text.size() && is_blank(text[i]))
            ++i;
        std::string target;
        bool target_quoted = false;
        while (i < text.size()) {
            char t = text[i];
            if (t == '"') {
                target_quoted = !target_quoted;
                ++i;
                continue;
            }
            if (!target_quoted && (is_blank(t) || t == '>' || t == '<'))
                break;
            target += t;
            ++i;
        }
        // Input redirection has nothing to feed here; the last output redirection counts.
        if (!input)
            line.redirect = Redirect{target, mode};
        line.command += ' ';
    }
    return line;
}

std::string Batch::substitute(const std::string& text) const
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A percent sign at the very end has nothing to introduce and is kept.
        if (c != '%' || i + 1 == text.size()) {
            result += c;
            continue;
        }
        char next = text[i + 1];
        if (next == '%') {
            result += '%';
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(next))) {
            // Just one digit counts, so "%10" is the first parameter followed by "0". A parameter
            // that was not given becomes nothing.
            std::size_t index = static_cast<std::size_t>(next - '0');
            if (index < parameters_.size())
                result += parameters_[index];
            ++i;
        } else if (std::size_t close = text.find('%', i + 1); close != std::string::npos && close > i + 1) {
            // An unknown variable becomes nothing as well. Inserted values are not scanned again,
            // since the loop walks the original text.
            std::string name = text.substr(i + 1, close - i - 1);
            if (auto value = machine().environment().get(name))
                result += *value;
            i = close;
        } else {
            result += c;
        }
    }
    return result;
}

// True means the word was an internal command, even if it only printed an error; false passes it
// on as a program.
bool Batch::run_internal(const std::string& name, const std::string& arguments, const std::shared_ptr<Output>& output)
{
    std::string word = to_upper_ascii(name);
    if (word == "ECHO") {
        if (arguments.empty())
            say(output, echo_ ? "ECHO is on" : "ECHO is off");
        else if (iequals(arguments, "OFF"))
            echo_ = false;
        else if (iequals(arguments, "ON"))
            echo_ = true;
        else
            say(output, arguments);
        return true;
    }
    if (word.rfind("ECHO.", 0) == 0) {
        // "ECHO.Hi there" arrives as "ECHO.Hi" and "there" and prints "Hi there"; a bare "ECHO."
        // prints an empty line.
        say(output, std::string(name.substr(5)) + (arguments.empty() ? "" : " " + arguments));
        return true;
    }
    if (word == "CLS" || word == "PAUSE")
        return true;
    if (word == "EXIT") {
        // Ends the batch through next_line, which finds no lines left and finishes with code 0.
        next_ = lines_.size();
        return true;
    }
    if (word.size() == 2 && std::isalpha(static_cast<unsigned char>(word[0])) && word[1] == ':' && arguments.empty()) {
        try {
            current_directory_ = machine().files().cur_dir(word[0]);
        } catch (const Error&) {
            say(output, "Invalid drive");
        }
        return true;
    }
    if (word == "CD" || word == "CHDIR") {
        if (arguments.empty()) {
            say(output, current_directory_);
            return true;
        }
        try {
            std::string target = full_path(arguments);
            if (!machine().files().directory_exists(target))
                throw Error(ErrorCode::PathNotFound, target);
            // Another drive's directory changes nothing this batch runs in.
            if (std::toupper(static_cast<unsigned char>(target[0])) == std::toupper(static_cast<unsigned char>(current_directory_[0])))
                current_directory_ = machine().files().full_path(target);
        } catch (const Error&) {
            say(output, "Invalid directory");
        }
        return true;
    }
    if (word == "DEL" || word == "ERASE") {
        if (arguments.empty()) {
            say(output, "Required parameter missing");
            return true;
        }
        try {
            // The name is resolved against the batch's directory, which a CD here may have moved
            // away from the machine's.
            machine().files().kill(full_path(arguments));
        } catch (const Error& error) {
            say(output, error.code() == static_cast<int>(ErrorCode::FileNotFound) ? "File not found" : "Access denied");
        }
        return true;
    }
    return false;
}

bool Batch::run_program(const std::string& command, const std::shared_ptr<Output>& output, Call call)
{
    Programs& programs = machine().programs();
    ResolvedStart resolved;
    try {
        // Resolved before any state changes, so an unknown command only prints its message. The
        // result also supplies the title and tells whether it is a batch.
        resolved = programs.resolve(command, current_directory_);
    } catch (const Error&) {
        say(output, bad_command);
        return false;
    }
    StartOptions options;
    options.current_directory = current_directory_;
    options.output = output;
    options.console = console();
    options.on_exit = [this](int) { child_ended(); };
    // Both flags are set before the start because a short program may end inside it and call
    // child_ended there. Setting waiting_ afterwards would leave the batch waiting for a program
    // already gone.
    chained_ = resolved.batch && call == Call::Chain;
    waiting_ = true;
    if (BasicWindow* window = console())
        window->set_title(console_title_ + " - " + base_name(resolved.path));
    TaskId task = 0;
    try {
        task = programs.start(command, context().style, std::move(options));
    } catch (const Error&) {
        // Nothing was started, so no exit callback will undo the flags and the title; that has to
        // happen here.
        waiting_ = false;
        chained_ = false;
        if (BasicWindow* window = console())
            window->set_title(console_title_);
        say(output, bad_command);
        return false;
    }
    // A program that ended inside its own start has already let this batch go on.
    if (programs.running(task))
        child_ = task;
    // True even if the program has already ended: child_ended has then queued the next step, and
    // going on in the loop as well would run lines twice over.
    return true;
}

void Batch::child_ended()
{
    waiting_ = false;
    child_ = 0;
    if (BasicWindow* window = console()) {
        window->set_title(console_title_);
        // Drops a key handler the ended program may have put on the shared window.
        window->on_key = nullptr;
    }
    // Either way the next step is queued, not called inside the exit callback. A chained batch
    // ends with code 0, whatever its successor returned.
    if (chained_)
        after(0, [this] { finish_batch(0); });
    else
        after(0, [this] { next_line(); });
}

void Batch::finish_batch(int exit_code)
{
    // Only an own window is closed; an inherited one belongs to the caller. close() does not raise
    // on_close, so this does not lead back into terminate().
    if (console_)
        console_->close();
    exit(exit_code);
}

std::string Batch::full_path(const std::string& path) const
{
    return full_path_in(machine().files(), current_directory_, path);
}

} // namespace platform
