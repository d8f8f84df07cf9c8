#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// A small standard MIDI file (format 0, 480 ticks a quarter note, 120 beats a minute): the program
// changes on channel 1 at the start, the drum notes struck on channel 10, and an end `length_ms` after
// the start. For the demo machine's songs and for tests.
std::string midi_song(const std::vector<int>& programs, const std::vector<int>& drum_notes, std::int64_t length_ms);

} // namespace tools
