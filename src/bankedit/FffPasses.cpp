/*
 * Makes the two changes to a bank's bytes: first the settings are written in place, then the
 * layered file is built. Compile walks the bytes again between them, so the records being merged
 * already carry their pan and attenuation. The first pass finds its places by scanning for ids;
 * the second relies on the pieces walk_bank cut.
 */
#include "bankedit/FffPasses.h"

#include <string_view>

namespace bankedit {

void apply_effects(std::string& bytes, std::size_t from, const std::function<EntryValues(int k)>& values_of,
                   RewriteProgress& progress)
{
    const auto put = [&bytes](std::size_t at, std::uint8_t value) {
        if (at < bytes.size())
            bytes[at] = static_cast<char>(value);
    };
    progress.start_pass(bytes.size());
    EntryValues latest;
    int patches = 0;
    std::size_t at = from;
    while (at < bytes.size()) {
        // Near the end this is shorter than four bytes and matches neither id.
        const std::string_view id = std::string_view(bytes).substr(at, 4);
        if (id == "LAYR") {
            put(at + fff::layer_pan_at, latest.pan);
            put(at + fff::layer_attenuation_at, latest.attenuation);
            at += fff::layer_skip;
            progress.advance(fff::layer_skip);
        } else if (id == "PTCH") {
            // Kept for the LAYR ids that follow, up to the next PTCH.
            latest = values_of(patches++);
            put(at + fff::effect1_type_at, 1);
            put(at + fff::effect1_type_at + 1, latest.reverb);
            put(at + fff::effect1_type_at + 2, 2);
            put(at + fff::effect1_type_at + 3, latest.chorus);
            // A PTCH at 100 is written at 118 to 121, and the scan goes on at 126.
            at += fff::patch_skip;
            progress.advance(fff::patch_skip);
        } else {
            ++at;
            progress.advance(1);
        }
    }
}

MergedBank merge_layers(const BankLayout& layout, const std::vector<std::vector<int>>& partners)
{
    MergedBank result;
    std::string out = layout.head;
    for (std::size_t r = 0; r < layout.records.size(); ++r) {
        const ProgramRecord& own = layout.records[r];
        std::vector<const ProgramRecord*> layered;
        // at() throws for a position outside the records.
        if (r < partners.size())
            for (int p : partners[r])
                layered.push_back(&layout.records.at(static_cast<std::size_t>(p)));

        std::string merged = own.leading;
        for (const ProgramRecord* partner : layered)
            merged += partner->leading;
        const std::size_t container_at = merged.size();
        merged += own.container_head + own.patch + own.layer + own.tail;
        // A partner gives its layer and tail but not its PTCH, so its effects are dropped. It is
        // read from the unmerged layout, so its own partners do not come along.
        for (const ProgramRecord* partner : layered)
            merged += partner->layer + partner->tail;

        const std::size_t container_length = merged.size() - container_at - 8;
        if (container_length > fff::max_chunk_length) {
            result.fault = MergedBank::Fault::ContainerTooLong;
            result.record = r;
            return result;
        }
        // The PTCH chunk starts right after the 16-byte container head. Two partners make the
        // count 3.
        merged[container_at + 16 + fff::layer_count_at] = static_cast<char>(layered.size() + 1);
        write_length(merged, container_at, container_length);
        out += merged;
        // Tested after each record, so `out` stops growing at the first one that passes the limit,
        // and `bytes` stays empty.
        if (out.size() - 8 > fff::max_length) {
            result.fault = MergedBank::Fault::FileTooLong;
            return result;
        }
    }
    write_length(out, 0, out.size() - 8);
    result.bytes = std::move(out);
    return result;
}

} // namespace bankedit
