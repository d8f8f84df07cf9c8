/*
 * Tests a MIDI output or input by opening it, reading its name and closing it again, taking the
 * result of the close as the sign that it answered.
 */
#include "panel/MidiProbe.h"

#include "platform/Midi.h"

namespace panel {

DeviceLook look_at_output(platform::Midi& midi, int device)
{
    DeviceLook look;
    platform::MidiHandle handle = 0;
    (void)midi.out_open(handle, device);
    platform::MidiCaps caps;
    // Asked by device number, not by handle, so a device that could not be opened can still be
    // named.
    if (midi.out_get_dev_caps(device, caps) == platform::MmResult::NoError) {
        look.named = true;
        look.name = caps.name();
    }
    // A device that did not open leaves no handle, and closing no handle fails.
    look.answered = midi.out_close(handle) == platform::MmResult::NoError;
    return look;
}

DeviceLook look_at_input(platform::Midi& midi, int device)
{
    DeviceLook look;
    platform::MidiHandle handle = 0;
    (void)midi.in_open(handle, device);
    platform::MidiCaps caps;
    if (midi.in_get_dev_caps(device, caps) == platform::MmResult::NoError) {
        look.named = true;
        look.name = caps.name();
    }
    look.answered = midi.in_close(handle) == platform::MmResult::NoError;
    return look;
}

} // namespace panel
