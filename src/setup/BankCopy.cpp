#include "setup/BankCopy.h"

#include "setup/DriveSelection.h"
#include "setup/Splashscreen.h"

#include "common/Flags.h"
#include "common/PathHelpers.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <string>
#include <vector>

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

// A bank file that is on the source but did not arrive whole in the target, and why.
struct Shortfall {
    std::string_view name;
    std::string reason;
};

constexpr const char* shortfall_title = "Soundbank copy incomplete!";

std::string shortfall_text(const std::vector<Shortfall>& shortfalls, const std::string& target,
                           const std::string& source)
{
    std::string list;
    for (const Shortfall& s : shortfalls)
        list += (list.empty() ? "" : ", ") + std::string(s.name) + " (" + s.reason + ")";
    return "These soundbank files did not arrive whole in " + target + ":  " + list
        + ".  The soundbank has not been installed there.  Press Yes to use the soundbank where it lies, in " + source
        + ", or No to quit; the installation will then run again at the next start.";
}

// Compares every copy with its source. A file missing from the source is not the copy's fault and is
// not listed; a failed copy is listed even when an older file of the same size is still in its place.
std::vector<Shortfall> shortfalls_of(const platform::FileSystem& files, const std::string& source,
                                     const std::string& target, const std::vector<std::string>& copy_errors)
{
    std::vector<Shortfall> found;
    const auto& set = zadeziroz_file_set();
    for (std::size_t i = 0; i < set.size(); ++i) {
        std::uint64_t wanted = 0;
        if (!toolkit::resume_next([&] { wanted = files.file_length(in_directory(source, set[i].name)); }))
            continue;
        if (!copy_errors[i].empty()) {
            found.push_back({set[i].name, copy_errors[i]});
            continue;
        }
        std::uint64_t arrived = 0;
        if (!toolkit::resume_next([&] { arrived = files.file_length(in_directory(target, set[i].name)); }))
            found.push_back({set[i].name, "not found after the copy"});
        else if (arrived != wanted)
            found.push_back({set[i].name, "only " + std::to_string(arrived) + " of " + std::to_string(wanted)
                                              + " bytes arrived"});
    }
    return found;
}

} // namespace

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
        splash.Copy_Drive.set_text(splash.Dat_Dir.text().substr(0, 1) + ":");
        requirement = update_mode_requirement;
    }

    std::int64_t free = 0;
    toolkit::resume_next([&] { free = common::DiskFree(machine, target.substr(0, 1) + ":\\"); });
    if (free < requirement) {
        auto answer = app.msg_box(low_space_text(requirement, target, free), toolkit::MsgButtons::YesNo,
                                  toolkit::MsgIcon::Critical, low_space_title);
        if (answer == toolkit::MsgAnswer::Yes)
            return;
        app.end_program();
    }
    splash.Direct_Use.set_text(std::string(common::flag::false_text));

    // The source is the directory the bank was found in (or picked), on whichever drive it lies.
    const std::string source = splash.Dat_Dir.text();
    toolkit::resume_next([&] { files.ch_drive(splash.Copy_Drive.text()); });
    toolkit::resume_next([&] { files.ch_dir(source); });
    std::vector<std::string> copy_errors;
    for (const BankFile& file : zadeziroz_file_set()) {
        const std::string copy = in_directory(target, file.name);
        std::string& why = copy_errors.emplace_back();
        toolkit::resume_next([&] {
            try {
                files.copy_file(in_directory(source, file.name), copy);
            } catch (const platform::Error& error) {
                why = platform::Error::text_of(error.code());
                throw;
            } catch (const std::exception&) {
                why = "could not be copied";
                throw;
            }
        });
        toolkit::resume_next([&] {
            if (files.file_length(copy) > 10)
                splash.Timebar(file.percent);
        });
    }

    // IW.INI and the settings must never name a copy that lacks files: offer the bank where it lies,
    // or a stop that leaves the first run to the next start.
    auto shortfalls = shortfalls_of(files, source, target, copy_errors);
    if (shortfalls.empty())
        return;
    auto answer = app.msg_box(shortfall_text(shortfalls, target, source), toolkit::MsgButtons::YesNo,
                              toolkit::MsgIcon::Critical, shortfall_title);
    if (answer == toolkit::MsgAnswer::Yes) {
        splash.Direct_Use.set_text(std::string(common::flag::true_text));
        return;
    }
    app.end_program();
}

} // namespace setup
