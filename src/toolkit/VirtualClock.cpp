/*
 * Moves a microsecond counter forward; pauses of zero or less change nothing.
 */
#include "toolkit/VirtualClock.h"

namespace toolkit {

void VirtualClock::pause_us(std::int64_t microseconds)
{
    if (microseconds > 0)
        now_us_ += microseconds;
}

void VirtualClock::advance_to(std::int64_t ms)
{
    if (ms * 1000 > now_us_)
        now_us_ = ms * 1000;
}

} // namespace toolkit
