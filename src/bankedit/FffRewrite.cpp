#include "bankedit/FffRewrite.h"

#include "bankedit/FffLayout.h"
#include "bankedit/FffPasses.h"
#include "bankedit/PatchRows.h"
#include "platform/CaseBlind.h"
#include "platform/FileSystem.h"
#include "toolkit/ErrorPolicy.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace bankedit {

namespace {

constexpr const char* work_name = "xxx";
constexpr std::size_t max_copyright = 220;

std::uint8_t byte_of(const std::string& text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

EntryValues values_of(const Patch_Entry& entry)
{
    return {byte_of(entry.Reverb), byte_of(entry.Chorus), byte_of(entry.Attenuation), byte_of(entry.Pan)};
}

// The record position of a partner: the first entry in list order with that patch number.
std::optional<int> position_of(const PatchRows& rows, const std::string& partner)
{
    for (int row = 0; row < rows.count(); ++row)
        if (patch_number_of(rows.at(row).Entry_Line) == partner)
            return row;
    return std::nullopt;
}

// Each entry's partners, read with the entry selected, up to its first empty slot. A partner that
// names no entry of the list has no record to merge and is left out.
std::vector<std::vector<int>> partners_of(PatchRows& rows)
{
    std::vector<std::vector<int>> partners(static_cast<std::size_t>(rows.count()));
    for (int row = 0; row < rows.count(); ++row) {
        rows.select(row);
        for (const Layer_Slot& slot : rows.at(row).Layer_Slots) {
            if (slot.Partner == empty_field)
                break;
            if (const auto position = position_of(rows, slot.Partner))
                partners[static_cast<std::size_t>(row)].push_back(*position);
        }
    }
    return partners;
}

} // namespace

std::string bank_path(const BankRequest& request) { return request.directory + "\\" + request.name + ".fff"; }

std::string work_path(const BankRequest& request)
{
    return request.directory + "\\" + std::string(work_name) + ".fff";
}

RewriteResult Compile(platform::FileSystem& files, const BankRequest& request, PatchRows& rows,
                      RewriteProgress& progress)
{
    RewriteResult result;
    const auto end_with = [&result](RewriteOutcome outcome) {
        result.outcome = outcome;
        return result;
    };
    const int entries = rows.count();
    result.entries = entries;
    if (entries == 0)
        return end_with(RewriteOutcome::NoEntries);
    if (request.copyright.size() > max_copyright)
        return end_with(RewriteOutcome::CopyrightTooLong);
    const std::string bank_file = bank_path(request);
    const std::string work_file = work_path(request);
    // A bank named like the work file is its own work file: deleting that would lose the bank.
    const bool own_work_file = platform::iequals(request.name, work_name);
    if (!own_work_file)
        toolkit::resume_next([&] { files.kill(work_file); });

    std::string bank;
    if (!toolkit::skip_on_error([&] { bank = files.read_bytes(bank_file); })) {
        bool there = false;
        toolkit::skip_on_error([&] { there = files.file_exists(bank_file); });
        return end_with(there ? RewriteOutcome::Unreadable : RewriteOutcome::Missing);
    }
    if (!has_bank_header(bank))
        return end_with(RewriteOutcome::BadHeader);
    const auto before =
        walk_bank(bank, fff::copyright_text_at + static_cast<std::uint8_t>(bank[fff::copyright_length_at]));
    if (!before)
        return end_with(RewriteOutcome::BadLayout);
    result.records = static_cast<int>(before->records.size());
    // Every pass pairs the k-th record with the k-th entry: any other count would give a record another
    // entry's settings or drop it from the layered file.
    if (result.records != entries)
        return end_with(RewriteOutcome::RecordCount);

    progress.start_pass(bank.size());
    std::string work = put_copyright(bank, request.copyright, [&] { progress.advance(1); });
    if (work.size() - 8 > fff::max_length)
        return end_with(RewriteOutcome::TooLarge);
    const std::size_t text_end = fff::copyright_text_at + request.copyright.size();
    apply_effects(work, text_end - 2, [&](int k) {
        // More patches than entries: the last entry's values serve the rest.
        const int row = std::min(k, entries - 1);
        rows.select(row);
        return values_of(rows.at(row));
    }, progress);
    if (!own_work_file && !toolkit::skip_on_error([&] { files.write_bytes(work_file, work); }))
        return end_with(RewriteOutcome::NotWritten);

    const auto layout = walk_bank(work, text_end);
    if (!layout || static_cast<int>(layout->records.size()) != entries)
        return end_with(RewriteOutcome::BadLayout);
    const MergedBank layered = merge_layers(*layout, partners_of(rows));
    if (layered.fault == MergedBank::Fault::ContainerTooLong) {
        result.entry_line = rows.at(static_cast<int>(layered.record)).Entry_Line;
        return end_with(RewriteOutcome::RecordTooLarge);
    }
    if (layered.fault == MergedBank::Fault::FileTooLong)
        return end_with(RewriteOutcome::TooLarge);
    const bool replaced = toolkit::skip_on_error([&] {
        if (own_work_file) {
            files.write_bytes(bank_file, layered.bytes);
            return;
        }
        files.write_bytes(work_file, layered.bytes);
        files.copy_file(work_file, bank_file);
    });
    return end_with(replaced ? RewriteOutcome::Done : RewriteOutcome::NotWritten);
}

} // namespace bankedit
