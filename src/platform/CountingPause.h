#pragma once

#include <cstdint>

namespace platform {

class Machine;

// The programs wait in a few places by counting in an empty loop (0 to 1,000 between caption letters,
// 0 to 500,000 after starting the mixer, 0 to 2,000,000 after starting LOGMIDI.EXE). Such a loop is a
// busy pause of a fixed nominal length per count: half a microsecond, so 2,000,001 counts last about
// a second, 500,001 a quarter of a second and 1,001 half a millisecond. Nothing of the program runs
// during it; the machine's programs go on (Programs::pause_us). Under test it is virtual time.
inline constexpr std::int64_t counting_pause_ns_per_count = 500;

// The pause of a loop that counts `iterations` times (0 to 2,000,000 is 2,000,001 iterations).
void pause_counts(Machine& machine, std::int64_t iterations);
// Its length in microseconds, rounded to the nearest.
std::int64_t counting_pause_us(std::int64_t iterations);

} // namespace platform
