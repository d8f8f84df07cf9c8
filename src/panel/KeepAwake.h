#pragma once

namespace panel {

class Main;

// "Compensate": keeps a power-saving CD-ROM drive awake while the soundbank is used off it, by
// copying the next of its small digest files to the hard disk every tick of `Timer12` and deleting
// the copy again. Nothing is ever reported; a tick that fails leaves nothing behind.

// Switches the option, restarts the digest sequence and saves the setting "Compensate".
void Label13_Click(Main& main);
// One keep-awake read.
void Timer12_Timer(Main& main);

} // namespace panel
