/*
 * Lets the user pick a directory for the bank copy and hands the result over as text in Chosen_Dir
 * and the splash screen's Dat_Dir. A drive change moves the directory list, opening a directory
 * there fills Chosen_Dir, and OK accepts only a filled Chosen_Dir. The caption decides whether the
 * pick is the copy's target or its source, so it must be set before OK is pressed and kept until
 * the caller has asked for the mode.
 */
#include "setup/DriveSelection.h"

#include "setup/Splashscreen.h"

#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"
#include "toolkit/Error.h"

#include <cctype>
#include <exception>
#include <string>

namespace setup {

namespace {

constexpr const char* make_directory_prompt = "Enter directory to add to ";
constexpr const char* make_directory_title = "Create new directory, do NOT EXCEED 8 LETTERS!!";

// The runtime's text of a failure, for the boxes that name it.
std::string reason_of(const std::exception& error)
{
    if (auto* machine_error = dynamic_cast<const platform::Error*>(&error))
        return platform::Error::text_of(machine_error->code());
    if (auto* toolkit_error = dynamic_cast<const toolkit::Error*>(&error))
        return toolkit::Error::text_of(toolkit_error->code());
    return error.what();
}

// The highlighted directory, a backslash and the new name; a root already ends in its backslash.
std::string joined(const std::string& parent, const std::string& name)
{
    if (!parent.empty() && parent.back() == '\\')
        return parent + name;
    return parent + "\\" + name;
}

// Keeps just the letter of a drive list entry, in upper case: "d: [DISC]" gives "D:". An empty
// entry comes back empty, since it has no first letter to take.
std::string drive_name(const std::string& entry)
{
    if (entry.empty())
        return entry;
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(entry[0])))) + ":";
}

} // namespace

Drive_Selection::Drive_Selection(common::Context& context, Splashscreen& splash)
    : toolkit::Form(context.app, "Drive_Selection"), context_(context), splash_(splash)
{
    design();
    Drive1.on_change = [this] { Drive1_Change(); };
    Dir1.on_change = [this] { Dir1_Change(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    end_design();
}

void Drive_Selection::design()
{
    set_caption(std::string(copy_caption));
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_control_box(false);
    set_min_button(false);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    set_width(4455);
    set_height(3120);

    Drive1.move(120, 120, 2895, 315);
    Dir1.move(120, 480, 2895, 1815);
    Command1.set_caption("Make directory");
    Command1.move(3120, 480, 1215, 375);
    Command2.set_caption("OK");
    Command2.move(3120, 960, 1215, 375);
    Command2.set_default(true);
    Line1.set_points(120, 2355, 4320, 2355);
    // The client area is about 2745 twips high below the title bar; the path field must fit in it.
    Chosen_Dir.move(120, 2415, 4215, 285);
    // The field can't be typed into, so its path comes from an opened directory or from the
    // exchange made on OK.
    Chosen_Dir.set_locked(true);
    Chosen_Dir.set_text("");
}

Drive_Selection::Mode Drive_Selection::mode() const
{
    // The caption is the only store of the mode; any text other than update_caption counts as
    // Copy.
    return caption() == update_caption ? Mode::Update : Mode::Copy;
}

void Drive_Selection::Drive1_Change()
{
    const std::string drive = Drive1.drive();
    try {
        Dir1.set_path(drive);
    } catch (const std::exception& error) {
        context_.app.msg_box("Drive " + drive_name(drive) + " cannot be read (" + reason_of(error)
                                 + ").  Insert a disc into it, or choose another drive.",
                             toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, "Drive cannot be read");
        // Back to the drive of the directory that is still open.
        try {
            // Without the callback, Drive1_Change doesn't run again for the restored drive. If
            // restoring fails too, the drive list stays as it is.
            Drive1.set_drive(Dir1.path(), toolkit::AllowCallback::No);
        } catch (const std::exception&) {
        }
    }
}

void Drive_Selection::Dir1_Change()
{
    // Only an opened directory lands here; a merely highlighted one serves as the parent for "Make
    // directory".
    Chosen_Dir.set_text(Dir1.path());
}

void Drive_Selection::Command1_Click()
{
    // The highlighted directory; -1 is the open directory itself.
    const std::string parent = Dir1.list(Dir1.list_index());
    const std::string name = context_.app.input_box(make_directory_prompt + parent, make_directory_title, "");
    if (!name.empty()) {
        const std::string path = joined(parent, name);
        try {
            context_.machine.files().make_directory(path);
        } catch (const std::exception& error) {
            context_.app.msg_box("The directory " + path + " could not be made (" + reason_of(error)
                                     + ").  Choose another name.",
                                 toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, "Create new directory");
        }
    }
    // Runs after an empty name or a failure as well.
    Dir1.refresh_list();
}

void Drive_Selection::Command2_Click()
{
    if (Chosen_Dir.text().empty()) {
        context_.app.msg_box("No directory has been opened yet.  Double-click the directory you want, so that it "
                             "shows at the bottom of this window, then press OK.",
                             toolkit::MsgButtons::Ok, toolkit::MsgIcon::Information, caption());
        return;
    }
    if (mode() == Mode::Update) {
        // In update mode the pick is the source, but the copy reads its target from Chosen_Dir and
        // its source from Dat_Dir, so the two change places. With Dat_Dir "C:\BANK" and "D:\NEW"
        // picked, the copy goes from "D:\NEW" to "C:\BANK". The pick is saved first because the
        // next line overwrites it.
        std::string picked = Chosen_Dir.text();
        Chosen_Dir.set_text(splash_.Dat_Dir.text());
        splash_.Dat_Dir.set_text(std::move(picked));
    }
    // Hidden only: Start_CDROM_INSTALL still reads Chosen_Dir and the mode afterwards.
    hide();
}

} // namespace setup
