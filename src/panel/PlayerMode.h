#pragma once

namespace panel {

class Main;

// "MIDI player": swaps the control panel window for the player window (player mode "On") and back.
// Every click stops the caching timers and closes the caching and Hubi panel; the Hubi and CD-ROM
// keep-awake timers go on.
void Label5_Click(Main& main);

} // namespace panel
