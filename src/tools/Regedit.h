#pragma once

#include "platform/Program.h"

#include <memory>
#include <string>

namespace toolkit {
class Application;
}
namespace platform {
class MachineLayout;
class ProgramRegistry;
}

namespace tools {

class RegeditMessage;

// regedit.exe on the machine's registry.
//   regedit /E <file> [<key>]   writes the key with everything below it (without a key: the whole
//                               registry) as REGEDIT4 text into <file>; a key that is not there
//                               writes nothing. No window.
//   regedit <file.reg>          merges the REGEDIT4 file into the registry and says so in a
//                               "Registry Editor" window; a missing file or one that is not REGEDIT4
//                               imports nothing and says that instead.
//   regedit /S <file.reg>       the same import without any window.
// The file name is the rest of the command line (quotes around it dropped), relative to the
// program's current directory. The program ends when its window is dismissed (OK, Enter or Esc).
class Regedit : public platform::Program {
public:
    static constexpr const char* program_name = "regedit.exe";

    explicit Regedit(toolkit::Application& app);
    ~Regedit() override;

    void start() override;

    // The message window, or nullptr when none was shown.
    RegeditMessage* window() const { return window_.get(); }

    static void register_in(platform::ProgramRegistry& registry, toolkit::Application& app);
    // REGEDIT.EXE in the demo machine's Windows directory.
    static void add_to_demo(platform::MachineLayout& layout);

private:
    enum class Quiet { No, Yes };
    void export_key(const std::string& file, const std::string& key);
    void import_file(const std::string& file, Quiet quiet);
    void tell(std::string text, int exit_code);

    toolkit::Application& app_;
    std::unique_ptr<RegeditMessage> window_;
};

} // namespace tools
