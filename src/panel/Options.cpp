/*
 * Runs a modal dialog that can put back the saved Iw.ini, remove the installed bank with its
 * support files and settings, end the program or just close. Paths taken from the settings or the
 * machine are first resolved to a full existing directory, and a drive's root is told apart from
 * an ordinary directory before anything is deleted. In a root, files are picked by name and the
 * outcome is collected in RootRemoval records, from which the closing message is put together.
 * Restoring and a confirmed removal both finish by ending the program, and errors in single
 * removal steps are passed over so that the rest still runs.
 */
#include "panel/Options.h"

#include "common/Flags.h"
#include "common/PathHelpers.h"
#include "common/SettingsKeys.h"
#include "common/ZadezirozFileSet.h"
#include "platform/CaseBlind.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/SettingsStore.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <algorithm>
#include <cctype>

namespace panel {

namespace {

constexpr const char* restored_text = "Reset operation done.  Will now quit.";
constexpr const char* restored_title = "Overwrote Iw.ini with old copy.";
// Shown for any failure in the restore, since Command1_Click treats its steps as one attempt.
constexpr const char* no_backup_text =
    "Backup file not found.  Please edit the Iw.Ini file manually and rerun Vornal Control Panel.  A new backup "
    "will then be made";
constexpr const char* no_backup_title = "Missing backup of Iw.Ini";

constexpr const char* remove_question =
    "This procedure will remove all Vornal Zadeziroz patchset files off harddrive (.Dat/.Fff).  It will then "
    "restore your Iw.Ini to its state of which it was before you installed Vornal Zadeziroz.  Press OK to delete "
    "files and update your Iw.Ini, press Cancel to cancel procedure.";
constexpr const char* remove_title = "Remove Vornal Zadeziroz data-files?";
constexpr const char* removed_text =
    "Files and registry entries have been deleted, and your Iw.Ini has been restored to its original state prior "
    "to Vornal Zadeziroz.  Please uninstall Vornal Control Panel manually from Explorer Control Panel.";
constexpr const char* removed_title = "Files have been deleted";
constexpr const char* nothing_removed_title = "No patchset files deleted";
constexpr const char* uninstall_text = "Please uninstall Vornal Control Panel manually from Explorer Control Panel.";

// Starts with a backslash because it is appended to a directory whose trailing separator has been
// cut off. It names the backup in the Windows directory, not the Iw.ini in use.
constexpr const char* backup_name = "\\IW.INI";

// The bank's files, in every spelling the first run may have left them in.
constexpr const char* bank_patterns[] = {"\\*.dat", "\\*.DAT", "\\*.Dat", "\\*.fff", "\\*.FFF", "\\*.Fff"};

// What the first run put into the Windows directory. The backup comes first and again at the end.
constexpr const char* installed_files[] = {"\\IW.INI",       "\\MIDMEDIA.REG", "\\MIDIPLAY.REG", "\\MIDIPLAY.PIF",
                                           "\\MIDIPLAY.BAT", "\\LOGMIDI.EXE",  "\\TEMP3.REG",    "\\IWINIT.PIF",
                                           "\\IW.INI",       "\\LOGMIDI.PIF"};

// Windows takes both slashes as separators, so a setting such as "C:/BANK" counts as a full path
// too.
bool is_separator(char c) { return c == '\\' || c == '/'; }

// An existing directory named by a full path, in its stored form without a trailing separator: "C:"
// for a drive's root. None for a relative path or one the machine cannot resolve.
std::optional<std::string> full_directory(platform::Machine& machine, const std::string& path)
{
    // Only a full path: a relative one would depend on whatever directory happens to be current.
    if (path.size() < 3 || !std::isalpha(static_cast<unsigned char>(path[0])) || path[1] != ':' ||
        !is_separator(path[2]))
        return std::nullopt;
    // Two failures end in the same empty answer: the lookup throws, or it returns without a
    // directory.
    std::optional<std::string> directory;
    if (!toolkit::skip_on_error([&] { directory = machine.files().directory_path(path); }) || !directory)
        return std::nullopt;
    // Cutting the trailing separators lets the callers tell a root by its length: "C:\" becomes
    // "C:" with 2 characters, while "C:\BANK\" becomes "C:\BANK" with 7.
    std::size_t end = directory->size();
    while (end > 0 && is_separator((*directory)[end - 1]))
        --end;
    return directory->substr(0, end);
}

// Compares without regard to case, so a file counts as the bank's own however its name is spelled
// on the disk.
bool is_bank_file(std::string_view name)
{
    const auto& set = common::zadeziroz_file_set();
    return std::any_of(set.begin(), set.end(), [&](const common::BankFile& bank) { return platform::iequals(bank.name, name); });
}

// Joins the names with ", " between them and none at the ends. No names give an empty string,
// which is why root_removal_text checks for that before it adds a sentence.
std::string name_list(const std::vector<std::string>& names)
{
    std::string list;
    for (const auto& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The closing text after a removal that met a drive's root: what went and what stayed there.
std::string root_removal_text(const std::vector<RootRemoval>& roots)
{
    std::string text = "The support files and registry entries have been deleted, and your Iw.Ini has been restored "
                       "to its original state prior to Vornal Zadeziroz.";
    // Every root gets its own sentences. With nothing deleted, the text depends on the stuck
    // files: if there are none, no patchset file was found; otherwise it says "none" and the list
    // of files left behind follows.
    for (const auto& r : roots) {
        text += "  " + r.root + " is the root of a drive, so only the patchset's own files were deleted there.";
        if (!r.deleted.empty())
            text += "  Deleted: " + name_list(r.deleted) + ".";
        else if (r.stuck.empty())
            text += "  Deleted: none, no file of the patchset was there.";
        else
            text += "  Deleted: none.";
        if (!r.stuck.empty())
            text += "  Left, as they could not be deleted: " + name_list(r.stuck) + ".";
        if (!r.others.empty())
            text += "  Left, as they are not the patchset's own: " + name_list(r.others) + ".";
    }
    return text + "  " + uninstall_text;
}

} // namespace

// Gives the directory without a trailing separator, ready for a name or pattern that starts with a
// backslash. Relative, unresolvable and root paths give nothing, and callers must then leave the
// step out.
std::optional<std::string> removable_directory(platform::Machine& machine, const std::string& path)
{
    // "C:\", and anything that comes back to it ("C:\BANK\.."), would take the whole drive.
    auto directory = full_directory(machine, path);
    // A length of 2 is a bare drive such as "C:". The test works on the resolved path, so a
    // roundabout spelling of the root is caught as well.
    if (!directory || directory->size() <= 2)
        return std::nullopt;
    return directory;
}

// The counterpart of removable_directory: a path that resolves gets an answer from exactly one of
// the two, and one that does not resolve gets none from either. The backslash is put back, so file
// names can be appended directly.
std::optional<std::string> drive_root(platform::Machine& machine, const std::string& path)
{
    auto directory = full_directory(machine, path);
    if (!directory || directory->size() > 2)
        return std::nullopt;
    return *directory + "\\";
}

// The handlers are connected after the controls are designed and before end_design. They capture
// this, so they are tied to this very object and must not outlive it.
Options::Options(common::Context& context_) : toolkit::Form(context_.app, "Options"), context(context_)
{
    design();
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Command4.on_click = [this] { Command4_Click(); };
    end_design();
}

// The title bar has no control box, so the dialog is left through its buttons. The manual start
// position matters to show_over, which works out the place itself.
void Options::design()
{
    set_caption("Vornal Control Panel - Main Options");
    set_border_style(toolkit::FormBorder::FixedDialog);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_show_in_taskbar(false);
    set_start_position(toolkit::StartPosition::Manual);
    set_width(6570);
    set_height(3870);

    Image1.set_picture({"options.background"});
    Image1.set_stretch(true);
    Image1.move(0, 0, 6480, 3480);
    Image2.set_picture({"options.banner"});
    Image2.set_stretch(true);
    Image2.move(240, 240, 6000, 1800);

    struct Button {
        toolkit::PictureButton& button;
        const char* picture;
    };
    // The buttons are 1395 wide and placed 1535 apart, at 240, 1775, 3310 and 4845. The last one
    // ends at 6240, level with the right edge of the banner.
    int left = 240;
    for (const Button& b : {Button{Command1, "options.restore"}, Button{Command2, "options.remove"},
                            Button{Command3, "options.quit"}, Button{Command4, "options.close"}}) {
        b.button.set_caption("");
        b.button.set_picture({b.picture});
        b.button.move(left, 2280, 1395, 975);
        left += 1535;
    }
    // The Enter key goes to the button that merely closes the dialog, not to one that changes
    // files.
    Command4.set_default(true);
}

// Centres the dialog on its owner before showing it. Half the difference in size is added, and it
// may be negative: over an owner 5985 wide this dialog of 6570 starts about 292 further left than
// the owner.
void Options::show_over(const toolkit::Form& owner)
{
    set_left(owner.left() + (owner.width() - width()) / 2);
    set_top(owner.top() + (owner.height() - height()) / 2);
    show_modal();
}

void Options::Command1_Click()
{
    auto& machine = context.machine;
    // The first step that throws skips the others, so the success message appears only after both
    // the copy and the setting went through.
    const bool restored = toolkit::skip_on_error([&] {
        // Without a Windows directory the backup path would name the root of the current drive.
        const auto windows = removable_directory(machine, common::WindowsDirectory(machine));
        // Throwing here leads a missing Windows directory into the same message as a failed copy.
        if (!windows)
            throw platform::Error(platform::ErrorCode::PathNotFound, backup_name);
        machine.files().copy_file(*windows + backup_name, common::InterwaveIniFile(machine));
        common::settings::save(machine, common::settings::successful_installation, common::flag::no);
        context.app.msg_box(restored_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information, restored_title);
    });
    // The setting is written here too, because a failed copy skipped the save above. It is a
    // separate attempt, so an error in it does not keep the program from ending.
    if (!restored) {
        context.app.msg_box(no_backup_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, no_backup_title);
        toolkit::resume_next(
            [&] { common::settings::save(machine, common::settings::successful_installation, common::flag::no); });
    }
    context.app.end_program();
}

// Returns a report only for a drive's root. An empty result covers both an ordinary directory,
// where the patterns were applied, and a setting that was passed over.
std::optional<RootRemoval> Options::delete_bank_files(const std::string& directory_setting)
{
    // A drive's root holds more than the bank: there the patterns would take every .Dat and .Fff file.
    if (auto root = drive_root(context.machine, directory_setting))
        return delete_bank_files_in_root(*root);
    // An empty setting or a relative path is passed over: the removal never deletes outside the
    // directory the setting names.
    const auto directory = removable_directory(context.machine, directory_setting);
    if (!directory)
        return std::nullopt;
    // Each pattern is its own attempt, so one that fails does not hold up the next.
    for (const char* pattern : bank_patterns)
        toolkit::resume_next([&] { context.machine.files().kill(*directory + pattern); });
    return std::nullopt;
}

// Expects the root with its trailing backslash, as drive_root returns it, because names are
// appended directly. Every file listed ends up in exactly one of the three lists.
RootRemoval Options::delete_bank_files_in_root(const std::string& root)
{
    auto& files = context.machine.files();
    RootRemoval removal{root, {}, {}, {}};
    std::vector<std::string> present;
    toolkit::resume_next([&] { present = files.list_files(root, "*.dat;*.fff"); });
    for (const auto& name : present) {
        // Ownership is tested before the delete: a file that is not in the bank's set goes to
        // others and never reaches kill.
        if (!is_bank_file(name))
            removal.others.push_back(name);
        else if (toolkit::resume_next([&] { files.kill(root + name); }))
            removal.deleted.push_back(name);
        else
            removal.stuck.push_back(name);
    }
    return removal;
}

void Options::show_removed(const std::vector<RootRemoval>& roots)
{
    if (roots.empty()) {
        context.app.msg_box(removed_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information, removed_title);
        return;
    }
    // One deleted file in any of the roots is enough for the title that speaks of deletion.
    const bool deleted = std::any_of(roots.begin(), roots.end(), [](const auto& r) { return !r.deleted.empty(); });
    context.app.msg_box(root_removal_text(roots), toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information,
                        deleted ? removed_title : nothing_removed_title);
}

// The order matters: the directory settings are read before the store is emptied, and the backup
// is copied before the support files, itself among them, are deleted. Any answer but OK leaves
// everything as it was.
void Options::Command2_Click()
{
    auto& app = context.app;
    auto& machine = context.machine;
    if (app.msg_box(remove_question, toolkit::MsgButtons::OkCancel, toolkit::MsgIcon::Exclamation, remove_title) !=
        toolkit::MsgAnswer::Ok)
        return;

    std::vector<RootRemoval> roots;
    for (const auto& key : {common::settings::directory_installed_to, common::settings::directory}) {
        // Stays empty when the read fails, and delete_bank_files passes over an empty setting.
        std::string setting;
        toolkit::resume_next([&] { setting = common::settings::get(machine, key); });
        auto root = delete_bank_files(setting);
        // Both settings naming one root report it once, as the first pass found it.
        if (root && std::none_of(roots.begin(), roots.end(), [&](const auto& r) { return r.root == root->root; }))
            roots.push_back(std::move(*root));
    }

    // Without a usable Windows directory both the restore and the deletions are left out, since
    // the names would otherwise be applied to a wrong place.
    if (const auto windows = removable_directory(machine, common::WindowsDirectory(machine))) {
        toolkit::resume_next(
            [&] { machine.files().copy_file(*windows + backup_name, common::InterwaveIniFile(machine)); });
        for (const char* name : installed_files)
            toolkit::resume_next([&] { machine.files().kill(*windows + name); });
    }

    // Comes after the loop above, which still needs the two directory settings.
    auto& store = machine.settings();
    toolkit::resume_next([&] { store.delete_app(common::settings::app); });
    toolkit::resume_next([&] { store.delete_section(common::settings::app, common::settings::zadeziroz); });
    toolkit::resume_next([&] { store.delete_section(common::settings::app, common::settings::control_panel); });

    show_removed(roots);
    app.end_program();
}

void Options::Command3_Click() { context.app.end_program(); }

// Hides the dialog and leaves the program running.
void Options::Command4_Click() { hide(); }

} // namespace panel
