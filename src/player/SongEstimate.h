#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {
class ListBox;
}

namespace player {

class PlayerWindow;

enum class InstrumentSet { Stereo, Mono };
enum class DrumSet { Stereo, Mono };
enum class Edition { Full, Economy };

// The patch bytes a song's listing asks for: every line after the five header lines is searched for
// each program and drum key; a key counts once for each line holding it. Stereo drums count twice;
// the economy edition halves the instruments (never the drums).
std::int64_t bytes_needed(const std::vector<std::string>& listing_body, InstrumentSet instruments, DrumSet drums,
                          Edition edition);

// Estimates the patch bytes of the play-list entry at `Play_Index` of `list` (the player window's
// `Play_List` or the control panel's `Play_List_Mirror`): has LOGMIDI.EXE list the song's programs and
// drum notes into "C:\CUSTOM.INI", counts them for the active patch set, and shows the total in the
// second status panel of both windows and in `Bytes_Needed`. Leaves drive C's root as the current
// directory. It reports no failure to its caller: a failed estimate says so in both panels and leaves
// `Bytes_Needed` and the working files as they are.
void Count_Bytes_Needed(PlayerWindow& window, const toolkit::ListBox& list);

} // namespace player
