/*
 * Copies eight support files from the program's directory to the Windows directory under their
 * installed names, with a backup of an INI file before the last one. Xcopy_Files reads both
 * directories from the splash window's hidden fields, so Kvx_Found, Kvx_Dir and Windows_Dir must
 * be filled in before the call. A standard exception during the copying leads to one exit: an
 * error box, a "no" saved in the settings, and the end of the program.
 */
#include "setup/SupportFiles.h"

#include "setup/Splashscreen.h"

#include "common/Flags.h"
#include "common/PathHelpers.h"
#include "common/SettingsKeys.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"

#include <exception>
#include <string>

namespace setup {

namespace {

std::string failure_text(const std::string& program_directory)
{
    return "Some very important files were not found in your Vornal Control Panel directory, which currently were "
           "supposed to reside in "
        + program_directory
        + ".  The files might be damaged, and you might have to uninstall and then reinstall Vornal Control Panel.  "
          "Press OK to end task and quit program.";
}

// Adds a backslash only when the directory does not end in one, so a drive root works too: `C:\`
// gives `C:\DATA1.PAK` and `C:\KVX` gives `C:\KVX\DATA1.PAK`. An empty directory gives
// `\DATA1.PAK`, a path from the root of the current drive.
std::string in_directory(const std::string& directory, std::string_view name)
{
    if (!directory.empty() && directory.back() == '\\')
        return directory + std::string(name);
    return directory + "\\" + std::string(name);
}

} // namespace

const std::array<SupportFile, 8>& support_files()
{
    // Static storage keeps the returned reference valid after the call. Positions matter:
    // Xcopy_Files ties the backup to index 7.
    static constexpr std::array<SupportFile, 8> files{{
        {"DATA1.PAK", "MIDMEDIA.REG"}, {"DATA2.PAK", "MIDIPLAY.REG"}, {"DATA3.PAK", "MIDIPLAY.PIF"},
        {"DATA4.PAK", "MIDIPLAY.BAT"}, {"DATA5.PAK", "LOGMIDI.EXE"},  {"DATA6.PAK", "TEMP3.REG"},
        {"DATA7.PAK", "IWINIT.PIF"},   {"DATA8.PAK", "LOGMIDI.PIF"},
    }};
    return files;
}

void Xcopy_Files(Splashscreen& splash)
{
    auto& machine = splash.context.machine;
    auto& files = machine.files();
    splash.Init_bar.set_width(3500);

    const std::string kvx_dir = splash.Kvx_Dir.text();
    const std::string windows_dir = splash.Windows_Dir.text();
    auto copy = [&](const std::string& from, const std::string& to) { files.copy_file(from, to); };
    try {
        // Without the program file the field holds its design text, which names no directory.
        if (splash.Kvx_Found.text() != common::flag::true_text)
            throw platform::Error(platform::ErrorCode::PathNotFound, kvx_dir);
        files.ch_dir(kvx_dir);
        const auto& list = support_files();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The index counts from zero, so this runs after DATA7.PAK and before DATA8.PAK. If
            // the backup throws, LOGMIDI.PIF is not installed.
            if (i == 7)
                copy(common::InterwaveIniFile(machine), common::WindowsDirectory(machine) + "\\IW.INI");
            copy(in_directory(kvx_dir, list[i].shipped), in_directory(windows_dir, list[i].installed));
        }
    } catch (const std::exception&) {
        // The phrase is worded to complete "supposed to reside in" when there is no directory to
        // name.
        const std::string named = splash.Kvx_Found.text() == common::flag::true_text
            ? kvx_dir
            : std::string("the directory of KVX.EXE, which was not found on the drives searched before the soundbank");
        splash.context.app.msg_box(failure_text(named), toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical,
                                   "Red Alert!!");
        common::settings::save(machine, common::settings::successful_installation, common::flag::no);
        // This has to come last, because end_program() leaves by throwing ProgramEnded.
        splash.context.app.end_program();
    }
}

} // namespace setup
