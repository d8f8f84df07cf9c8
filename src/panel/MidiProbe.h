#pragma once

#include <string>

namespace platform {
class Midi;
}

namespace panel {

// What one look at a MIDI device finds: it is opened with no callback, its capabilities are read by
// its number and it is closed again. Only the name is kept.
struct DeviceLook {
    // The close succeeded, so the device was there and free.
    bool answered = false;
    // The capabilities were read.
    bool named = false;
    // The product name, cut before its first NUL; empty when it could not be read.
    std::string name;
};

DeviceLook look_at_output(platform::Midi& midi, int device);
DeviceLook look_at_input(platform::Midi& midi, int device);

} // namespace panel
