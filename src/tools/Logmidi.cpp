/*
 * Writes a text listing of the programs and drum notes a MIDI song uses, then ends the program.
 * The start only decides when the work runs: at once, or from a timer when a delay is set. The
 * listing step does everything else in one pass, and each way out of it calls exit, with 0 on
 * success and 1 when reading or writing fails.
 */
#include "tools/Logmidi.h"

#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/MidiFile.h"
#include "tools/PathArgument.h"
#include "tools/ToolDelay.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

void Logmidi::start()
{
    std::int64_t delay = tool_delay_ms(machine(), program_name).value_or(0);
    if (delay <= 0)
        return list();
    after(delay, [this] { list(); });
}

void Logmidi::list()
{
    auto& files = machine().files();
    const std::string listing = context().full_path(listing_name);
    const std::string song = path_argument(context().argument_tail);
    platform::MidiSong parsed;
    try {
        // The old listing goes before the song is parsed, so a song that fails to parse leaves no
        // earlier song's listing behind.
        if (files.file_exists(listing))
            files.kill(listing);
        parsed = platform::read_midi_file(files.read_bytes(context().full_path(song)));
    } catch (const std::exception&) {
        return exit(1);
    }
    std::vector<std::string> lines = {
        "[LOGMIDI]",
        "Song=" + song,
        "Programs=" + std::to_string(parsed.programs.size()),
        "Drum notes=" + std::to_string(parsed.drum_notes.size()),
        "[Used]",
    };
    for (int program : parsed.programs)
        lines.push_back("M" + std::to_string(program) + " program change");
    for (int note : parsed.drum_notes)
        lines.push_back("P" + std::to_string(note) + " drum note");
    try {
        files.write_lines(listing, lines);
    } catch (const std::exception&) {
        return exit(1);
    }
    exit(0);
}

} // namespace tools
