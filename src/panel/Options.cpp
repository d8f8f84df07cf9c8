/*
 * Runs the options dialog, whose buttons restore the saved Iw.ini, remove the installed bank, quit
 * the program or close the dialog. Restoring and removing both pass their directories through
 * `removable_directory` and build file names only on what it returns. Steps that may fail run
 * under `skip_on_error`, where the caller needs to know the outcome, or `resume_next`, where the
 * work goes on regardless. The removal reads its directories from the settings before it deletes
 * those settings. A restore, and a removal once confirmed, end the program.
 */
#include "panel/Options.h"

#include "common/Flags.h"
#include "common/PathHelpers.h"
#include "common/SettingsKeys.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/SettingsStore.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <cctype>

namespace panel {

namespace {

constexpr const char* restored_text = "Reset operation done.  Will now quit.";
constexpr const char* restored_title = "Overwrote Iw.ini with old copy.";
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

// Starts with a separator, as do the names and patterns below, because `removable_directory`
// returns its result without one at the end.
constexpr const char* backup_name = "\\IW.INI";

// The bank's files, in every spelling the first run may have left them in.
constexpr const char* bank_patterns[] = {"\\*.dat", "\\*.DAT", "\\*.Dat", "\\*.fff", "\\*.FFF", "\\*.Fff"};

// What the first run put into the Windows directory. The backup comes first and again at the end.
constexpr const char* installed_files[] = {"\\IW.INI",       "\\MIDMEDIA.REG", "\\MIDIPLAY.REG", "\\MIDIPLAY.PIF",
                                           "\\MIDIPLAY.BAT", "\\LOGMIDI.EXE",  "\\TEMP3.REG",    "\\IWINIT.PIF",
                                           "\\IW.INI",       "\\LOGMIDI.PIF"};

bool is_separator(char c) { return c == '\\' || c == '/'; }

} // namespace

// Returns the directory without trailing separators, or nothing if it must not be used: "C:\BANK\"
// gives "C:\BANK", while "", "BANK" and "\\SERVER\BANK" fail the test for a drive letter, colon
// and separator.
std::optional<std::string> removable_directory(platform::Machine& machine, const std::string& path)
{
    // Only a full path: a relative one would depend on whatever directory happens to be current.
    if (path.size() < 3 || !std::isalpha(static_cast<unsigned char>(path[0])) || path[1] != ':' ||
        !is_separator(path[2]))
        return std::nullopt;
    std::optional<std::string> directory;
    // A lookup that fails and one that finds no directory are treated alike: there is nothing to
    // remove.
    if (!toolkit::skip_on_error([&] { directory = machine.files().directory_path(path); }) || !directory)
        return std::nullopt;
    // "C:\", and anything that comes back to it ("C:\BANK\.."), would take the whole drive.
    std::size_t end = directory->size();
    while (end > 0 && is_separator((*directory)[end - 1]))
        --end;
    // Two characters or fewer means only the drive is left: "C:\" shrinks to "C:".
    if (end <= 2)
        return std::nullopt;
    return directory->substr(0, end);
}

Options::Options(common::Context& context_) : toolkit::Form(context_.app, "Options"), context(context_)
{
    design();
    // The handlers capture `this`, so the window must stay at the same address while its buttons
    // can be clicked.
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Command4.on_click = [this] { Command4_Click(); };
    end_design();
}

void Options::design()
{
    set_caption("Vornal Control Panel - Main Options");
    set_border_style(toolkit::FormBorder::FixedDialog);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_show_in_taskbar(false);
    // `show_over` works out the position itself, so the start position has to be manual.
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
    // The buttons start at 240, 1775, 3310 and 4845. The last ends at 4845 + 1395 = 6240, level
    // with the right edge of the banner.
    int left = 240;
    for (const Button& b : {Button{Command1, "options.restore"}, Button{Command2, "options.remove"},
                            Button{Command3, "options.quit"}, Button{Command4, "options.close"}}) {
        b.button.set_caption("");
        b.button.set_picture({b.picture});
        b.button.move(left, 2280, 1395, 975);
        left += 1535;
    }
    // Enter therefore closes the dialog and does not start a restore or a removal.
    Command4.set_default(true);
}

// Centres the dialog on its owner. It may be the wider of the two: over an owner 5985 wide, 5985 -
// 6570 = -585, so it begins about 292 to the left of the owner.
void Options::show_over(const toolkit::Form& owner)
{
    set_left(owner.left() + (owner.width() - width()) / 2);
    set_top(owner.top() + (owner.height() - height()) / 2);
    show_modal();
}

void Options::Command1_Click()
{
    auto& machine = context.machine;
    // A failure at any step skips the rest of the block, so the success message appears only after
    // both the copy and the save have gone through.
    const bool restored = toolkit::skip_on_error([&] {
        // Without a Windows directory the backup path would name the root of the current drive.
        const auto windows = removable_directory(machine, common::WindowsDirectory(machine));
        // Throwing sends a missing Windows directory down the same path as a failed copy, to the
        // message about the missing backup.
        if (!windows)
            throw platform::Error(platform::ErrorCode::PathNotFound, backup_name);
        machine.files().copy_file(*windows + backup_name, common::InterwaveIniFile(machine));
        common::settings::save(machine, common::settings::successful_installation, common::flag::no);
        context.app.msg_box(restored_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information, restored_title);
    });
    if (!restored) {
        context.app.msg_box(no_backup_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, no_backup_title);
        // The flag is set to no on this path too. The save may be the very step that failed, so a
        // second failure is passed over and the program still ends.
        toolkit::resume_next(
            [&] { common::settings::save(machine, common::settings::successful_installation, common::flag::no); });
    }
    context.app.end_program();
}

void Options::delete_bank_files(const std::string& directory_setting)
{
    // An empty setting, a drive root or a relative path is passed over: the removal never deletes
    // outside the directory the setting names.
    const auto directory = removable_directory(context.machine, directory_setting);
    if (!directory)
        return;
    // Each pattern is tried on its own, so one that fails, for instance because nothing matches
    // it, does not stop the next.
    for (const char* pattern : bank_patterns)
        toolkit::resume_next([&] { context.machine.files().kill(*directory + pattern); });
}

void Options::Command2_Click()
{
    auto& app = context.app;
    auto& machine = context.machine;
    // Nothing has been changed up to here, so any answer but OK leaves files and settings as they
    // were.
    if (app.msg_box(remove_question, toolkit::MsgButtons::OkCancel, toolkit::MsgIcon::Exclamation, remove_title) !=
        toolkit::MsgAnswer::Ok)
        return;

    for (const auto& key : {common::settings::directory_installed_to, common::settings::directory}) {
        // Declared inside the loop so that a failed read leaves it empty, which
        // `delete_bank_files` passes over, and not holding the directory of the previous key.
        std::string setting;
        toolkit::resume_next([&] { setting = common::settings::get(machine, key); });
        delete_bank_files(setting);
    }

    if (const auto windows = removable_directory(machine, common::WindowsDirectory(machine))) {
        // The copy has to come before the loop, because the first name the loop deletes is the
        // backup itself.
        toolkit::resume_next(
            [&] { machine.files().copy_file(*windows + backup_name, common::InterwaveIniFile(machine)); });
        for (const char* name : installed_files)
            toolkit::resume_next([&] { machine.files().kill(*windows + name); });
    }

    auto& store = machine.settings();
    // The settings go last, since the bank directories above are read from them. Each deletion
    // stands alone, so a section that is already gone does not stop the others.
    toolkit::resume_next([&] { store.delete_app(common::settings::app); });
    toolkit::resume_next([&] { store.delete_section(common::settings::app, common::settings::zadeziroz); });
    toolkit::resume_next([&] { store.delete_section(common::settings::app, common::settings::control_panel); });

    app.msg_box(removed_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information, removed_title);
    app.end_program();
}

void Options::Command3_Click() { context.app.end_program(); }

// Only hides the window, so the same object can be shown again with `show_over`.
void Options::Command4_Click() { hide(); }

} // namespace panel
