#pragma once

#include <string>
#include <string_view>

namespace tools {

// The support files that ship in the program's directory as DATA1.PAK to DATA8.PAK and that the
// first run installs in the Windows directory under their working names:
//   1 MIDMEDIA.REG  REGEDIT4: .MID files open with Media Player
//   2 MIDIPLAY.REG  REGEDIT4: .MID files open with MIDIPLAY.BAT
//   3 MIDIPLAY.PIF  how Windows runs MIDIPLAY.BAT in a DOS window
//   4 MIDIPLAY.BAT  runs the card driver's DOS player PLAY.EXE on its argument
//   5 LOGMIDI.EXE   the song lister, a program of the machine
//   6 TEMP3.REG     REGEDIT4: the .mid extension belongs to the class midfile
//   7 IWINIT.PIF    how Windows runs iwinit in a DOS window
//   8 LOGMIDI.PIF   how Windows runs LOGMIDI.EXE in a DOS window
// The .REG files use bare program names, so they hold wherever Windows is installed.

// The key whose default value is the command Windows opens a .MID file with.
inline constexpr std::string_view midfile_open_command_key = "HKEY_CLASSES_ROOT\\midfile\\shell\\open\\command";

// "DATA<number>.PAK" for number 1 to 8.
std::string support_file_name(int number);
// The bytes of DATA<number>.PAK. Throws std::out_of_range outside 1 to 8.
std::string support_file_bytes(int number);

// The registry file a Windows NT user imports from the program's directory: it records where the
// soundbank lies (`bank_directory`) and gives .mid files their class.
inline constexpr std::string_view setup_nt_reg_name = "SetupNT.REG";
inline constexpr std::string_view setup_nt_key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vornal\\Zadeziroz";
std::string setup_nt_reg_bytes(std::string_view bank_directory);

} // namespace tools
