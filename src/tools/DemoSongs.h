#pragma once

namespace platform {
class MachineLayout;
}

namespace tools {

// The demo machine's folder of songs, C:\MIDI: a few short standard MIDI files, each selecting its
// own instruments and striking drums, so the player's list, estimate and song lengths have
// something real to work on.
void add_demo_songs(platform::MachineLayout& layout);

} // namespace tools
