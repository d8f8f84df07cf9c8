#pragma once

#include "platform/Program.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ProgramRegistry;
}
namespace toolkit {
class Application;
}

namespace tools {

// gipc.exe, the card maker's patch compiler: "gipc.exe d:<directory> i:<configuration> n:<name>.fff".
// It reads the configuration (a name without a directory is taken from the d: directory), then every
// .PAT file it names, and writes into the d: directory the bank file <name>.fff and the sample file
// <name>.dat beside it. The bank holds one program record per entry, in the configuration's order.
//
// Nothing is written unless every step before it succeeded: a configuration that cannot be read or
// holds a bad line, a .PAT file that is missing or empty, or a bank too large for the .FFF layout ends
// it with a report on standard output and exit code 1, 2 or 3 (configuration, patches, output). The
// machine description may slow it down under [tool gipc.exe]: "delay" in milliseconds before it writes.
//
// It runs in its DOS window (none when started hidden or inside another program's console), which
// shows the same lines; closing it stops the compile. A compile that succeeds closes the window as it
// ends. One that fails leaves it open with its reason after gipc.exe has ended, titled as a finished
// DOS window, until the user closes it.
class GipcWindow;

class Gipc : public platform::Program {
public:
    static constexpr const char* program_name = "gipc.exe";
    static constexpr const char* banner = "gIPC - InterWave patch compiler, version 1.10";
    static constexpr const char* copyright = "Compiled by gIPC";
    static constexpr const char* window_title = "GIPC";
    static constexpr const char* finished_window_title = "Finished - GIPC";

    enum Exit { Done = 0, BadConfiguration = 1, BadPatch = 2, BadOutput = 3 };

    struct Arguments {
        std::string directory;      // d:
        std::string configuration;  // i:
        std::string bank_name;      // n:
    };
    // The three parts of the argument tail; a directory may hold blanks. None when one is missing.
    static std::optional<Arguments> parse_arguments(const std::string& tail);

    // The windows that failed compiles leave behind, shared by every start of one registration.
    class FinishedWindows;

    Gipc(toolkit::Application& app, std::shared_ptr<FinishedWindows> finished);
    ~Gipc() override;

    void start() override;
    void terminate() override;

    // The DOS window, or nullptr when there is none (or no more: it stays behind a failed compile).
    GipcWindow* window() const { return window_.get(); }

    static void register_in(platform::ProgramRegistry& registry, toolkit::Application& app);

private:
    void say(const std::string& line);
    void compile();
    void fail(Exit code, const std::string& why);
    void finish(Exit code);
    void close_window();

    toolkit::Application& app_;
    std::shared_ptr<FinishedWindows> finished_;
    Arguments arguments_;
    std::unique_ptr<GipcWindow> window_;
};

} // namespace tools
