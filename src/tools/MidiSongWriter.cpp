#include "tools/MidiSongWriter.h"

namespace tools {

namespace {

void put_varlen(std::string& out, std::uint32_t value)
{
    char bytes[5];
    int count = 0;
    bytes[count++] = static_cast<char>(value & 0x7F);
    while (value >>= 7)
        bytes[count++] = static_cast<char>(0x80 | (value & 0x7F));
    while (count)
        out.push_back(bytes[--count]);
}

void put_be(std::string& out, std::uint32_t value, int count)
{
    for (int i = count - 1; i >= 0; --i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

} // namespace

std::string midi_song(const std::vector<int>& programs, const std::vector<int>& drum_notes, std::int64_t length_ms)
{
    // 120 beats a minute at 480 ticks a beat: 0.96 ticks a millisecond.
    const auto end_tick = static_cast<std::uint32_t>(length_ms < 0 ? 0 : (length_ms * 96 + 50) / 100);
    std::string track;
    for (int program : programs) {
        put_varlen(track, 0);
        track += static_cast<char>(0xC0);
        track += static_cast<char>(program & 0x7F);
    }
    std::uint32_t at = 0;
    for (int note : drum_notes) {
        put_varlen(track, 0);
        track += static_cast<char>(0x99);
        track += static_cast<char>(note & 0x7F);
        track += static_cast<char>(100);
        std::uint32_t off = at + 10 <= end_tick ? 10 : end_tick - at;
        put_varlen(track, off);
        track += static_cast<char>(0x89);
        track += static_cast<char>(note & 0x7F);
        track += static_cast<char>(0);
        at += off;
    }
    put_varlen(track, end_tick - at);
    track += "\xFF\x2F";
    track += '\0';

    std::string file = "MThd";
    put_be(file, 6, 4);
    put_be(file, 0, 2);
    put_be(file, 1, 2);
    put_be(file, 480, 2);
    file += "MTrk";
    put_be(file, static_cast<std::uint32_t>(track.size()), 4);
    return file + track;
}

} // namespace tools
