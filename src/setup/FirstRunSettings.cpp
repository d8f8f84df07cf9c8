/*
 * Writes the outcome of a first run to the settings, taking the directories from the hidden fields
 * of the start-up window and from the chooser.
 */
#include "setup/FirstRunSettings.h"

#include "setup/DriveSelection.h"
#include "setup/Splashscreen.h"

#include "common/Flags.h"
#include "common/SettingsKeys.h"

namespace setup {

// Call this after IwInit_Update: that step may turn CDROM_INSTALL back to false, and the value
// left there decides which directory is saved as the bank's.
void Save_Settings(Splashscreen& splash, Drive_Selection& chooser)
{
    namespace keys = common::settings;
    auto& machine = splash.context.machine;
    // After a copy that went ahead the bank lies in the chooser's directory; otherwise where it was found.
    const bool copied = splash.CDROM_INSTALL.text() == common::flag::true_text;
    keys::save(machine, keys::directory_installed_to, copied ? chooser.Chosen_Dir.text() : splash.Dat_Dir.text());
    keys::save(machine, keys::economy_mode, common::flag::disabled);
    keys::save(machine, keys::directory, splash.Kvx_Dir.text());
    keys::save(machine, keys::midi_player, "MediaPlayer");
    keys::save(machine, keys::effects_notice, common::flag::true_text);
    keys::save(machine, keys::first_time, common::flag::no);
    // VornalDir compares this value on the next start.
    keys::save(machine, keys::successful_installation, common::flag::yes);
    keys::save(machine, keys::backup_made, common::flag::yes);
    keys::save(machine, keys::ram_installed, "Not yet known, check manually");
}

} // namespace setup
