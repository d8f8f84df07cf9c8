#pragma once

#include "platform/Program.h"

namespace tools {

// LOGMIDI.EXE: lists what one .MID file uses as "CUSTOM.INI" in its current directory: five header
// lines, then one line for each program the song changes to ("M<program> ...") and one for each drum
// note it strikes ("P<note> ..."). An earlier listing is removed first, so a file that cannot be read
// as a song leaves no listing at all (exit code 1). Under [tool logmidi.exe] the machine description
// may set "delay" (milliseconds before the listing is written).
class Logmidi : public platform::Program {
public:
    static constexpr const char* program_name = "logmidi.exe";
    static constexpr const char* listing_name = "CUSTOM.INI";

    void start() override;

private:
    void list();
};

} // namespace tools
