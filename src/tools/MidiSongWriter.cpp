/*
 * Builds a MIDI file as a byte string. The event functions make the delta and raw bytes of single
 * events, and write_song encodes the deltas and joins the events into track chunks behind the
 * header. A track is assembled apart first, because its length stands before its data.
 */
#include "tools/MidiSongWriter.h"

namespace tools {

namespace {

void put_big_endian(std::string& out, std::uint32_t value, int count)
{
    for (int shift = (count - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Groups come out lowest first and are written in reverse, all but the last with the top bit set:
// 200 becomes 0x81 0x48. Zero still yields one byte. Values must fit in 28 bits.
void put_quantity(std::string& out, std::uint32_t value)
{
    std::uint8_t groups[4];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value && count < 4);
    while (count-- > 0)
        out.push_back(static_cast<char>(groups[count] | (count ? 0x80 : 0)));
}

std::uint8_t byte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

} // namespace

std::string write_song(const std::vector<SongTrack>& tracks, std::uint16_t division)
{
    std::string out = "MThd";
    put_big_endian(out, 6, 4);
    put_big_endian(out, 1, 2);
    put_big_endian(out, static_cast<std::uint32_t>(tracks.size()), 2);
    put_big_endian(out, division, 2);
    for (const auto& track : tracks) {
        std::string body;
        for (const auto& event : track) {
            put_quantity(body, event.delta);
            body.append(event.bytes.begin(), event.bytes.end());
        }
        // The explicit length is needed because the literal begins with a zero byte, which is the
        // event's delta.
        body += std::string("\x00\xFF\x2F\x00", 4);
        out += "MTrk";
        put_big_endian(out, static_cast<std::uint32_t>(body.size()), 4);
        out += body;
    }
    return out;
}

// The tempo is three bytes, high byte first: 500000 (120 beats a minute) is 07 A1 20.
SongEvent tempo(std::uint32_t delta, std::uint32_t microseconds_per_quarter)
{
    return {delta,
            {0xFF, 0x51, 0x03, byte(static_cast<int>(microseconds_per_quarter >> 16)),
             byte(static_cast<int>(microseconds_per_quarter >> 8)), byte(static_cast<int>(microseconds_per_quarter))}};
}

SongEvent program_change(std::uint32_t delta, int channel, int program)
{
    return {delta, {byte(0xC0 | (channel & 0x0F)), byte(program & 0x7F)}};
}

SongEvent note_on(std::uint32_t delta, int channel, int note, int velocity)
{
    return {delta, {byte(0x90 | (channel & 0x0F)), byte(note & 0x7F), byte(velocity & 0x7F)}};
}

SongEvent note_off(std::uint32_t delta, int channel, int note)
{
    return {delta, {byte(0x80 | (channel & 0x0F)), byte(note & 0x7F), 0x40}};
}

} // namespace tools
