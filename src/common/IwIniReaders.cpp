/*
 * Searches IW.INI line by line for the default patchset and the effects setting. Neither loop
 * tests for the end of the file; the error raised by reading past the last line is what ends a
 * search without a match. For the patchset that error leads to the recovery question, while for
 * the effects line it goes on to the caller.
 */
#include "common/IwIniReaders.h"

#include "common/Context.h"
#include "common/Flags.h"
#include "common/PathHelpers.h"
#include "common/SettingsKeys.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"

#include <exception>

namespace common {

namespace {

bool contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

// Reads on past the last line: Error 62, which the callers treat as "no such line".
std::string first_default_in_vendors(platform::Machine& machine)
{
    auto reader = machine.files().open_text(InterwaveIniFile(machine));
    bool in_vendors = false;
    for (;;) {
        auto line = reader.read_line();
        if (contains(line, "[vendors]"))
            in_vendors = true;
        // A separate test, not an else, so a line holding both texts counts as a match. A
        // "default=" ahead of "[vendors]" is passed over, because the flag is not yet set.
        if (in_vendors && contains(line, "default="))
            return line;
    }
}

} // namespace

std::string backup_not_restored_text(std::string_view backup_path)
{
    return "The original Iw.ini could not be copied back from " + std::string(backup_path)
        + ".  The backup might be missing, or your Iw.Ini might be in use by another program.  Your Iw.Ini "
          "has been left as it was.  Press Ok to return to Vornal Control Panel.";
}

std::string CurrentPatchset(Context& context)
{
    auto& machine = context.machine;
    try {
        return first_default_in_vendors(machine);
    } catch (const std::exception&) {
        // Falls through to the recovery box.
    }

    auto answer = context.app.msg_box(std::string(damaged_iw_ini_text), toolkit::MsgButtons::YesNo,
                                      toolkit::MsgIcon::Critical, std::string(damaged_iw_ini_title));
    if (answer != toolkit::MsgAnswer::Yes)
        return {};

    const auto backup = WindowsDirectory(machine) + "\\IW.INI";
    try {
        machine.files().copy_file(backup, InterwaveIniFile(machine));
    } catch (const std::exception&) {
        context.app.msg_box(backup_not_restored_text(backup), toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical,
                            std::string(backup_not_restored_title));
        return {};
    }
    // Comes after the copy, so a restore that failed leaves this setting unchanged.
    settings::save(machine, settings::successful_installation, flag::no);
    // This path has no return value and relies on end_program not coming back.
    context.app.end_program();
}

std::string CurrentEffect(Context& context)
{
    auto& machine = context.machine;
    auto reader = machine.files().open_text(InterwaveIniFile(machine));
    for (;;) {
        auto line = reader.read_line();
        if (contains(line, "effects="))
            return line;
    }
}

} // namespace common
