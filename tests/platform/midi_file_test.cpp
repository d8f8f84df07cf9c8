#include "platform/Error.h"
#include "platform/MidiFile.h"
#include "tools/MidiSongWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<int>;

std::string bytes_of(const Bytes& values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

std::string be(std::uint32_t value, int count)
{
    std::string out;
    for (int i = count - 1; i >= 0; --i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    return out;
}

std::string file(int format, int division, const std::vector<Bytes>& tracks)
{
    std::string out = "MThd" + be(6, 4) + be(static_cast<std::uint32_t>(format), 2) +
                      be(static_cast<std::uint32_t>(tracks.size()), 2) + be(static_cast<std::uint32_t>(division), 2);
    for (const auto& track : tracks)
        out += "MTrk" + be(static_cast<std::uint32_t>(track.size()), 4) + bytes_of(track);
    return out;
}

const Bytes end_of_track = {0x00, 0xFF, 0x2F, 0x00};

TEST(MidiFile, TheWrittenSongReadsBackWithItsLengthProgramsAndDrums)
{
    auto song = platform::read_midi_file(tools::midi_song({0, 25, 0}, {36, 38, 36}, 5000));
    EXPECT_EQ(song.length_ms, 5000);
    EXPECT_EQ(song.programs, (std::vector<int>{0, 25}));
    EXPECT_EQ(song.drum_notes, (std::vector<int>{36, 38}));
}

TEST(MidiFile, LengthFollowsTheTempoMapAcrossTracks)
{
    // Track 1: tempo 1 s a beat from tick 480 on; track 2: notes until tick 960 (96 ticks a beat).
    Bytes tempo = {0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    Bytes notes = {0x00, 0x90, 60, 100, 0x87, 0x40, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
    // 480 ticks at 0.5 s a beat over 96 ticks = 2.5 s, then 480 more at 1 s a beat = 5 s.
    EXPECT_EQ(platform::read_midi_file(file(1, 96, {tempo, notes})).length_ms, 7500);
}

TEST(MidiFile, EventsAreReadWithRunningStatusAndTheDrumChannelApart)
{
    Bytes track = {
        0x00, 0xC0, 5,             // program 5 on channel 1
        0x00, 0xC9, 7,             // a program change on the drum channel is no program
        0x00, 0x99, 42, 90,        // drum note 42
        0x00, 49, 0,               // running status: note 49 with velocity 0 is a release
        0x00, 51, 80,              // running status: drum note 51
        0x00, 0xF0, 0x02, 1, 0xF7, // a system exclusive message
        0x60, 0xB0, 7, 100,        // a controller
        0x00, 0xE0, 0, 64,         // pitch bend
    };
    track.insert(track.end(), end_of_track.begin(), end_of_track.end());
    auto song = platform::read_midi_file(file(0, 96, {track}));
    EXPECT_EQ(song.programs, (std::vector<int>{5}));
    EXPECT_EQ(song.drum_notes, (std::vector<int>{42, 51}));
    EXPECT_EQ(song.length_ms, 500); // 96 ticks at the default 120 beats a minute
}

TEST(MidiFile, TimeCodeDivisionCountsFramesASecond)
{
    // 25 frames a second, 40 ticks a frame: 1000 ticks a second; the track ends at tick 3000.
    Bytes track = {0x97, 0x38, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(platform::read_midi_file(file(0, (256 - 25) << 8 | 40, {track})).length_ms, 3000);
}

TEST(MidiFile, AnEndlessSongIsCutToALengthTheClockCanCount)
{
    // The slowest tempo at one tick a beat, then the longest delta times: millions of years.
    Bytes track = {0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 4000; ++i)
        track.insert(track.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0xB0, 7, 100});
    track.insert(track.end(), end_of_track.begin(), end_of_track.end());
    EXPECT_EQ(platform::read_midi_file(file(0, 1, {track})).length_ms, std::int64_t{1} << 40);
    // Time code at one frame a second and one tick a frame.
    EXPECT_EQ(platform::read_midi_file(file(0, (256 - 1) << 8 | 1, {track})).length_ms, std::int64_t{1} << 40);
}

TEST(MidiFile, WhatIsNoMidiFileIsRefused)
{
    std::string good = tools::midi_song({1}, {}, 1000);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another format", "RIFF" + good.substr(4)},
        {"cut in the header", good.substr(0, 10)},
        {"a track longer than the file", good.substr(0, good.size() - 2)},
        {"running status without a status", file(0, 96, {{0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00}})},
        {"an event cut off", file(0, 96, {{0x00, 0x90, 60}})},
        {"no time division", file(0, 0, {end_of_track})},
    };
    for (const auto& c : cases) {
        try {
            platform::read_midi_file(c.bytes);
            ADD_FAILURE() << c.what << ": read as a song";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.code(), 5) << c.what;
            EXPECT_NE(std::string(error.what()).find("not a MIDI file"), std::string::npos) << c.what;
        }
    }
}

TEST(MidiFile, UnknownChunksArePassedOver)
{
    std::string song = tools::midi_song({3}, {}, 2000);
    std::string with_extra = song.substr(0, 14) + "XFIH" + be(3, 4) + "abc" + song.substr(14);
    EXPECT_EQ(platform::read_midi_file(with_extra).programs, (std::vector<int>{3}));
    EXPECT_EQ(platform::read_midi_file(with_extra).length_ms, 2000);
}

} // namespace
