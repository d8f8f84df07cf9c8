#include "toolkit/EventSource.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace toolkit {

void SleepingEventSource::wait_for_events(std::int64_t max_ms)
{
    // Short slices: a caller waiting "forever" re-checks its condition now and then.
    constexpr std::int64_t slice_ms = 50;
    std::int64_t ms = max_ms < 0 ? slice_ms : std::min(max_ms, slice_ms);
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace toolkit
