#pragma once

#include "bankedit/FffLayout.h"
#include "bankedit/RewriteProgress.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bankedit {

// One entry's settings as the bank file holds them.
struct EntryValues {
    std::uint8_t reverb = 0;
    std::uint8_t chorus = 0;
    std::uint8_t attenuation = 0;
    std::uint8_t pan = 0;
};

// Scans `bytes` from `from` for "LAYR" and "PTCH" ids. The k-th "PTCH" gets the reverb and chorus of
// `values_of(k)`; each "LAYR" gets the pan and attenuation taken at the latest "PTCH" (0 before the
// first). A field that would lie past the end of the bytes is not written.
void apply_effects(std::string& bytes, std::size_t from, const std::function<EntryValues(int k)>& values_of,
                   RewriteProgress& progress);

// What merging the layers made, or which length would not fit.
struct MergedBank {
    enum class Fault {
        None,
        ContainerTooLong, // record `record`'s container would pass a chunk's 32,767 bytes
        FileTooLong,      // the file would pass 65,535 + 8 bytes
    };
    Fault fault = Fault::None;
    std::size_t record = 0;
    std::string bytes; // the layered file when there is no fault
};

// The layered file: the bank head, then each record r with the records of partners[r] (positions in
// layout.records, in slot order) merged into it, its layer count and container length fixed, and the
// header's length fixed.
MergedBank merge_layers(const BankLayout& layout, const std::vector<std::vector<int>>& partners);

} // namespace bankedit
