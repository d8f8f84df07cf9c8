/*
 * Builds the lines that enter the patch sets into Iw.ini and leads the user through the update
 * with a chain of message boxes. Control runs straight down: hand cleaning if asked for, backup,
 * settling of the bank directory, the pass that inserts the lines, then a check by the user. State
 * travels in the start-up window's hidden fields: Direct_Use and Copy_Target are read, while
 * CDROM_INSTALL and Dat_Dir may be rewritten for Save_Settings to read later. A failed backup or
 * pass leaves through fail(), which does not return.
 */
#include "setup/IwInitUpdate.h"

#include "setup/Splashscreen.h"

#include "common/Flags.h"
#include "common/PatchsetCatalogue.h"
#include "common/PathHelpers.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <string>

namespace setup {

namespace {

constexpr const char* multiple_settings_text =
    "Your Iw.ini may have multiple Vornal settings, which could lead to misbehavings both in Vornal Control Panel "
    "and Ultrasound Properties.  Please delete your old settings manually, save and quit.  Notepad will be "
    "launched once this OK button has been pressed.";
constexpr const char* multiple_settings_title = "Multiple Vornal settings found in Iw.ini";
constexpr const char* removed_text =
    "Your Iw.ini has been updated by user.  If you have now cleaned your Iw.ini file of any Vornal settings, "
    "please continue by pressing OK.";
constexpr const char* removed_title = "Vornal settings manually removed by user.";
constexpr const char* long_names_text =
    "You Iw.ini may now contain long directory names, which the drivers do not support.  In many cases, a long "
    "name directory setting in Iw.ini will cause the Play.exe session to crash completely.  Worst case:  Complete "
    "restart of computer.  Please fix this at a later stage if it poses any trouble.  You can check this by "
    "enabling the soundbank from within Ultrasound Properties.  Please do so now.";
constexpr const char* long_names_title = "Beware of long directory names!";
constexpr const char* success_text =
    "Did it work properly?  Pressing 'No' will launch Notepad with iw.ini, and let you fix the directory settings "
    "manually.  It is required that you do this!  If the box didn't stay opened, but closed immediately, you will "
    "have to check this manually from within Windows Control Panel.";
constexpr const char* fixed_text =
    "You Iw.ini may have been updated by user.  If you have now cleaned your Iw.ini file of any long directory "
    "settings, please continue by pressing OK.";
constexpr const char* fixed_title = "Directory settings manually fixed by user.";
constexpr const char* failure_title = "Red Alert!!";

// Outside programs are not waited for; one that cannot be started leaves the user to go on by the box.
void start_program(platform::Machine& machine, const std::string& command_line, platform::WindowStyle style)
{
    toolkit::resume_next([&] { machine.programs().start(command_line, style); });
}

void start_notepad(platform::Machine& machine)
{
    start_program(machine, common::WindowsDirectory(machine) + "\\notepad.exe " + common::InterwaveIniFile(machine),
                  platform::WindowStyle::MaximizedFocus);
}

// Callers go on as if the step had succeeded once they are past this call, so end_program() must
// not come back here.
[[noreturn]] void fail(Splashscreen& splash, const std::string& text)
{
    splash.context.app.msg_box(text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, failure_title);
    splash.context.app.end_program();
}

} // namespace

common::IwIniInserts kvx_inserts(std::string_view bank_directory)
{
    common::IwIniInserts inserts;
    // Both lists grow in the same loop, so entry n of one belongs to the same patch set as entry n
    // of the other.
    for (const common::Patchset& set : common::patchsets()) {
        inserts.after_descriptions.push_back(common::description_line(set));
        inserts.after_vendors.push_back(common::file_list_line(set));
    }
    // The sections follow the vendor order and a set may give several lines, so this list cannot
    // be matched by index with the two above.
    for (const common::Patchset* set : common::patchsets_in_vendor_order())
        for (std::string& line : common::vendor_section_lines(*set, bank_directory))
            inserts.before_patch_editor.push_back(std::move(line));
    return inserts;
}

void IwInit_Update(Splashscreen& splash, CleanUp clean_up)
{
    auto& app = splash.context.app;
    auto& machine = splash.context.machine;

    if (clean_up == CleanUp::Yes) {
        app.msg_box(multiple_settings_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation,
                    multiple_settings_title);
        start_notepad(machine);
        // This box is the wait for Notepad: the backup and the insert pass start when it is
        // closed, so the user's edits have to be saved by then.
        app.msg_box(removed_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, removed_title);
    }

    const std::string iw_ini = common::InterwaveIniFile(machine);
    const std::string backup = common::WindowsDirectory(machine) + "\\IW.INI";
    try {
        // Copied after the hand cleaning, so the backup holds the file as the user left it, and
        // before the pass below, which is the first step here that changes the file itself.
        machine.files().copy_file(iw_ini, backup);
    } catch (const platform::Error& error) {
        fail(splash, "Your Iw.ini could not be backed up from " + iw_ini + " to " + backup + " ("
                         + platform::Error::text_of(error.code())
                         + ").  Nothing has been changed in it and no patchsets have been added.  Close any "
                           "program that may be using it and try again.");
    }
    // Losing the focus harms nothing that follows, so a failure here is ignored.
    toolkit::resume_next([&] { splash.set_focus(); });

    // Keep these two tests in this order. With Direct_Use true the flag drops to false first, so
    // Dat_Dir keeps the directory where the bank was found. With Direct_Use not true,
    // CDROM_INSTALL true and Copy_Target "C:\KVX", Dat_Dir becomes "C:\KVX" and the vendor
    // sections name that directory.
    if (splash.Direct_Use.text() == common::flag::true_text)
        splash.CDROM_INSTALL.set_text(std::string(common::flag::false_text));
    if (splash.CDROM_INSTALL.text() == common::flag::true_text)
        splash.Dat_Dir.set_text(splash.Copy_Target.text());

    // Dat_Dir is read only now because the lines above may just have replaced it.
    common::FullCopyResult result = common::full_copy_pass(machine.files(), iw_ini, kvx_inserts(splash.Dat_Dir.text()));
    if (!result.ok())
        fail(splash, common::full_copy_failure_text(result));

    app.msg_box(long_names_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, long_names_title);
    start_program(machine, common::InterwaveDirectory(machine) + "\\iwcfgpnl.exe", platform::WindowStyle::MinimizedFocus);
    // The lines are already in the file at this point. A No brings the file up for editing and
    // adds one more box to wait on; it does not undo the pass or stop the settings from being
    // saved afterwards.
    if (app.msg_box(success_text, toolkit::MsgButtons::YesNo, toolkit::MsgIcon::None, "Success?")
        == toolkit::MsgAnswer::No) {
        start_notepad(machine);
        app.msg_box(fixed_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, fixed_title);
    }
}

} // namespace setup
