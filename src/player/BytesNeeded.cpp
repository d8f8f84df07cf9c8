/*
 * Estimates the patch memory a song will take by having an outside tool list its programs and drum
 * notes and adding up table sizes for the keys found. `Count_Bytes_Needed` copies the song, starts
 * the tool, waits in `wait_for_listing`, then feeds the listing's lines to `add_listing_line`,
 * which adds into one `ListingTotals`. Doubling the drums and halving the melodic part come after
 * the last line, on the finished totals. The steps hang together through two fixed files, the song
 * copy and the listing, so their order matters; a standard exception among them ends the estimate
 * with the failure text.
 */
#include "player/BytesNeeded.h"

#include "common/PathHelpers.h"
#include "panel/Main.h"
#include "platform/CountingPause.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/Programs.h"
#include "toolkit/ListBox.h"
#include "toolkit/StatusBar.h"

#include <array>
#include <charconv>
#include <exception>
#include <string>
#include <vector>

namespace player {

namespace {

// Not the path the engine plays from (C:\tempxx.mid), so deleting this copy after an estimate
// leaves the engine's own copy alone.
constexpr const char* song_copy = "C:\\tempxxx.mid";
constexpr const char* listing = "C:\\CUSTOM.INI";
constexpr std::int64_t wait_counts = 2000001;
// How long the estimate waits for LOGMIDI.EXE to end, counted from its start, and how often it looks.
constexpr std::int64_t tool_bound_us = 10'000'000;
constexpr std::int64_t tool_poll_us = 10'000;

// Sizes of the 128 programs in thousands of bytes: stereo, and mono where the two differ (0: same).
struct ProgramSize {
    int stereo;
    // A 0 must be read as "use stereo", not added as a size: program 2 counts 617 in both modes,
    // while program 0 counts 3641 or 1361.
    int mono;
};
constexpr std::array<ProgramSize, 128> program_sizes = {{
    {3641, 1361}, {3271, 1143}, {617, 0},   {756, 684},  {351, 0},    {299, 0},    {527, 0},    {185, 0},
    {915, 189},   {203, 0},     {196, 0},   {83, 0},     {165, 0},    {217, 0},    {104, 430},  {1583, 217},
    {328, 0},     {276, 0},     {476, 0},   {732, 299},  {332, 0},    {181, 0},    {177, 0},    {357, 0},
    {505, 0},     {1156, 385},  {387, 0},   {1214, 475}, {353, 0},    {629, 0},    {2019, 635}, {207, 0},
    {331, 0},     {45, 0},      {150, 0},   {337, 0},    {50, 0},     {176, 0},    {172, 0},    {264, 0},
    {1706, 398},  {466, 0},     {166, 0},   {100, 0},    {1096, 386}, {739, 274},  {465, 0},    {597, 68},
    {1745, 790},  {1316, 799},  {1185, 371}, {142, 0},   {1404, 389}, {126, 0},    {217, 0},    {76, 0},
    {362, 180},   {143, 0},     {241, 0},   {162, 0},    {762, 294},  {966, 462},  {734, 0},    {579, 0},
    {120, 0},     {228, 0},     {417, 0},   {229, 0},    {152, 0},    {425, 0},    {166, 0},    {126, 0},
    {165, 0},     {442, 0},     {217, 0},   {282, 0},    {252, 0},    {202, 0},    {38, 0},     {96, 0},
    {489, 0},     {471, 0},     {503, 0},   {192, 0},    {684, 480},  {1529, 146}, {1248, 516}, {2336, 402},
    {2095, 554},  {1500, 378},  {385, 0},   {513, 0},    {354, 0},    {424, 0},    {195, 0},    {179, 0},
    {529, 0},     {565, 0},     {154, 0},   {1184, 518}, {636, 0},    {385, 0},    {718, 0},    {671, 0},
    {204, 0},     {359, 0},     {239, 0},   {256, 0},    {497, 0},    {702, 0},    {145, 0},    {130, 0},
    {271, 0},     {33, 0},      {310, 0},   {37, 0},     {112, 0},    {101, 0},    {314, 0},    {372, 0},
    {100, 0},     {66, 0},      {194, 0},   {138, 0},    {57, 0},     {74, 0},     {185, 0},    {58, 0},
}};

// Drum notes 27 to 87, in thousands of bytes.
constexpr int first_drum = 27;
// Indexed by note minus `first_drum`, so 61 entries reach from 27 to 27 + 60 = 87. Note 35 is
// index 8: 40 thousand bytes.
constexpr std::array<int, 61> drum_sizes = {
    25, 25, 39, 49, 16, 7,  10, 21, 40, 17, 18, 63, 57, 102, 72, 13, 25,  14, 35, 118, 20,
    19, 128, 27, 67, 110, 113, 31, 82, 17, 129, 96, 129, 35, 52, 18, 70, 31, 77, 66, 19, 18,
    21, 14, 16, 43, 9,  41, 21, 24, 28, 45, 41, 23, 89, 10, 72, 73, 20, 32, 42,
};

// "M0 " to "M127 ", each with its blank, except three that were entered without it.
std::string program_key(int program)
{
    std::string key = "M" + std::to_string(program);
    // The closing blank keeps a short number from matching inside a longer one: "M1 " is not found
    // in "M12 ". The three keys without it stay unambiguous, because no program up to 127 has a
    // three-digit number beginning with 32, 33 or 35.
    if (program != 32 && program != 33 && program != 35)
        key += ' ';
    return key;
}

std::int16_t play_index(const panel::Main& main)
{
    const std::string& text = main.Play_Index.text();
    int value = 0;
    // from_chars skips no blanks, and the test on `end` refuses leftovers, so " 7" and "7 " are
    // both InvalidCall. So is a number too large for int; 40000 fits int and gets the Overflow
    // below.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw platform::Error(platform::ErrorCode::InvalidCall, "Play_Index \"" + text + "\"");
    if (value < INT16_MIN || value > INT16_MAX)
        throw platform::Error(platform::ErrorCode::Overflow, "Play_Index " + text);
    return static_cast<std::int16_t>(value);
}

// The fixed pause, then as long as the tool still runs, up to the bound. A listing read while the
// tool has not yet written it would be an earlier song's, or none.
void wait_for_listing(platform::Machine& machine, platform::TaskId tool)
{
    platform::Programs& programs = machine.programs();
    platform::pause_counts(machine, wait_counts);
    // Time is summed from the pauses asked for, not read from a clock, and the fixed pause counts
    // towards the bound.
    std::int64_t waited = platform::counting_pause_us(wait_counts);
    // Running is tested before the bound, so a tool that has already ended passes however long the
    // fixed pause was.
    while (programs.running(tool)) {
        if (waited >= tool_bound_us)
            throw platform::Error(platform::ErrorCode::InputPastEnd, "LOGMIDI.EXE has not ended");
        programs.pause_us(tool_poll_us);
        waited += tool_poll_us;
    }
}

void show(panel::Main& main, toolkit::StatusBar& player_status, const std::string& text)
{
    main.StatusBar1.set_panel_text(2, text);
    player_status.set_panel_text(2, text);
}

} // namespace

// Keys are searched anywhere in the line, so one line may add several programs and drums. A key
// repeated within a line counts once; on another line it is added again. "M0 P35 " with stereo off
// adds 1361000 to `melodic` and 40000 to `drums`.
void add_listing_line(std::string_view line, bool stereo_instruments, ListingTotals& totals)
{
    for (int program = 0; program < 128; ++program) {
        if (line.find(program_key(program)) == std::string_view::npos)
            continue;
        const ProgramSize& size = program_sizes[static_cast<std::size_t>(program)];
        int thousands = stereo_instruments || size.mono == 0 ? size.stereo : size.mono;
        totals.melodic += std::int64_t{thousands} * 1000;
    }
    for (std::size_t i = 0; i < drum_sizes.size(); ++i) {
        std::string key = "P" + std::to_string(first_drum + static_cast<int>(i)) + " ";
        if (line.find(key) != std::string_view::npos)
            totals.drums += std::int64_t{drum_sizes[i]} * 1000;
    }
}

void Count_Bytes_Needed(panel::Main& main, toolkit::ListBox& list, toolkit::StatusBar& player_status,
                        std::optional<int> entry)
{
    platform::Machine& machine = main.context.machine;
    platform::FileSystem& files = machine.files();
    try {
        files.copy_file(list.list(entry ? *entry : play_index(main)), song_copy);
        files.ch_drive("C");
        files.ch_dir("C:\\");
        platform::TaskId tool = machine.programs().start(common::WindowsDirectory(machine) + "\\LOGMIDI.EXE " + song_copy,
                                                         platform::WindowStyle::MinimizedNoFocus);
        wait_for_listing(machine, tool);

        std::vector<std::string> lines = files.read_lines(listing);
        // Five lines of header are skipped. Fewer than five is a failure, while exactly five gives
        // an estimate of 0 bytes.
        if (lines.size() < 5)
            throw platform::Error(platform::ErrorCode::InputPastEnd, listing);
        ListingTotals totals;
        bool stereo_instruments = main.Instruments.value() == toolkit::CheckBox::Checked;
        for (std::size_t i = 5; i < lines.size(); ++i)
            add_listing_line(lines[i], stereo_instruments, totals);
        // Program 0 in stereo with drum note 35 gives 3641000 and 40000. The doubling makes the
        // drums 80000, economy mode halves only the melodic part to 1820500, and the total shown
        // is 1900500.
        if (main.Drums.value() == toolkit::CheckBox::Checked)
            totals.drums *= 2;
        // With the listing gone, a later run in which the tool writes nothing finds no file
        // instead of adding up this song's lines.
        files.kill(listing);
        files.kill(song_copy);
        if (main.Economy_Mode.text() == "Enabled")
            totals.melodic /= 2;

        std::string digits = std::to_string(totals.melodic + totals.drums);
        show(main, player_status, digits + bytes_needed_suffix);
        // Bare digits without the suffix, because the engine parses this text back into a number
        // for its download timer.
        main.Bytes_Needed.set_text(digits);
    } catch (const std::exception&) {
        show(main, player_status, estimate_failed_text);
    }
}

} // namespace player
