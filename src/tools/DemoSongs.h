#pragma once

namespace platform {
class MachineLayout;
}

namespace tools {

// A few short songs in C:\MIDI on the demo machine, for the MIDI player.
void add_demo_songs(platform::MachineLayout& layout);

} // namespace tools
