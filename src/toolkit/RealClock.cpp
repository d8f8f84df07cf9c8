/*
 * Counts milliseconds from the moment the object was built, on the steady clock; a pause of zero
 * or less returns without sleeping.
 */
#include "toolkit/RealClock.h"

#include <thread>

namespace toolkit {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

std::int64_t RealClock::now_ms() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

void RealClock::pause_us(std::int64_t microseconds)
{
    if (microseconds > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

} // namespace toolkit
