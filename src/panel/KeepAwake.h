#pragma once

#include <string>

namespace panel {

class Main;

// "Compensate": keeps a power-saving CD-ROM drive awake while the soundbank is used off it, by
// copying the next of its small digest files to the hard disk every tick of `Timer12` and deleting
// the copy again. Nothing is ever reported; a tick that fails leaves nothing behind.

// Switches the option, restarts the digest sequence and saves the setting "Compensate".
void Label13_Click(Main& main);
// One keep-awake read.
void Timer12_Timer(Main& main);

// The digest file a tick reads: "Digests\Digest<counter>.txt" at the root of the drive that the
// soundbank's directory names (the last of "C:\" to "K:\", then "c:\" to "k:\", found in it), or
// relative to the current directory when it names none.
std::string digest_path(const std::string& directory, const std::string& counter);

} // namespace panel
