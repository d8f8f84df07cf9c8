/*
 * Scans a MIDI file held in memory and collects the programs and drum notes it uses. scan_song
 * walks the file chunk by chunk and gives each track chunk to scan_track, which reads it through a
 * Reader of its own, so a damaged event cannot run on into the next chunk. Results from all tracks
 * gather in one SongUse. Malformed input throws, and no partial result comes back.
 */
#include "tools/MidiSongScan.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tools {

namespace {

// A status byte counts channels from 0 in its low four bits, so 9 here is channel 10.
constexpr int drum_channel = 9;

// Holds a view, not a copy, so the bytes must outlive it. Both byte() and take() check before they
// move the position, so it never passes the end and left() cannot wrap.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool done() const { return at_ >= bytes_.size(); }
    std::size_t left() const { return bytes_.size() - at_; }

    std::uint8_t byte()
    {
        if (done())
            throw std::runtime_error("the MIDI file is cut short");
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::uint32_t big_endian(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | byte();
        return value;
    }
    // A variable-length quantity: seven bits a byte, at most four bytes.
    std::uint32_t quantity()
    {
        // For example 0x81 0x48 gives 1, then 1 * 128 + 72 = 200; the clear top bit of 0x48 ends
        // it.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            auto b = byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return value;
        }
        throw std::runtime_error("a length in the MIDI file is too long");
    }
    std::string_view take(std::size_t count)
    {
        // Comparing with what is left, instead of adding count to the position, cannot overflow
        // however large a length the file claims.
        if (count > left())
            throw std::runtime_error("the MIDI file is cut short");
        auto part = bytes_.substr(at_, count);
        at_ += count;
        return part;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// The linear search stays short: callers mask values to seven bits, so a list holds at most 128
// entries.
void note_once(std::vector<int>& list, int value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

// Expects a channel status, 0x80 to 0xEF. Program change (0xC0) and channel pressure (0xD0) carry
// one data byte, the others two.
int data_bytes(std::uint8_t status)
{
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 1;
    default:
        return 2;
    }
}

void scan_track(std::string_view track, SongUse& use)
{
    Reader in(track);
    std::uint8_t running = 0;
    while (!in.done()) {
        in.quantity(); // delta time
        std::uint8_t status = in.byte();
        // A meta event has a type byte before its length. Its data is skipped, and the running
        // status ends with it.
        if (status == 0xFF) {
            in.byte();
            in.take(in.quantity());
            running = 0;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            in.take(in.quantity());
            running = 0;
            continue;
        }
        std::uint8_t first;
        if (status & 0x80) {
            if (status >= 0xF0)
                throw std::runtime_error("a system message stands in a MIDI track");
            running = status;
            first = in.byte();
        } else {
            // Zero can stand for "no running status" because a stored status has its top bit set.
            if (!running)
                throw std::runtime_error("a MIDI event has no status");
            // With running status the byte just read is already the first data byte. After 99 24
            // 64, the bytes 00 26 64 are delta 0, then note 38 under status 0x99.
            first = status;
            status = running;
        }
        std::uint8_t second = data_bytes(status) == 2 ? in.byte() : 0;
        const int channel = status & 0x0F;
        // A note-on with velocity 0 means note-off, so it does not count as a strike.
        if ((status & 0xF0) == 0xC0)
            note_once(use.programs, first & 0x7F);
        else if ((status & 0xF0) == 0x90 && second > 0 && channel == drum_channel)
            note_once(use.drum_notes, first & 0x7F);
    }
}

} // namespace

SongUse scan_song(std::string_view bytes)
{
    Reader in(bytes);
    // 14 is the smallest header chunk: four bytes of name, four of length and six of data. Testing
    // it first keeps take(4) from throwing its own message on shorter input.
    if (in.left() < 14 || in.take(4) != "MThd")
        throw std::runtime_error("not a standard MIDI file");
    // The stated length is used, not a fixed six, so a longer header is stepped over whole.
    auto header = in.take(in.big_endian(4));
    if (header.size() < 6)
        throw std::runtime_error("the MIDI file's header is too short");

    SongUse use;
    while (!in.done()) {
        auto id = in.take(4);
        auto chunk = in.take(in.big_endian(4));
        if (id != "MTrk")
            continue;
        ++use.tracks;
        scan_track(chunk, use);
    }
    return use;
}

} // namespace tools
