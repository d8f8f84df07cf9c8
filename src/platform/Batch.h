#pragma once

#include "platform/FileOutput.h"
#include "platform/Program.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class BasicWindow;

// The machine's batch interpreter: runs a .BAT file one line at a time, with no host shell involved.
//
// A line is trimmed; blank lines, "REM ..." and ":label" lines are skipped; a leading "@" is dropped;
// "ECHO OFF"/"ECHO ON" are accepted. Redirections "> file" and ">> file" are taken from the line's own
// text first, then %0 (the batch path), %1..%9 (the parameters) and %% are substituted, so a parameter
// can never add a redirection. Internal commands: ECHO, CD/CHDIR, a drive change ("D:"), DEL/ERASE,
// CLS, PAUSE (no wait), CALL, EXIT. Anything else starts a machine program with the batch's window
// style, current directory and output, and the next line runs when it has exited; a .BAT started
// without CALL takes over and the rest of this file does not run, as in DOS. A command that is no
// program writes "Bad command or file name" to its output and the batch goes on.
//
// The current directory is the batch's own: CD inside a batch leaves the machine's current directory
// alone. Shown in any style but hidden, the batch has a DOS window titled with its name in capitals
// ("MIDIPLAY"), and "MIDIPLAY - PLAY" while PLAY.EXE runs from it; programs run from it get it as their
// console, and closing it ends the batch and the program running in it.
class Batch : public Program {
public:
    static constexpr const char* bad_command = "Bad command or file name";

    Batch();
    ~Batch() override;

    void start() override;
    void terminate() override;

private:
    struct Redirect {
        std::string target;
        RedirectMode mode = RedirectMode::Truncate;
    };
    struct Line {
        std::string command;
        std::optional<Redirect> redirect;
    };

    enum class Call { Return, Chain };

    void next_line();
    // True when the line started a program that the batch now waits for.
    bool run_line(const std::string& text);
    static Line split_redirect(const std::string& text);
    std::string substitute(const std::string& text) const;
    bool run_internal(const std::string& name, const std::string& arguments, const std::shared_ptr<Output>& output);
    bool run_program(const std::string& command, const std::shared_ptr<Output>& output, Call call);
    void child_ended();
    void finish_batch(int exit_code);
    std::string full_path(const std::string& path) const;
    BasicWindow* console() const;

    std::vector<std::string> lines_;
    std::vector<std::string> parameters_;  // %0 first
    std::size_t next_ = 0;
    std::string current_directory_;
    bool echo_ = true;   // kept for ECHO's report; commands are not echoed
    bool waiting_ = false;
    bool chained_ = false;  // a batch started without CALL: end when it ends
    TaskId child_ = 0;
    std::unique_ptr<BasicWindow> console_;
    std::string console_title_;
};

} // namespace platform
