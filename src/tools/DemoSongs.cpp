#include "tools/DemoSongs.h"

#include "platform/MachineLayout.h"
#include "tools/MidiSongWriter.h"

namespace tools {

void add_demo_songs(platform::MachineLayout& layout)
{
    layout.add_directory("C:\\MIDI");
    layout.add_file("C:\\MIDI\\PIANO.MID", midi_song({0}, {}, 12000));
    layout.add_file("C:\\MIDI\\BAND.MID", midi_song({0, 25, 33, 48}, {35, 38, 42, 46, 49}, 20000));
    layout.add_file("C:\\MIDI\\DRUMS.MID", midi_song({}, {36, 38, 42, 44, 51}, 8000));
}

} // namespace tools
