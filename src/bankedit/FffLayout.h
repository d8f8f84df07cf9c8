#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bankedit {

// The .FFF bank file as the rewrite sees it: chunks of a 4-byte id, a 16-bit length at +4..+5 of the
// bytes after the 8-byte header (+6..+7 carried over, zero in every file that fits), the data.
//
//   offset 0   the file header; its length at 4..5 is the file length - 8
//   offset 8   the copyright chunk; its text length is the byte at 12, the text starts at 16
//   16 + n     one further chunk; the file up to its end is the bank head
//   then the program records, back to back to the end of the file (the rewrite wants one for each
//   entry of the patch list):
//     a leading chunk, then a container chunk whose first 16 bytes are its head, holding a "PTCH"
//     chunk, a "LAYR" chunk and the rest of the container (the tail)
//
// Every reader here checks the lengths against the bytes it has, so a short or foreign file is
// refused instead of read past its end.

struct ProgramRecord {
    std::string leading;        // Leading_Chunk
    std::string container_head; // Container_Head
    std::string patch;          // Patch_Chunk ("PTCH")
    std::string layer;          // Layer_Chunk ("LAYR")
    std::string tail;           // Container_Tail
};

struct BankLayout {
    std::string head; // Bank_Head
    std::vector<ProgramRecord> records;
};

// Offsets inside the chunks the rewrite writes to.
namespace fff {
inline constexpr std::size_t copyright_length_at = 12;
inline constexpr std::size_t copyright_text_at = 16;
inline constexpr std::size_t layer_count_at = 12;   // in "PTCH"
inline constexpr std::size_t effect1_type_at = 18;  // in "PTCH", then depth, type 2, depth
inline constexpr std::size_t layer_pan_at = 16;     // in "LAYR"
inline constexpr std::size_t layer_attenuation_at = 35;
inline constexpr std::size_t patch_skip = 26;       // the effects scan goes on this far past an id
inline constexpr std::size_t layer_skip = 41;
inline constexpr std::size_t max_length = 65535;    // what a 16-bit length field holds
inline constexpr std::size_t max_chunk_length = 32767;
} // namespace fff

std::uint16_t read_length(std::string_view bytes, std::size_t chunk_at);
// Low byte at +4, high byte at +5; +6..+7 untouched.
void write_length(std::string& bytes, std::size_t chunk_at, std::size_t length);

// Whether `bytes` has a sound file header and copyright chunk: at least 16 bytes, the header's length
// equal to the file's, the old text inside the file.
bool has_bank_header(std::string_view bytes);

// Bank_Head from the chunk at `head_chunk_at`, then every program record up to the end of the file.
// None when any part is missing, runs past its container or the file, or is not the chunk it should
// be, and when the bytes after the last whole record do not make one more.
std::optional<BankLayout> walk_bank(std::string_view bytes, std::size_t head_chunk_at);

// The bank file with `text` in place of its copyright text (everything after the old text shifted
// along) and the header's length fixed. Needs has_bank_header(). `on_byte` runs once per byte copied
// after the old text.
std::string put_copyright(std::string_view bank, std::string_view text, const std::function<void()>& on_byte);

} // namespace bankedit
