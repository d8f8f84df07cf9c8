#pragma once

#include "platform/Program.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

// iwinit.exe, the card's initialisation tool in the driver directory. It loads the patch set that
// IW.INI's "[vendors]" section names on its "default=" line, from that set's "[vendor <name>]"
// section, and reports on standard output:
//
//   line 1  the tool's banner
//   line 2  the busy text when the card is in use, else "Initialising the card."
//   line 3  with -v9: the memory text ("Found 4194304 bytes of DRAM.") or "Card is busy."
//   then    what was loaded, and "Card initialised."
//
// A busy card is not touched (exit code 1); IW.INI that cannot be read or names no default set
// leaves the card as it was (exit code 2). The machine description steers it under
// [tool iwinit.exe]: "busy" ("yes": the card counts as busy) and "delay" (milliseconds between the
// banner and the rest, so a log can be read half written).
class Iwinit : public platform::Program {
public:
    static constexpr const char* program_name = "iwinit.exe";
    static constexpr const char* banner = "Card initialisation utility, version 1.00";
    static constexpr const char* busy_text = "Card is busy.  Close all other applications and try again.";

    static std::string memory_text(std::uint64_t bytes);

    void start() override;

private:
    struct VendorFile {
        std::string file;
        std::string directory;
    };
    struct DefaultSet {
        std::string name;
        std::vector<VendorFile> files;
    };

    void report();
    bool card_busy();
    std::string iw_ini_path();
    // Throws platform::Error when IW.INI cannot be read.
    std::optional<DefaultSet> read_default_set(const std::string& iw_ini);
    static std::string join_path(const std::string& directory, const std::string& file);

    bool verbose_ = false;
};

} // namespace tools
