/*
 * Turns a count of loop iterations into microseconds and has the machine's programs pause for that
 * long.
 */
#include "platform/CountingPause.h"

#include "platform/Machine.h"
#include "platform/Programs.h"

namespace platform {

std::int64_t counting_pause_us(std::int64_t iterations)
{
    if (iterations <= 0)
        return 0;
    // Adding 500 rounds to the nearest: 1,001 counts are 500,500 ns and give 501 us.
    return (iterations * counting_pause_ns_per_count + 500) / 1000;
}

void pause_counts(Machine& machine, std::int64_t iterations)
{
    machine.programs().pause_us(counting_pause_us(iterations));
}

} // namespace platform
