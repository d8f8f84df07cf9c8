#include "player/UncacheAll.h"

#include "platform/Card.h"
#include "platform/Machine.h"
#include "platform/Midi.h"

namespace player {

void Uncache_All(platform::Machine& machine)
{
    auto& midi = machine.midi();
    platform::MidiHandle handle = 0;
    (void)midi.out_open(handle, platform::midi_mapper);
    // One array for both requests, as the drivers expect from a single uncache.
    platform::PatchArray patches{};
    (void)midi.out_cache_patches(handle, 0, patches, platform::Uncache);
    (void)midi.out_cache_drum_patches(handle, 0, patches, platform::Uncache);
    (void)midi.out_close(handle);
}

} // namespace player
