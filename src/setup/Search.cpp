/*
 * Walks the drives for the bank and, once a pass has found it, carries out the install the user
 * picks. Search_For_Files runs the passes; VornalDirectory points the window's lists at a root,
 * and Dir recurses through CdUp, FileList and CdDown. Results travel in the window's hidden
 * fields: FileList compares file names with the wanted ones and copies Walk_Dir into Dat_Dir or
 * Kvx_Dir. The installer steps work on the same window, so their order in the two branches
 * matters.
 */
#include "setup/Search.h"

#include "setup/BankCopy.h"
#include "setup/DriveSelection.h"
#include "setup/FirstRunSettings.h"
#include "setup/IwInitUpdate.h"
#include "setup/Splashscreen.h"
#include "setup/SupportFiles.h"

#include "common/Flags.h"
#include "platform/Drives.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <array>

namespace setup {

namespace {

// Must equal the text that Splashscreen::design() gives Dat_Dir; a Dat_Dir that differs from it
// counts as a find.
constexpr const char* not_found = "Text11";

struct Pass {
    char letter;
    const char* root;
};

// Pass n uses entry n - 1, so pass 4 is drive F; copy_branch relies on that position.
constexpr std::array<Pass, 10> passes{{
    {'c', "C:\\"}, {'d', "d:\\"}, {'e', "e:\\"}, {'f', "f:\\"}, {'g', "g:\\"},
    {'h', "h:\\"}, {'i', "i:\\"}, {'j', "j:\\"}, {'k', "k:\\"}, {'l', "l:\\"},
}};

std::string insert_prompt(char letter)
{
    // Shifts the lower-case letter to its capital, so 'e' gives "E"; other input than 'a' to 'z'
    // would not give a letter.
    const std::string drive(1, static_cast<char>(letter - 'a' + 'A'));
    std::string text = "If this CD-ROM drive " + drive
        + " is the fastest one, please insert your Vornal Zadeziroz CD-ROM and press OK to continue.";
    if (letter == 'e')
        text += "  If not, leave it empty.  It is recommended that the CD-ROM drive is not only fast, but also "
                "awakens quickly from a sleep-mode (fast drives tend to slow down if not in use just after 10 "
                "seconds or so).";
    return text;
}

constexpr const char* old_files_text =
    "Vornal instrument and drum data files (.dat) were found.  Do you want to update your old Vornal Zadeziroz "
    "data files with new ones from CD-ROM?";
constexpr const char* files_found_text =
    "Vornal instrument and drum data files (.dat) were found (using last-found priority).  Should I copy the "
    "soundbank off the CD-ROM and onto your Vornal Control Panel harddrive?  Press No skip filecopy and use "
    "soundbank directly off the CD-ROM.  Press cancel to quit.";
constexpr const char* no_files_text =
    "No files found...  Either the files were damaged, not found due to an unknown problem, or renamed / touched "
    "by the user itself in any way.  It is for instance vital that the files all have capital letters.  Also, be "
    "sure to have inserted the Vornal Zadeziroz CD-ROM.";

} // namespace

// The steps capture this object, so it has to stay where it was built for as long as they can be
// called.
Search::Search(Splashscreen& splash, Drive_Selection& chooser) : splash_(splash), chooser_(chooser)
{
    steps.start_cdrom_install = [this] { Start_CDROM_INSTALL(splash_, chooser_); };
    steps.xcopy_files = [this] { Xcopy_Files(splash_); };
    steps.iwinit_update = [this] { IwInit_Update(splash_, CleanUp::Yes); };
    steps.save_settings = [this] { Save_Settings(splash_, chooser_); };
}

void Search::Search_For_Files()
{
    for (toolkit::Line* line : {&splash_.Line1, &splash_.Line2, &splash_.Line3, &splash_.Line4})
        line->set_visible(true);
    splash_.Init_bar.set_visible(true);
    splash_.Label1.set_visible(true);
    splash_.Timebar(1);

    for (int pass = 1; pass <= static_cast<int>(passes.size()); ++pass) {
        VornalDirectory(pass, "VORNAL_I.DAT", "VORNAL_D.DAT", "kvx.exe", "KVX.EXE");
        splash_.Timebar(2);
        // Tested after the whole drive has been walked, so later finds on the same drive can still
        // replace the first. A pass cut short by an error also counts if it had already set
        // Dat_Dir. The program file plays no part in the decision.
        if (splash_.Dat_Dir.text() != not_found) {
            ask_and_install(pass);
            return;
        }
    }
    splash_.context.app.msg_box(no_files_text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::None);
    splash_.context.app.end_program();
}

void Search::ask_and_install(int pass)
{
    auto& app = splash_.context.app;
    const std::string dat_dir = splash_.Dat_Dir.text();
    // The flag is still false when no CD-ROM drive has been met so far, so the files found are
    // taken for an older installation on a hard disk.
    if (splash_.CDROM_INSTALL.text() != common::flag::true_text) {
        auto answer = app.msg_box(old_files_text, toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Exclamation,
                                  "Old files found in " + dat_dir + "!");
        // Either way the old directory is the target; the chooser will ask for the source.
        splash_.Copy_Target.set_text(dat_dir);
        chooser_.Chosen_Dir.set_text("");
        chooser_.set_caption(std::string(Drive_Selection::update_caption));
        if (answer == toolkit::MsgAnswer::Yes) {
            // Turns the update into a copy for the steps that follow; after a No the flag stays
            // false and IwInit_Update leaves Dat_Dir alone.
            splash_.CDROM_INSTALL.set_text(std::string(common::flag::true_text));
            copy_branch(pass);
        } else {
            in_place_branch();
        }
        return;
    }
    auto answer = app.msg_box(files_found_text, toolkit::MsgButtons::YesNoCancel, toolkit::MsgIcon::Information,
                              "Files found in " + dat_dir + "!");
    if (answer == toolkit::MsgAnswer::Yes)
        copy_branch(pass);
    else if (answer == toolkit::MsgAnswer::No)
        in_place_branch();
    else
        app.end_program();
}

// The steps run in this order because IwInit_Update settles CDROM_INSTALL and Dat_Dir, which
// Save_Settings then reads. It also ends the program on failure, so a failed update never gets
// recorded as a successful installation.
void Search::copy_branch(int pass)
{
    constexpr int drive_f = 4;
    // Keeps the directory of the find before IwInit_Update can overwrite Dat_Dir with the copy's
    // target.
    splash_.Copy_Drive.set_text(splash_.Dat_Dir.text());
    splash_.Timebar(5);
    steps.start_cdrom_install();
    steps.xcopy_files();
    steps.iwinit_update();
    if (pass == drive_f)
        splash_.Init_bar.set_width(3800);
    steps.save_settings();
    if (pass == drive_f)
        splash_.Init_bar.set_width(3980);
}

// Skips the chooser and moves the bar by three steps of 150 units. The other steps keep the order
// they have in copy_branch, for the same reason.
void Search::in_place_branch()
{
    for (int i = 0; i < 3; ++i)
        splash_.Timebar(5);
    steps.xcopy_files();
    steps.iwinit_update();
    steps.save_settings();
}

void Search::VornalDirectory(int pass, const std::string& data_name_1, const std::string& data_name_2,
                             const std::string& program_name_1, const std::string& program_name_2)
{
    // FileList reads the wanted names from these fields, so they have to be set before the walk
    // starts.
    splash_.Data_Name_1.set_text(data_name_1);
    splash_.Data_Name_2.set_text(data_name_2);
    splash_.Program_Name_1.set_text(program_name_1);
    splash_.Program_Name_2.set_text(program_name_2);
    splash_.refresh();
    splash_.Still_working();

    // Any failure from here on (no such drive, no disc, a directory that cannot be read) ends the pass.
    entered_.clear();
    toolkit::skip_on_error([&] {
        const Pass& p = passes.at(static_cast<std::size_t>(pass - 1));
        splash_.Drives.set_drive(std::string(1, p.letter));
        // The prompt comes before the lists are pointed at the root, so the user can insert the
        // disc before it is read.
        if (splash_.context.machine.drives().drive_type(p.root) == platform::DriveType::CdRom) {
            splash_.context.app.msg_box(insert_prompt(p.letter), toolkit::MsgButtons::Ok,
                                        toolkit::MsgIcon::Information, "Please insert Vornal Zadeziroz CD-ROM");
            splash_.CDROM_INSTALL.set_text(std::string(common::flag::true_text));
        }
        splash_.Directories.set_path(p.root);
        splash_.Files.set_path(p.root);
        splash_.Drives.refresh_list();
        splash_.Directories.refresh_list();
        splash_.Files.refresh_list();
        // Read back from the list, so the root is recorded in the list's own spelling.
        const std::string root = splash_.Directories.path();

        // The root is scanned after the walk, and this order shows in the results: a bank in the
        // root replaces one found deeper, while a program file found deeper keeps its place over
        // one in the root.
        Dir();

        // The root's own files, as found in the root.
        splash_.Walk_Dir.set_text(root);
        splash_.Directories.set_path(root);
        splash_.Files.set_path(root);
        FileList();
    });
}

// Expects Directories to stand on the level to walk, as VornalDirectory or CdUp leaves it. A level
// without subdirectories ends the recursion.
void Search::Dir()
{
    // This level's subdirectories, as the directory list shows them on the way in.
    const int count = splash_.Directories.list_count();
    // The names are copied because the recursion points the same list at other directories;
    // reading it again after a return would give the wrong level.
    std::vector<std::string> subdirectories;
    subdirectories.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        subdirectories.push_back(splash_.Directories.list(i));

    // Runs from the last entry to the first, and a directory's own files come before its
    // subdirectories. If the list holds C:\A and C:\B and both have bank and program, B is scanned
    // first: Kvx_Dir stays C:\B, but Dat_Dir ends as C:\A.
    for (int i = count - 1; i >= 0; --i) {
        const std::string& path = subdirectories[static_cast<std::size_t>(i)];
        splash_.Walk_Dir.set_text(path);
        CdUp(path);
        FileList();
        Dir();
        CdDown();
    }
}

// Goes down into a subdirectory and points both lists at it, so FileList and the next Dir see its
// contents.
void Search::CdUp(const std::string& path)
{
    entered_.push_back(path);
    splash_.Directories.set_path(path);
    splash_.Files.set_path(path + "\\");
}

void Search::CdDown()
{
    // Back in the parent. Its list is the one Dir() kept, so it is not read again; the next CdUp, or
    // the root scan at the end of the pass, points the lists where they are needed.
    if (!entered_.empty())
        entered_.pop_back();
}

// Needs Walk_Dir to name the directory Files is showing, because that text is what gets recorded.
// Names are compared with their case, so "vornal_i.dat" does not match "VORNAL_I.DAT".
void Search::FileList()
{
    const std::string& data_1 = splash_.Data_Name_1.text();
    const std::string& data_2 = splash_.Data_Name_2.text();
    const std::string& program_1 = splash_.Program_Name_1.text();
    const std::string& program_2 = splash_.Program_Name_2.text();
    // From one past the last file down to the first; the position past the end reads as "".
    for (int position = splash_.Files.list_count(); position >= 0; --position) {
        splash_.Still_working();
        const std::string name = splash_.Files.list(position);
        // Either data file alone is enough, and each match overwrites the one before.
        if (name == data_1 || name == data_2)
            splash_.Dat_Dir.set_text(splash_.Walk_Dir.text());
        // The flag keeps the first match, across directories and across drives.
        if ((name == program_1 || name == program_2) && splash_.Kvx_Found.text() == common::flag::false_text) {
            splash_.Kvx_Dir.set_text(splash_.Walk_Dir.text());
            splash_.Kvx_Found.set_text(std::string(common::flag::true_text));
        }
    }
}

} // namespace setup
