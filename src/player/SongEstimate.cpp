/*
 * Works out how many bytes of patch data one play-list song needs and shows the result. The song
 * is copied to a fixed path, an outside tool lists it into a text file, and after a pause that
 * listing is read and matched against the patch keys. The control panel's check boxes and economy
 * setting choose how the sizes count. A failing step ends the estimate, and both windows then show
 * the failure text instead of a number.
 */
#include "player/SongEstimate.h"

#include "common/Flags.h"
#include "common/PathHelpers.h"
#include "panel/Main.h"
#include "platform/CountingPause.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "player/PatchSizes.h"
#include "player/PlayerWindow.h"
#include "toolkit/ErrorPolicy.h"
#include "toolkit/ListBox.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace player {

namespace {

constexpr const char* song_copy = "C:\\tempxxx.mid";
constexpr const char* listing_path = "C:\\CUSTOM.INI";
constexpr int header_lines = 5;
// The tool is given this long (the count of an empty loop) to write its listing.
constexpr std::int64_t tool_pause_counts = 2'000'001;

constexpr const char* needed_suffix = " bytes needed for .MID";
constexpr const char* failed_text = "Could not find bytes needed (bad .MID file?)";

void show_in_both_panels(PlayerWindow& window, const std::string& text)
{
    window.main.StatusBar1.set_panel_text(2, text);
    window.StatusBar1.set_panel_text(2, text);
}

// `Play_Index` as the 16-bit integer it stands for; anything else is a failure of the estimate.
int play_index(const panel::Main& main)
{
    const std::string& text = main.Play_Index.text();
    std::size_t used = 0;
    // Conversion stops at the first character that does not fit, so "3x" uses one of two
    // characters and is refused; "40000" converts but lies beyond 32767. Text with no number at
    // its start makes stol itself throw.
    const long value = std::stol(text, &used);
    if (used != text.size() || value < std::numeric_limits<std::int16_t>::min()
        || value > std::numeric_limits<std::int16_t>::max())
        throw std::out_of_range("Play_Index");
    return static_cast<int>(value);
}

std::int64_t run_estimate(PlayerWindow& window, const toolkit::ListBox& list)
{
    auto& machine = window.context.machine;
    auto& files = machine.files();
    auto& main = window.main;

    // The copy's path has no blanks, whatever the song's own path holds, so it can stand unquoted
    // on the tool's command line.
    files.copy_file(list.list(play_index(main)), song_copy);
    files.ch_drive("C");
    files.ch_dir("C:\\");
    machine.programs().start(common::WindowsDirectory(machine) + "\\LOGMIDI.EXE " + song_copy,
                             platform::WindowStyle::MinimizedNoFocus);
    platform::pause_counts(machine, tool_pause_counts);

    auto reader = files.open_text(listing_path);
    for (int i = 0; i < header_lines; ++i)
        reader.read_line();
    std::vector<std::string> body;
    while (!reader.eof())
        body.push_back(reader.read_line());

    const auto total = bytes_needed(
        body, main.Instruments.value() == toolkit::CheckBox::Checked ? InstrumentSet::Stereo : InstrumentSet::Mono,
        main.Drums.value() == toolkit::CheckBox::Checked ? DrumSet::Stereo : DrumSet::Mono,
        main.Economy_Mode.text() == common::flag::enabled ? Edition::Economy : Edition::Full);
    // Reached only when the count succeeded; removing the listing keeps the next estimate from
    // counting this song's.
    files.kill(listing_path);
    files.kill(song_copy);
    return total;
}

} // namespace

std::int64_t bytes_needed(const std::vector<std::string>& listing_body, InstrumentSet instruments, DrumSet drums,
                          Edition edition)
{
    std::int64_t melodic = 0;
    std::int64_t drum = 0;
    for (const auto& line : listing_body) {
        for (const auto& key : patch_keys()) {
            // The search goes on after a match, so a line holding several keys adds each of them.
            if (line.find(key.text) == std::string::npos)
                continue;
            if (key.drum)
                drum += key.stereo;
            else
                melodic += instruments == InstrumentSet::Stereo ? key.stereo : key.mono;
        }
    }
    // One line with "M0 " and one with "P27 ", both sets stereo, economy edition: 25,000 doubles
    // to 50,000, 3,641,000 halves to 1,820,500, and the total is 1,870,500.
    if (drums == DrumSet::Stereo)
        drum *= 2;
    // Every size is a whole number of thousands, so the half is exact.
    if (edition == Edition::Economy)
        melodic /= 2;
    return melodic + drum;
}

void Count_Bytes_Needed(PlayerWindow& window, const toolkit::ListBox& list)
{
    std::int64_t total = 0;
    if (!toolkit::skip_on_error([&] { total = run_estimate(window, list); })) {
        toolkit::resume_next([&] { show_in_both_panels(window, failed_text); });
        return;
    }
    const std::string digits = std::to_string(total);
    toolkit::resume_next([&] { show_in_both_panels(window, digits + needed_suffix); });
    // Only the digits go here, and in a step of their own, so a panel that fails does not keep the
    // number from being stored.
    toolkit::resume_next([&] { window.main.Bytes_Needed.set_text(digits); });
}

} // namespace player
