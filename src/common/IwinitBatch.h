#pragma once

#include "platform/WindowStyle.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Machine;
}

namespace common {

// The card's initialisation tool is run through a one-line batch file in the driver directory,
// "iwinit.bat", whose line sends the tool's report into "iwinit.log" beside it. Both programs use
// these steps; the callers read the log back on their own timers.

enum class IwinitRun { Reinitialise, ProbeMemory };

// Line 2 of the log holds this when the card is busy; a probe's line 3 is tested for the short form.
inline constexpr std::string_view card_busy_text = "Card is busy.  Close all other applications and try again.";
inline constexpr std::string_view card_busy_short = "Card is busy";

std::string iwinit_batch_path(std::string_view driver_directory);
std::string iwinit_log_path(std::string_view driver_directory);
// DIR\iwinit.exe >DIR\iwinit.log, or DIR\iwinit.exe -v9 >DIR\iwinit.log.
std::string iwinit_batch_line(std::string_view driver_directory, IwinitRun run);

// Each step throws platform::Error when it fails, so each caller applies its own handling.
// ChDir to the driver directory (the current drive stays as it is).
void make_driver_directory_current(platform::Machine& machine, std::string_view driver_directory);
// Writes the batch (created or replaced): its one line and CR LF.
void write_iwinit_batch(platform::Machine& machine, std::string_view driver_directory, IwinitRun run);
// Starts the batch with a hidden window; nothing waits for it.
platform::TaskId start_iwinit_batch(platform::Machine& machine, std::string_view driver_directory);

// Up to `count` first lines of the log: fewer when it is shorter, none when it cannot be read.
// Never throws.
std::vector<std::string> read_iwinit_log(platform::Machine& machine, std::string_view driver_directory,
                                         std::size_t count);

} // namespace common
