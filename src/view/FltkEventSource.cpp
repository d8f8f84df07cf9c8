#include "view/FltkEventSource.h"

#include <FL/Fl.H>

namespace view {

void FltkEventSource::register_wakeup(std::int64_t delay_ms) { wakeup_ms_ = delay_ms < 0 ? 0 : delay_ms; }

void FltkEventSource::unregister_wakeup() { wakeup_ms_ = forever; }

void FltkEventSource::wait_for_events(std::int64_t max_ms)
{
    std::int64_t wait = max_ms;
    if (wakeup_ms_ != forever && (wait == forever || wakeup_ms_ < wait))
        wait = wakeup_ms_;
    // Fl::wait() without a time returns at once when no window is shown; a long wait always waits.
    if (wait == forever)
        Fl::wait(1e20);
    else
        Fl::wait(static_cast<double>(wait) / 1000.0);
}

} // namespace view
