#include "tools/Logmidi.h"

#include "platform/Description.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "tools/MidiSongScan.h"

#include <charconv>
#include <exception>
#include <memory>

namespace tools {

namespace {

constexpr std::int64_t default_delay_ms = 100;

} // namespace

std::vector<std::string> Logmidi::listing(const std::string& song_path, const SongUse& use)
{
    std::vector<std::string> lines{
        "[LOGMIDI]",
        "song=" + song_path,
        "tracks=" + std::to_string(use.tracks),
        "programs=" + std::to_string(use.programs.size()),
        "drum notes=" + std::to_string(use.drum_notes.size()),
    };
    for (int program : use.programs)
        lines.push_back("M" + std::to_string(program) + " program change");
    for (int note : use.drum_notes)
        lines.push_back("P" + std::to_string(note) + " drum note");
    return lines;
}

void Logmidi::start()
{
    after(delay_ms(), [this] { list(); });
}

void Logmidi::list()
{
    if (context().arguments.empty()) {
        exit(1);
        return;
    }
    try {
        auto& files = machine().files();
        const std::string song = context().full_path(context().arguments.front());
        const SongUse use = scan_song(files.read_bytes(song));
        files.write_lines(context().full_path(listing_name), listing(song, use));
    } catch (const std::exception&) {
        exit(1);
        return;
    }
    exit(0);
}

std::int64_t Logmidi::delay_ms() const
{
    auto value = context().machine.description().tool_value(program_name, "delay");
    std::int64_t ms = default_delay_ms;
    if (value)
        std::from_chars(value->data(), value->data() + value->size(), ms);
    return ms < 0 ? 0 : ms;
}

void Logmidi::register_in(platform::ProgramRegistry& registry)
{
    registry.add(program_name, [] { return std::make_unique<Logmidi>(); });
}

} // namespace tools
