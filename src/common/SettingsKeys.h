#pragma once

#include "platform/Machine.h"
#include "platform/SettingsStore.h"

#include <string>
#include <string_view>

// Every value kvx keeps between runs, named once. All of them live in the settings store under one
// application, in the sections "Control Panel" and "Zadeziroz"; Bankwright adds its own section.
namespace common::settings {

inline constexpr std::string_view app = "Vornal Zadeziroz";

inline constexpr std::string_view control_panel = "Control Panel";
inline constexpr std::string_view zadeziroz = "Zadeziroz";
inline constexpr std::string_view bankwright = "Bankwright";

struct Key {
    std::string_view section;
    std::string_view name;
};

// "Yes" only after a complete first run; anything else (absent included) runs the installer.
inline constexpr Key successful_installation{control_panel, "Succesful Installation?"};
// The program directory: README.TXT, Playlist.ini.
inline constexpr Key directory{control_panel, "Directory"};
// "True": ask before restarting Windows after an effects change; "False": restart at once.
inline constexpr Key effects_notice{control_panel, "Effects Notice"};
// "True": the CD-ROM keep-awake runs. Read with the "Effects Notice" value as its default.
inline constexpr Key compensate{control_panel, "Compensate"};
// Full path of Hubi's MIDI cable.
inline constexpr Key hubi_directory{control_panel, "Hubi directory"};
// The card's memory text, last found.
inline constexpr Key ram_installed{control_panel, "RAM installed"};
// Start folder of the player's file browser.
inline constexpr Key mid_directory{control_panel, "MID Directory"};
// Written by the first run, read by nothing.
inline constexpr Key midi_player{control_panel, "Midi Player"};
inline constexpr Key first_time{control_panel, "First Time?"};
inline constexpr Key backup_made{control_panel, "Backup of old Iw.ini made?"};
// The soundbank's directory (copy target, or where it was used in place).
inline constexpr Key directory_installed_to{zadeziroz, "Directory Installed to:"};
// "Disabled" after the first run; read at every resize of the control panel without effect.
inline constexpr Key economy_mode{zadeziroz, "Economy mode"};

// Bankwright's one key.
inline constexpr Key gipc_directory{bankwright, "gIPC directory"};

// The value of `key`, or `default_value` when it (or its section, or the application) is absent.
inline std::string get(platform::Machine& machine, const Key& key, std::string_view default_value = {})
{
    return machine.settings().get(app, key.section, key.name, default_value);
}

inline void save(platform::Machine& machine, const Key& key, std::string_view value)
{
    machine.settings().save(app, key.section, key.name, value);
}

} // namespace common::settings
