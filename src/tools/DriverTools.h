#pragma once

namespace platform {
class MachineLayout;
class ProgramRegistry;
}

namespace tools {

// The card driver's tools as programs of the machine: the program files in the driver directory
// and the card's MIDI devices on a machine being laid out, and the programs behind those files.

// Program files IWINIT.EXE, IWCFGPNL.EXE, WINMIXER.EXE and PLAY.EXE in `driver_directory`, and the output
// devices "MIDI Mapper" (-1) and "UltraSound MIDI Synth" (0), unless the description names them.
void add_driver_tools(platform::MachineLayout& layout, const char* driver_directory);
// The demo machine's part: the same in its driver directory.
void add_demo_driver_tools(platform::MachineLayout& layout);

// Registers the driver tools built so far (iwinit.exe, the DOS player play.exe, logmidi.exe).
void register_driver_tools(platform::ProgramRegistry& registry);

} // namespace tools
