#pragma once

#include <string_view>

// The two-state words in which settings and the control panel's hidden fields hold their states.
// They are compared as whole texts, letter case significant. A hidden field's design text ("Text1",
// "Text15") equals neither word of its pair, so it falls on the side its test gives.
namespace common::flag {

// Economy_Mode, Extra_Bank, Reset_Requested, Compensate_Flag, Effects_Notice_Flag
inline constexpr std::string_view enabled = "Enabled";
inline constexpr std::string_view disabled = "Disabled";

// GusRAM_Installed, Player, Check_For_Patchchange
inline constexpr std::string_view checked = "Checked";
inline constexpr std::string_view unchecked = "UnChecked";

// MIDI_Player
inline constexpr std::string_view on = "On";
inline constexpr std::string_view off = "Off";

// "Effects Notice", "Compensate"; the start-up window's CDROM_INSTALL, Direct_Use, Kvx_Found
inline constexpr std::string_view true_text = "True";
inline constexpr std::string_view false_text = "False";

// "Succesful Installation?", "First Time?", "Backup of old Iw.ini made?"
inline constexpr std::string_view yes = "Yes";
inline constexpr std::string_view no = "No";

// Play_State
inline constexpr std::string_view playing = "Playing";
inline constexpr std::string_view not_playing = "Not playing";

} // namespace common::flag
