/*
 * Answers from facts copied out of the description at construction, so the setters change only
 * this object.
 */
#include "platform/System.h"

#include "platform/Environment.h"

namespace platform {

System::System(const Description& description)
    : windows_directory_(description.system().windows_directory)
    , platform_(description.system().platform)
    , font_height_(description.system().font_height)
    , restart_refused_(description.system().restart_refused)
{
}

std::string System::get_windows_directory(std::size_t buffer_size) const
{
    return through_buffer(windows_directory_, buffer_size);
}

System::ExitResult System::exit_windows(unsigned flags)
{
    // The request is stored before the listener runs, so restart_count() already includes it
    // there; a refused request is recorded and announced too.
    restart_flags_.push_back(flags);
    if (on_exit_windows)
        on_exit_windows(flags);
    if (restart_refused_)
        return {false, *restart_refused_};
    return {};
}

} // namespace platform
