#pragma once

namespace platform {
class Machine;
}

namespace panel {

class Main;

// The caching panel of the control panel window: at a chosen pace it asks the first MIDI output that
// is the MIDI Mapper or the card's synthesiser to cache instrument patches, drum patches or both.
// Nothing here reports a failure; a device that does not answer only changes which device is used.

// "UnCache": opens the panel (Instruments lit, no frequency, caching off) or closes it, which stops
// caching, the ten-minute countdown and Hubi's restarts.
void Label11_Click(Main& main);

// Mode selectors: Drums, Instruments, Both. A running pass timer uses the new mode from its next tick.
void Image2_Click(Main& main);
void Image3_Click(Main& main);
void Image4_Click(Main& main);

// Frequency selectors: every 200 ms, 500 ms, 10 s, minute; the fifth one passes every tenth minute
// through the minute timer `Timer15`.
void Image8_Click(Main& main);
void Image9_Click(Main& main);
void Image10_Click(Main& main);
void Image11_Click(Main& main);
void Image12_Click(Main& main);

// One cache pass.
void Timer11_Timer(Main& main);
// One flash of "Cacheing".
void Timer13_Timer(Main& main);
// The ten-minute countdown in `Cache_Interval`: one pass when it runs out, nothing while the fifth
// frequency is not chosen.
void Timer15_Timer(Main& main);

// "Pre-Cache": one best-fit request to the MIDI Mapper.
void PreCache_Click(Main& main);
// "Reset Gus RAM": Uncache_All.
void ResetRAM_Click(Main& main);
// Uncaches every melodic and drum patch on the MIDI Mapper; the player's Prev asks for it too.
void Uncache_All(platform::Machine& machine);

} // namespace panel
