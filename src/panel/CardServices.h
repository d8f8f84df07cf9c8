#pragma once

namespace panel {

class Main;

// The card's re-initialisation and memory probe on the control panel window. iwinit.exe runs
// through "iwinit.bat" in the driver directory with its output in "iwinit.log"; the window never
// waits for it, its one-shot timers read the log back.

// Writes and starts the re-initialisation batch, shows the hourglass, disables `Instruments` and
// `Drums` and arms `Timer2`. Has no handling of its own: a failure (platform::Error) goes to the
// caller.
void IwInit_Card(Main& main);
// Busy check of a re-initialisation, 1000 ms after the start: asks to try again when the card
// is busy, otherwise arms the clean-up.
void Timer2_Timer(Main& main);
// Clean-up: deletes the batch and the log, restores the pointer, enables both boxes.
void Timer3_Timer(Main& main);
// "Reset card". A re-initialisation that cannot be started is reported in a box.
void Label10_Click(Main& main);
// Starts iwinit.exe -v9 and arms `Timer6`. A driver directory that cannot be made current is
// reported in a box and the window goes on; a batch that cannot be written or started ends the
// program after its box.
void Probe_Gus_RAM(Main& main);
// Reads the memory text from the probe's log into `GusRAM_Installed`, the status bar and the
// setting "RAM installed".
void Timer6_Timer(Main& main);

} // namespace panel
