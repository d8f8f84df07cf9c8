/*
 * Copies the soundbank to a directory the user chooses, or leaves it where it lies. The chooser
 * supplies the target, the splash screen's text fields hold the source and record the decisions,
 * and the free space on the target's drive decides whether the user is asked before anything is
 * copied. Failures while copying do not stop the run; the progress bar shows how much arrived.
 */
#include "setup/BankCopy.h"

#include "setup/DriveSelection.h"
#include "setup/Splashscreen.h"

#include "common/Flags.h"
#include "common/PathHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <string>

namespace setup {

namespace {

std::string low_space_text(std::int64_t requirement, const std::string& target, std::int64_t free)
{
    return "The patchset requires " + std::to_string(requirement) + " bytes free on your " + target.substr(0, 1)
        + ":" + ".  You currently only have " + std::to_string(free)
        + " bytes left.  Please free some more, or use the patchset directly off the Vornal Zadeziroz CD-ROM.  If "
          "you choose to use the patchset directly off the CDROM, KVX will compensate for typical powersaving "
          "features found on many fast CD-ROM drives by constantly accessing your Vornal CDROM while KVX is "
          "running in background, to ensure fluid patchcacheing.";
}

constexpr const char* low_space_title = "More avaliable bytes are needed, use patchset off CDROM?";

// A root such as "D:\" already ends in a backslash and gets no second one; "D:\BANK" has one added
// before the name.
std::string in_directory(const std::string& directory, std::string_view name)
{
    if (!directory.empty() && directory.back() == '\\')
        return directory + std::string(name);
    return directory + "\\" + std::string(name);
}

} // namespace

const std::array<BankFile, 11>& zadeziroz_file_set()
{
    // The eight small shares give 16 and the three large ones 80, so a full copy adds 96 to the
    // bar, not 100.
    static constexpr std::array<BankFile, 11> files{{
        {"VORN_DS.FFF", 2}, {"VORN_IS.FFF", 2}, {"VORN_IM.FFF", 2}, {"VORN_DM.FFF", 2},
        {"VORN_IX.FFF", 2}, {"V8_IS.FFF", 2},   {"V8_IM.FFF", 2},   {"V8_IX.FFF", 2},
        {"VORNAL_D.DAT", 20}, {"V8_I.DAT", 20}, {"VORNAL_I.DAT", 40},
    }};
    return files;
}

void Start_CDROM_INSTALL(Splashscreen& splash, Drive_Selection& chooser)
{
    auto& app = splash.context.app;
    auto& machine = splash.context.machine;
    auto& files = machine.files();

    // The chooser's OK closes it only with a directory opened, so neither target nor source is empty.
    chooser.show_modal();
    splash.refresh();

    const std::string target = chooser.Chosen_Dir.text();
    splash.Copy_Target.set_text(target);
    splash.Init_bar.set_width(500);
    splash.Copy_Drive.set_text(splash.Copy_Drive.text().substr(0, 2));

    std::int64_t requirement = copy_mode_requirement;
    if (chooser.mode() == Drive_Selection::Mode::Update) {
        // Update mode takes the drive from the source instead: "D:\BANK" in Dat_Dir gives "D:".
        splash.Copy_Drive.set_text(splash.Dat_Dir.text().substr(0, 1) + ":");
        requirement = update_mode_requirement;
    }

    // Zero stands when the query fails. That is below either requirement, so a drive that cannot
    // be measured leads to the question, not straight to the copy.
    std::int64_t free = 0;
    toolkit::resume_next([&] { free = common::DiskFree(machine, target.substr(0, 1) + ":\\"); });
    if (free < requirement) {
        auto answer = app.msg_box(low_space_text(requirement, target, free), toolkit::MsgButtons::YesNo,
                                  toolkit::MsgIcon::Critical, low_space_title);
        // Yes leaves before Direct_Use is set to false, so its earlier value stays.
        if (answer == toolkit::MsgAnswer::Yes)
            return;
        app.end_program();
    }
    splash.Direct_Use.set_text(std::string(common::flag::false_text));

    // The source is the directory the bank was found in (or picked), on whichever drive it lies.
    const std::string source = splash.Dat_Dir.text();
    toolkit::resume_next([&] { files.ch_drive(splash.Copy_Drive.text()); });
    toolkit::resume_next([&] { files.ch_dir(source); });
    for (const BankFile& file : zadeziroz_file_set()) {
        const std::string copy = in_directory(target, file.name);
        // Copying and measuring are separate steps, so a failed copy neither skips the length test
        // nor ends the loop.
        toolkit::resume_next([&] { files.copy_file(in_directory(source, file.name), copy); });
        toolkit::resume_next([&] {
            if (files.file_length(copy) > 10)
                splash.Timebar(file.percent);
        });
    }
}

} // namespace setup
