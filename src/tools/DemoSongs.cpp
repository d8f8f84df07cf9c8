/*
 * Composes four short songs from a table and adds them as MIDI files. For each row, song_bytes
 * builds a tempo track, one melody track per program and, where drum notes are given, a drum
 * track, then has write_song turn them into file bytes. The result depends on the table alone.
 */
#include "tools/DemoSongs.h"

#include "platform/MachineLayout.h"
#include "tools/MidiSongWriter.h"

#include <string>
#include <vector>

namespace tools {

namespace {

constexpr int drum_channel = 9;
constexpr std::uint16_t ticks_per_quarter = 96;

struct DemoSong {
    const char* file;
    std::uint32_t tempo_us; // per quarter note
    // The index is the zero-based channel, so a tenth entry would land on the drum channel, 9.
    std::vector<int> programs;   // one channel each, from channel 1
    std::vector<int> drum_notes; // struck in turn on every beat
    int bars;
};

// Every channel plays a rising line of quarter notes; the drums keep the beat.
std::string song_bytes(const DemoSong& song)
{
    std::vector<SongTrack> tracks;
    tracks.push_back({tempo(0, song.tempo_us)});
    const int beats = song.bars * 4;
    for (std::size_t channel = 0; channel < song.programs.size(); ++channel) {
        const int ch = static_cast<int>(channel);
        SongTrack track{program_change(0, ch, song.programs[channel])};
        for (int beat = 0; beat < beats; ++beat) {
            // Channels are spread over three octaves from 48, 60 and 72, and each line climbs in
            // steps of two and wraps after six beats: channel 0 plays 48, 50, 52, 54, 56, 58, then
            // 48 again.
            const int note = 48 + 12 * (ch % 3) + (beat * 2) % 12;
            // Times are counted from the previous event, so each note starts as the last one ends
            // and lasts one beat.
            track.push_back(note_on(0, ch, note, 90));
            track.push_back(note_off(ticks_per_quarter, ch, note));
        }
        tracks.push_back(std::move(track));
    }
    // Without drum notes there is no drum track; the check also keeps the modulo below from
    // dividing by zero.
    if (!song.drum_notes.empty()) {
        SongTrack drums;
        for (int beat = 0; beat < beats; ++beat) {
            const int note = song.drum_notes[static_cast<std::size_t>(beat) % song.drum_notes.size()];
            drums.push_back(note_on(0, drum_channel, note, 110));
            drums.push_back(note_off(ticks_per_quarter, drum_channel, note));
        }
        tracks.push_back(std::move(drums));
    }
    return write_song(tracks, ticks_per_quarter);
}

} // namespace

void add_demo_songs(platform::MachineLayout& layout)
{
    const std::vector<DemoSong> songs{
        {"PIANO.MID", 500000, {0}, {}, 8},
        {"BAND.MID", 454545, {25, 33, 16}, {35, 42, 38, 42}, 12},
        {"STRINGS.MID", 750000, {48, 49, 42}, {}, 6},
        {"GROOVE.MID", 400000, {81, 38}, {36, 44, 40, 44, 36, 36, 40, 46}, 16},
    };
    layout.add_directory("C:\\MIDI");
    for (const auto& song : songs)
        layout.add_file(std::string("C:\\MIDI\\") + song.file, song_bytes(song));
}

} // namespace tools
