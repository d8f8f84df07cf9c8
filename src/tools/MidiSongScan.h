#pragma once

#include <string_view>
#include <vector>

namespace tools {

// What a standard MIDI file asks of a synthesiser: the programs its program changes select and the
// drum notes it strikes on the drum channel (channel 10), each once, in the order they first occur
// (track by track).
struct SongUse {
    std::vector<int> programs;
    std::vector<int> drum_notes;
    int tracks = 0;
};

// Throws std::runtime_error when `bytes` is not a standard MIDI file or is cut short.
SongUse scan_song(std::string_view bytes);

} // namespace tools
