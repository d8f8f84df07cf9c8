#pragma once

#include "platform/Program.h"

#include <string>
#include <vector>

namespace platform {
class ProgramRegistry;
}

namespace tools {

struct SongUse;

// LOGMIDI.EXE, the card maker's song lister. Started with the path of a .MID file, it writes
// "CUSTOM.INI" into its current directory: five header lines, then one line for each program the
// song selects ("M<n> program change") and one for each drum note it strikes on channel 10
// ("P<n> drum note"), each once, in the order they first occur. A file that is missing or no MIDI
// file gets no listing (exit code 1). The machine description steers it under [tool logmidi.exe]:
// "delay", the milliseconds it takes before the listing is written (default 100).
class Logmidi : public platform::Program {
public:
    static constexpr const char* program_name = "logmidi.exe";
    static constexpr const char* listing_name = "CUSTOM.INI";

    // The listing's lines for a song.
    static std::vector<std::string> listing(const std::string& song_path, const SongUse& use);

    void start() override;

    static void register_in(platform::ProgramRegistry& registry);

private:
    void list();
    std::int64_t delay_ms() const;
};

} // namespace tools
