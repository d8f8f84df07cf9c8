#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace player {

// The bytes of patch data each instrument program and drum note of the soundbank takes on the card,
// as the song estimate counts them: one key per program ("M0 " to "M127 ") and per drum note
// ("P27 " to "P87 "), in the order the estimate searches them. A program of which the bank has a
// stereo and a mono version has two sizes; every other key has one (stereo and mono alike).
struct PatchKey {
    std::string text;
    std::int64_t stereo = 0;
    std::int64_t mono = 0;
    bool drum = false;
};

// The 189 keys: the 128 programs first, then the 61 drum notes.
const std::vector<PatchKey>& patch_keys();

} // namespace player
