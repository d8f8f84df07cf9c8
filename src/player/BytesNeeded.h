#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace toolkit {
class ListBox;
class StatusBar;
}
namespace panel {
class Main;
}

namespace player {

// Before a song starts: how many bytes of patches the card will load for it. LOGMIDI.EXE lists the
// song's programs and drum notes in C:\CUSTOM.INI; each key found adds its size, for the patch set that
// `Main`'s boxes say is active. The result goes to panel 2 of both status bars and to `Bytes_Needed`.
// The listing is read once the tool has ended (at most ten seconds after its start; later counts as
// a failure), so a slow tool never hands one song's figure to the next.
// `list` is the play list to read at `Play_Index` (`Play_List` or `Play_List_Mirror`); the player
// window's status bar is `player_status`. A failure says so in both panels, keeps `Bytes_Needed` and
// leaves the working files; it never reaches the caller.
// `entry`, when given, is read in place of the one at `Play_Index` (a start that passed over songs
// that are gone).
void Count_Bytes_Needed(panel::Main& main, toolkit::ListBox& list, toolkit::StatusBar& player_status,
                        std::optional<int> entry = {});

// What one listing's lines after the header add up to, before the drums are doubled and the economy
// halving: the melodic and the drum totals.
struct ListingTotals {
    std::int64_t melodic = 0;
    std::int64_t drums = 0;
};
void add_listing_line(std::string_view line, bool stereo_instruments, ListingTotals& totals);

inline constexpr const char* bytes_needed_suffix = " bytes needed for .MID";
inline constexpr const char* estimate_failed_text = "Could not find bytes needed (bad .MID file?)";

} // namespace player
