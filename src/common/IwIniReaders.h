#pragma once

#include <string>
#include <string_view>

namespace common {

struct Context;

// The two lines of IW.INI that show the driver's state. Each call opens IW.INI afresh and reads it
// from its first line; nothing is cached, so a read after a rewrite sees the new line. A line
// "contains" a text with letter case significant, and is returned whole, blanks included.

// The first line holding "default=" at or after the first line holding "[vendors]". When IW.INI
// cannot be read or holds no such line, the damaged-file box asks whether to restore the backup
// from the Windows directory: Yes copies it over IW.INI, marks the installation unfinished and ends
// the program; No gives the empty text. A backup that cannot be copied is reported in a box of its
// own, IW.INI is left as it was and the empty text is returned.
std::string CurrentPatchset(Context& context);

// The first line holding "effects=". Has no recovery of its own: a file that cannot be read or
// holds no such line throws platform::Error for the caller's handling.
std::string CurrentEffect(Context& context);

// The damaged-file box and its title, and the box for a backup that cannot be copied back.
inline constexpr std::string_view damaged_iw_ini_title = "Iw.ini has been damaged beyond recognition!";
inline constexpr std::string_view damaged_iw_ini_text =
    "Your Iw.ini has been damaged beyond recognition by Vornal Control Panel, or currently Vornal Zadeziroz is "
    "not set as Default patchset.  Do you want me to update it with the original Iw.ini you had when you first "
    "ran Vornal Control Panel?  If no harm is done, simply select either stereo/mono instruments/drums to "
    "activate Vornal Zadeziroz.";
inline constexpr std::string_view backup_not_restored_title = "Missing backup of Iw.Ini";
std::string backup_not_restored_text(std::string_view backup_path);

} // namespace common
