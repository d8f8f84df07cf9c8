#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Writes .FFF bank files: the patch directory that points into a .DAT file of samples.
//
// A file is a sequence of chunks: a 4-byte id, a 32-bit little-endian length of the data that
// follows the 8-byte header, the data. The file itself is the chunk "FFFF" holding, back to back:
//   "CPRT"  the copyright text, one byte per character (at most 220);
//   "DATA"  the name of the .DAT file the waves lie in, NUL-terminated;
//   per patch:
//     "NAME"  the patch's name, NUL-terminated;
//     "PROG"  a container: 8 data bytes (program u16, bank u16, 4 zero bytes), then
//       "PTCH" 18 data bytes: patch id u16, 2 zero bytes, layer count u8 (+12 from the chunk's
//              start), layer mode u8, exclusion group u16, 2 zero bytes, effect 1 type u8 (+18, 1 =
//              reverb), effect 1 depth u8, effect 2 type u8 (+20, 2 = chorus), effect 2 depth u8,
//              volume u16, 2 zero bytes;
//       "LAYR" 33 data bytes: layer index u8, wave count u8, low key, high key, low velocity, high
//              velocity, tuning s16 in cents, pan u8 (+16), 18 envelope bytes, attenuation u8
//              (+35), 5 zero bytes;
//       "WAVE" one per wave, 16 data bytes: offset u32 and length u32 in the .DAT file, loop
//              start u32, sample rate / 10 u16, root key u8, format u8.
// A whole chunk is its length + 8 bytes; odd lengths are not padded.
//
// The bank editor walks these files by their 16-bit lengths, so a bank whose file or any chunk
// would not fit them (file > 65,535 + 8 bytes, a chunk length of 32,768 or more) is refused, as is
// a text holding a chunk id that the editor scans for ("PTCH", "LAYR").

enum class WaveFormat : std::uint8_t { Linear16 = 0, Linear8 = 1, MuLaw8 = 2 };

struct FffWave {
    std::uint32_t offset = 0;       // in the .DAT file
    std::uint32_t length = 0;       // bytes
    std::uint32_t loop_start = 0;
    std::uint32_t sample_rate = 44100;
    std::uint8_t root_key = 60;
    WaveFormat format = WaveFormat::Linear16;
};

struct FffPatch {
    std::string name;
    std::uint16_t program = 0;
    std::uint16_t bank = 0;
    std::uint16_t exclusion_group = 0;
    std::uint8_t reverb = 80;
    std::uint8_t chorus = 80;
    std::uint8_t pan = 64;
    std::uint8_t attenuation = 0;
    std::uint8_t low_key = 0;
    std::uint8_t high_key = 127;
    std::int16_t tuning = 0;
    std::uint16_t volume = 127;
    std::vector<FffWave> waves;
};

struct FffBank {
    std::string copyright;
    std::string data_file;          // "VORNAL_I.DAT"
    std::vector<FffPatch> patches;
};

class FffWriter {
public:
    static constexpr std::size_t max_copyright = 220;
    static constexpr std::size_t max_file = 65535 + 8;
    static constexpr std::size_t ptch_size = 26;  // whole chunks
    static constexpr std::size_t layr_size = 41;
    static constexpr std::size_t wave_size = 24;

    // The bytes of the bank file. Throws std::length_error or std::invalid_argument as above.
    static std::string write(const FffBank& bank);
};

} // namespace tools
