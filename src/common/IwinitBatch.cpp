/*
 * Builds the batch that runs the card tool, starts it and reads its log. Every path is derived
 * from the driver directory passed in, so the steps of one run must be given the same directory.
 * The batch has to be written before it is started, and as the start does not wait, a log read
 * soon afterwards may still be incomplete.
 */
#include "common/IwinitBatch.h"

#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"

namespace common {

std::string iwinit_batch_path(std::string_view driver_directory)
{
    return std::string(driver_directory) + "\\iwinit.bat";
}

std::string iwinit_log_path(std::string_view driver_directory)
{
    return std::string(driver_directory) + "\\iwinit.log";
}

std::string iwinit_batch_line(std::string_view driver_directory, IwinitRun run)
{
    std::string line = std::string(driver_directory) + "\\iwinit.exe ";
    if (run == IwinitRun::ProbeMemory)
        line += "-v9 ";
    return line + ">" + iwinit_log_path(driver_directory);
}

void make_driver_directory_current(platform::Machine& machine, std::string_view driver_directory)
{
    machine.files().ch_dir(driver_directory);
}

void write_iwinit_batch(platform::Machine& machine, std::string_view driver_directory, IwinitRun run)
{
    machine.files().write_lines(iwinit_batch_path(driver_directory), {iwinit_batch_line(driver_directory, run)});
}

platform::TaskId start_iwinit_batch(platform::Machine& machine, std::string_view driver_directory)
{
    return machine.programs().start(iwinit_batch_path(driver_directory), platform::WindowStyle::Hidden);
}

std::vector<std::string> read_iwinit_log(platform::Machine& machine, std::string_view driver_directory,
                                         std::size_t count)
{
    // Declared outside the try, so lines read before an error are still returned.
    std::vector<std::string> lines;
    try {
        auto log = machine.files().open_text(iwinit_log_path(driver_directory));
        // The count is tested before the log, so reading stops as soon as enough lines are in; a
        // count of 0 reads none.
        while (lines.size() < count && !log.eof())
            lines.push_back(log.read_line());
    } catch (const platform::Error&) {
        // A log that is missing or locked reads as what was got so far.
    }
    return lines;
}

} // namespace common
