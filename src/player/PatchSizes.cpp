/*
 * Turns two size tables into one flat list of search keys, each a short text with the bytes to
 * count when that text is found. The list is built at the first call of patch_keys and shared by
 * later callers. Positions carry meaning: a table index is the program number, or the distance
 * from the first drum note, so an entry added or dropped in the middle shifts all that follow.
 */
#include "player/PatchSizes.h"

#include <array>

namespace player {

namespace {

// Thousands of bytes: stereo size, and the mono size where the bank has a mono version (else 0).
struct Size {
    int stereo;
    int mono = 0;
};

constexpr std::array<Size, 128> program_sizes{{
    {3641, 1361}, {3271, 1143}, {617}, {756, 684}, {351}, {299}, {527}, {185},
    {915, 189}, {203}, {196}, {83}, {165}, {217}, {104, 430}, {1583, 217},
    {328}, {276}, {476}, {732, 299}, {332}, {181}, {177}, {357},
    {505}, {1156, 385}, {387}, {1214, 475}, {353}, {629}, {2019, 635}, {207},
    {331}, {45}, {150}, {337}, {50}, {176}, {172}, {264},
    {1706, 398}, {466}, {166}, {100}, {1096, 386}, {739, 274}, {465}, {597, 68},
    {1745, 790}, {1316, 799}, {1185, 371}, {142}, {1404, 389}, {126}, {217}, {76},
    {362, 180}, {143}, {241}, {162}, {762, 294}, {966, 462}, {734}, {579},
    {120}, {228}, {417}, {229}, {152}, {425}, {166}, {126},
    {165}, {442}, {217}, {282}, {252}, {202}, {38}, {96},
    {489}, {471}, {503}, {192}, {684, 480}, {1529, 146}, {1248, 516}, {2336, 402},
    {2095, 554}, {1500, 378}, {385}, {513}, {354}, {424}, {195}, {179},
    {529}, {565}, {154}, {1184, 518}, {636}, {385}, {718}, {671},
    {204}, {359}, {239}, {256}, {497}, {702}, {145}, {130},
    {271}, {33}, {310}, {37}, {112}, {101}, {314}, {372},
    {100}, {66}, {194}, {138}, {57}, {74}, {185}, {58},
}};

constexpr int first_drum_note = 27;
// Index 0 is note 27 and index 60 is note 87; the first entry gives "P27 " 25,000 bytes.
constexpr std::array<int, 61> drum_sizes{
    25, 25, 39, 49, 16, 7, 10, 21,    //
    40, 17, 18, 63, 57, 102, 72, 13,  //
    25, 14, 35, 118, 20, 19, 128, 27, //
    67, 110, 113, 31, 82, 17, 129, 96, //
    129, 35, 52, 18, 70, 31, 77, 66,  //
    19, 18, 21, 14, 16, 43, 9, 41,    //
    21, 24, 28, 45, 41, 23, 89, 10,   //
    72, 73, 20, 32, 42,
};

// Three program keys of the bank's list have no blank after the number.
bool without_blank(int program) { return program == 32 || program == 33 || program == 35; }

std::vector<PatchKey> make_keys()
{
    std::vector<PatchKey> keys;
    keys.reserve(program_sizes.size() + drum_sizes.size());
    for (int program = 0; program < static_cast<int>(program_sizes.size()); ++program) {
        const Size size = program_sizes[static_cast<std::size_t>(program)];
        PatchKey key;
        // The closing blank keeps a short number from matching inside a longer one: "M1 " is not
        // found in "M12 ", where "M1" would be.
        key.text = "M" + std::to_string(program) + (without_blank(program) ? "" : " ");
        key.stereo = std::int64_t{size.stereo} * 1000;
        // Program 2 holds only 617, so both sizes become 617,000; program 0 holds 3641 and 1361
        // and keeps them apart.
        key.mono = std::int64_t{size.mono ? size.mono : size.stereo} * 1000;
        keys.push_back(std::move(key));
    }
    for (std::size_t i = 0; i < drum_sizes.size(); ++i) {
        PatchKey key;
        key.text = "P" + std::to_string(first_drum_note + static_cast<int>(i)) + " ";
        key.stereo = key.mono = std::int64_t{drum_sizes[i]} * 1000;
        key.drum = true;
        keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace

const std::vector<PatchKey>& patch_keys()
{
    // Built once; the reference handed out stays valid until static objects are destroyed at
    // program exit.
    static const std::vector<PatchKey> keys = make_keys();
    return keys;
}

} // namespace player
