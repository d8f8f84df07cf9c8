#pragma once

#include "common/ZadezirozFileSet.h"

#include <cstdint>

namespace setup {

class Drive_Selection;
class Splashscreen;

using common::BankFile;
using common::zadeziroz_file_set;

// Free bytes the copy needs on the target's drive, by mode of the chooser.
inline constexpr std::int64_t copy_mode_requirement = 130000000;
inline constexpr std::int64_t update_mode_requirement = 1000000;

// The bank copy of the first run: the user picks a directory in the chooser (the target in copy
// mode, the source in update mode), the target's drive is checked for free space, and the bank files
// are copied from `Dat_Dir` into the target one by one, each failure skipped. A file counts as copied
// when its copy is more than 10 bytes long; only then does the bar advance. Too little space asks
// whether to use the bank where it lies (Yes: nothing is copied) or to quit (No ends the program).
// After the copy every file on the source must have arrived with its source's size; when one did
// not, a box names each such file and why, and asks the same: Yes uses the bank where it lies
// (`Direct_Use` back to "True", so nothing names the target), No ends the program.
void Start_CDROM_INSTALL(Splashscreen& splash, Drive_Selection& chooser);

} // namespace setup
