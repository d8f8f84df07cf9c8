#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// What the machine's MIDI tools need to know of a standard MIDI file (format 0, 1 or 2).
struct MidiSong {
    // From the start to the last event of any track, through the file's tempo map.
    std::int64_t length_ms = 0;
    // Program numbers (0..127) of the program changes outside the drum channel, each once, in the
    // order they first occur.
    std::vector<int> programs;
    // Notes struck on the drum channel (channel 10), each once, in the order they first occur.
    std::vector<int> drum_notes;
};

// Reads a whole MIDI file. Throws platform::Error (InvalidCall, "not a MIDI file: ...") when the bytes
// are not one: a missing or short header, a track that runs past the end of the file, an event cut off.
MidiSong read_midi_file(std::string_view bytes);

} // namespace platform
