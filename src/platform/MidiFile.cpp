/*
 * Measures a MIDI file and lists the programs and drum notes it uses. read_midi_file() checks the
 * header, then walks the chunks; scan_track() reads one track, adding to the song's lists and to a
 * tempo map that the tracks share. The length is worked out after the last track, because a tempo
 * change in one track applies to the others. Bytes are read through Reader, which throws through
 * not_midi() rather than read past the end.
 */
#include "platform/MidiFile.h"

#include "platform/Error.h"

#include <algorithm>
#include <map>
#include <string>

namespace platform {

namespace {

constexpr int drum_channel = 9;
constexpr std::int64_t default_tempo_us = 500000; // 120 beats a minute
// A few bytes of long delta times at the slowest tempo make a length of millions of years, which no
// clock or timer of the machine can count to: such a song is taken to last this long (about 35 years).
constexpr double longest_ms = static_cast<double>(std::int64_t{1} << 40);

[[noreturn]] void not_midi(const char* why) { throw Error(ErrorCode::InvalidCall, std::string("not a MIDI file: ") + why); }

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool at_end() const { return pos_ >= bytes_.size(); }
    std::size_t pos() const { return pos_; }

    std::uint8_t byte()
    {
        if (at_end())
            not_midi("an event is cut off");
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    std::uint32_t be(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | byte();
        return value;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    std::uint32_t varlen()
    {
        // Bytes 81 48 (hex) give 1 << 7 | 0x48 = 200; a clear top bit marks the last byte.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = byte();
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80))
                return value;
        }
        not_midi("a length runs over four bytes");
    }
    std::string_view take(std::size_t count)
    {
        // Compared by subtraction, which cannot wrap because pos_ never passes the size; pos_ +
        // count could wrap where size_t has 32 bits.
        if (count > bytes_.size() - pos_)
            not_midi("an event is cut off");
        auto part = bytes_.substr(pos_, count);
        pos_ += count;
        return part;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

void add_once(std::vector<int>& list, int value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

// The cap comes before the cast, since converting a double too large for the integer type is
// undefined. Adding 0.5 rounds to the nearest: 749.6 becomes 750.
std::int64_t whole_ms(double ms) { return static_cast<std::int64_t>(std::min(ms, longest_ms) + 0.5); }

struct TrackScan {
    std::uint64_t end_tick = 0;
};

// One track's events; tempo changes go into `tempi` by tick.
TrackScan scan_track(std::string_view data, MidiSong& song, std::map<std::uint64_t, std::int64_t>& tempi)
{
    Reader in(data);
    TrackScan scan;
    std::uint64_t tick = 0;
    std::uint8_t status = 0;
    while (!in.at_end()) {
        tick += in.varlen();
        std::uint8_t first = in.byte();
        if (first == 0xFF) {
            std::uint8_t type = in.byte();
            std::string_view meta = in.take(in.varlen());
            if (type == 0x51 && meta.size() == 3) {
                // Three bytes, high first, give microseconds a quarter note: 07 A1 20 (hex) is
                // 500000.
                std::int64_t tempo = static_cast<std::uint8_t>(meta[0]) << 16 | static_cast<std::uint8_t>(meta[1]) << 8 |
                                     static_cast<std::uint8_t>(meta[2]);
                // A zero tempo is ignored; of two changes at one tick, the one read last wins.
                if (tempo > 0)
                    tempi[tick] = tempo;
            }
            scan.end_tick = tick;
            if (type == 0x2F)
                break;
            continue;
        }
        if (first == 0xF0 || first == 0xF7) {
            in.take(in.varlen());
            scan.end_tick = tick;
            continue;
        }
        std::uint8_t data1;
        if (first & 0x80) {
            if (first >= 0xF0)
                not_midi("a system message inside a track");
            status = first;
            data1 = in.byte();
        } else {
            // A byte below 0x80 here is already the first data byte, and the last channel status
            // is used again.
            if (!status)
                not_midi("running status without a status");
            data1 = first;
        }
        int kind = status & 0xF0;
        int channel = status & 0x0F;
        std::uint8_t data2 = 0;
        // Program change and channel pressure carry one data byte, the other channel messages two.
        if (kind != 0xC0 && kind != 0xD0)
            data2 = in.byte();
        if (kind == 0xC0 && channel != drum_channel)
            add_once(song.programs, data1 & 0x7F);
        // A note-on with velocity 0 means note off, so it is not a struck note.
        if (kind == 0x90 && channel == drum_channel && data2 > 0)
            add_once(song.drum_notes, data1 & 0x7F);
        scan.end_tick = tick;
    }
    return scan;
}

} // namespace

MidiSong read_midi_file(std::string_view bytes)
{
    Reader in(bytes);
    if (bytes.size() < 14 || bytes.substr(0, 4) != "MThd")
        not_midi("no header");
    in.take(4);
    std::uint32_t header_length = in.be(4);
    if (header_length < 6)
        not_midi("a short header");
    in.be(2); // format: 0, 1 and 2 are read alike
    std::uint32_t tracks = in.be(2);
    std::uint32_t division = in.be(2);
    // A longer header is allowed and its extra bytes are skipped; the check above keeps the
    // subtraction from wrapping.
    in.take(header_length - 6);
    if (division == 0)
        not_midi("no time division");

    MidiSong song;
    std::map<std::uint64_t, std::int64_t> tempi;
    std::uint64_t end_tick = 0;
    // The loop ends at the header's track count or at the end of the bytes, so a file with fewer
    // tracks than it states is still read.
    for (std::uint32_t found = 0; found < tracks && !in.at_end();) {
        std::string_view id = in.take(4);
        std::string_view data = in.take(in.be(4));
        if (id != "MTrk")
            continue; // an unknown chunk is passed over
        ++found;
        end_tick = std::max(end_tick, scan_track(data, song, tempi).end_tick);
    }

    // A set top bit means time code, where the tempo map plays no part: E728 (hex) gives 256 - 231
    // = 25 frames times 40 ticks, 1000 ticks a second.
    if (division & 0x8000) {
        // Time code: frames a second (29 stands for 29.97) times ticks a frame.
        int fps = 256 - static_cast<int>(division >> 8);
        int per_frame = static_cast<int>(division & 0xFF);
        double ticks_per_second = (fps == 29 ? 29.97 : fps) * per_frame;
        if (ticks_per_second <= 0)
            not_midi("a bad time division");
        song.length_ms = whole_ms(static_cast<double>(end_tick) * 1000.0 / ticks_per_second);
        return song;
    }
    // Ticks a quarter note, with the tempo in force over each stretch.
    double us = 0;
    std::uint64_t at = 0;
    std::int64_t tempo = default_tempo_us;
    for (const auto& [tick, next_tempo] : tempi) {
        if (tick >= end_tick)
            break;
        us += static_cast<double>(tick - at) * static_cast<double>(tempo) / division;
        at = tick;
        tempo = next_tempo;
    }
    // The last stretch runs to the end. With 480 ticks a quarter note, a change to 250000 at tick
    // 480 and the end at 960, the sum is 500000 + 250000 us, or 750 ms.
    us += static_cast<double>(end_tick - at) * static_cast<double>(tempo) / division;
    song.length_ms = whole_ms(us / 1000.0);
    return song;
}

} // namespace platform
