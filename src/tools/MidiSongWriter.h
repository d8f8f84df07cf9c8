#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// One event of a track: the ticks since the event before it and the event's bytes as they stand
// in the file (a channel event may leave out its status byte to use the running status).
struct SongEvent {
    std::uint32_t delta = 0;
    std::vector<std::uint8_t> bytes;
};

using SongTrack = std::vector<SongEvent>;

// A standard MIDI file (format 1, `division` ticks a quarter note) of the tracks, each closed with
// an end-of-track event.
std::string write_song(const std::vector<SongTrack>& tracks, std::uint16_t division = 96);

// Common events.
SongEvent tempo(std::uint32_t delta, std::uint32_t microseconds_per_quarter);
SongEvent program_change(std::uint32_t delta, int channel, int program);
SongEvent note_on(std::uint32_t delta, int channel, int note, int velocity = 100);
SongEvent note_off(std::uint32_t delta, int channel, int note);

} // namespace tools
