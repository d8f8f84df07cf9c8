/*
 * Holds the fixed table of patch sets and answers questions about it in both directions: from a
 * name or "default=" line to a set and its control states, and from control states to the sets a
 * write-back produces. Look-ups scan the table and return pointers into it, or null when nothing
 * matches. The table is constant and static, so those pointers stay valid for the whole run. The
 * line builders only join text; writing it to a file is up to the caller.
 */
#include "common/PatchsetCatalogue.h"

#include <algorithm>

namespace common {

namespace {

using B = BoxState;
using T = Toggle;
using Id = PatchsetId;

// Rows must stay in the order of PatchsetId, because patchset() uses the id as the index. The last
// column is a separate order: InstMono is the fourth row but has vendor position 5. An addon row
// repeats the boxes and economy of a plain row and differs from it in the extra bank column.
constexpr std::array<Patchset, 12> catalogue{{
    {Id::FullStereo, "vornal_full_stereo", "Vornal full stereo(16)", "vorn_im.fff, vorn_is.fff, vorn_ds.fff",
     B::Ticked, B::Ticked, T::Disabled, T::Any, 1},
    {Id::FullMono, "vornal_full_mono", "Vornal full mono(16)", "vorn_im.fff, vorn_dm.fff",
     B::Clear, B::Clear, T::Disabled, T::Any, 2},
    {Id::DrumMono, "vornal_drum_mono", "Vornal mono drums(16)", "vorn_im.fff, vorn_is.fff, vorn_dm.fff",
     B::Ticked, B::Clear, T::Disabled, T::Any, 4},
    {Id::InstMono, "vornal_inst_mono", "Vornal mono inst.(16)", "vorn_im.fff, vorn_ds.fff",
     B::Clear, B::Ticked, T::Disabled, T::Any, 5},
    {Id::FullAddon, "vornal_full_addon", "Vornal full mono addon(16)", "vorn_im.fff, vorn_ix.fff, vorn_dm.fff",
     B::Clear, B::Clear, T::Disabled, T::Enabled, 3},
    {Id::InstAddon, "vornal_inst_addon", "Vornal mono inst. addon(16)", "vorn_im.fff, vorn_ix.fff, vorn_ds.fff",
     B::Clear, B::Ticked, T::Disabled, T::Enabled, 6},
    {Id::EconomyFullStereo, "vornal_economy_full_stereo", "Vornal full stereo(8)", "v8_im.fff, v8_is.fff, vorn_ds.fff",
     B::Ticked, B::Ticked, T::Enabled, T::Any, 7},
    {Id::EconomyFullMono, "vornal_economy_full_mono", "Vornal full mono(8)", "v8_im.fff, vorn_dm.fff",
     B::Clear, B::Clear, T::Enabled, T::Any, 8},
    {Id::EconomyDrumMono, "vornal_economy_drum_mono", "Vornal mono drums(8)", "v8_im.fff, v8_is.fff, vorn_dm.fff",
     B::Ticked, B::Clear, T::Enabled, T::Any, 10},
    {Id::EconomyInstMono, "vornal_economy_inst_mono", "Vornal mono inst.(8)", "v8_im.fff, vorn_ds.fff",
     B::Clear, B::Ticked, T::Enabled, T::Any, 11},
    {Id::EconomyFullAddon, "vornal_economy_full_addon", "Vornal full mono addon(8)", "v8_im.fff, v8_ix.fff, vorn_dm.fff",
     B::Clear, B::Clear, T::Enabled, T::Enabled, 9},
    {Id::EconomyInstAddon, "vornal_economy_inst_addon", "Vornal mono inst. addon(8)", "v8_im.fff, v8_ix.fff, vorn_ds.fff",
     B::Clear, B::Ticked, T::Enabled, T::Enabled, 12},
}};

// None of these names is in the catalogue, so find_patchset gives null for them and they need
// their own check.
constexpr std::array<std::string_view, 4> legacy_names{
    "zr5_full_mono", "zr5_full_stereo", "zr5_economy_full_mono", "zr5_economy_full_stereo"};

constexpr std::string_view default_prefix = "default=";

} // namespace

std::vector<std::string> Patchset::files() const
{
    std::vector<std::string> result;
    std::string_view rest = file_list;
    while (!rest.empty()) {
        // For "vorn_im.fff, vorn_dm.fff" the comma is at 11, so 11 characters are taken and 13
        // removed, leaving the second name. There find gives npos, substr takes all that is left,
        // and the loop ends. The separator must be a comma and one blank, exactly as the table
        // writes it.
        auto comma = rest.find(", ");
        result.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 2);
    }
    return result;
}

const std::array<Patchset, 12>& patchsets() { return catalogue; }

// The index is not checked, so the id must be one of the enumerators.
const Patchset& patchset(PatchsetId id) { return catalogue[static_cast<std::size_t>(id)]; }

const Patchset* find_patchset(std::string_view name)
{
    for (const auto& set : catalogue)
        if (set.name == name)
            return &set;
    return nullptr;
}

std::vector<const Patchset*> patchsets_in_vendor_order()
{
    std::vector<const Patchset*> result;
    for (const auto& set : catalogue)
        result.push_back(&set);
    // The positions are all different, so the order is fixed although std::sort is not stable. It
    // begins FullStereo, FullMono, FullAddon, DrumMono.
    std::sort(result.begin(), result.end(),
              [](const Patchset* a, const Patchset* b) { return a->vendor_position < b->vendor_position; });
    return result;
}

const std::array<std::string_view, 4>& legacy_patchset_names() { return legacy_names; }

std::string description_line(const Patchset& set)
{
    return std::string(set.name) + "=" + std::string(set.description);
}

std::string file_list_line(const Patchset& set)
{
    return std::string(set.name) + "=" + std::string(set.file_list);
}

std::string default_line(std::string_view name) { return std::string(default_prefix) + std::string(name); }

std::vector<std::string> vendor_section_lines(const Patchset& set, std::string_view bank_directory)
{
    std::vector<std::string> lines{"[vendor " + std::string(set.name) + "]"};
    for (const auto& file : set.files())
        lines.push_back(file + "=" + std::string(bank_directory));
    lines.emplace_back();
    return lines;
}

// Addon rows exist only with the instruments box clear, so Ticked with Variant::Addon gives null.
// Toggle::Any as economy matches no row either.
const Patchset* patchset_row(BoxState instruments, BoxState drums, Toggle economy, Variant variant)
{
    for (const auto& set : catalogue)
        if (set.instruments == instruments && set.drums == drums && set.economy == economy
            && set.is_addon() == (variant == Variant::Addon))
            return &set;
    return nullptr;
}

std::vector<const Patchset*> patchsets_written_for(const PatchsetControls& controls)
{
    std::vector<const Patchset*> written;
    if (const auto* plain = patchset_row(controls.instruments, controls.drums, controls.economy, Variant::Plain))
        written.push_back(plain);
    // With instruments Clear, drums Ticked, economy Disabled and the extra bank on, InstMono is
    // written first and InstAddon after it. With instruments Ticked there is no addon row, and the
    // plain set stands alone.
    if (controls.extra_bank == Toggle::Enabled)
        if (const auto* addon = patchset_row(controls.instruments, controls.drums, controls.economy, Variant::Addon))
            written.push_back(addon);
    return written;
}

const Patchset* patchset_for(const PatchsetControls& controls)
{
    auto written = patchsets_written_for(controls);
    // The empty case is tested first because back() on an empty vector is undefined.
    return written.empty() ? nullptr : written.back();
}

const Patchset* patchset_for_default_line(std::string_view line)
{
    // The prefix test also guarantees that the line is long enough for the substr below, which
    // would throw on a start past the end.
    if (!line.starts_with(default_prefix))
        return nullptr;
    return find_patchset(line.substr(default_prefix.size()));
}

bool is_legacy_default_line(std::string_view line)
{
    if (!line.starts_with(default_prefix))
        return false;
    auto name = line.substr(default_prefix.size());
    return std::find(legacy_names.begin(), legacy_names.end(), name) != legacy_names.end();
}

// Works on its own copy of the controls and returns it. Reading InstAddon over default controls
// gives instruments Clear, drums Ticked and the extra bank on, and patchset_for on that result
// leads back to InstAddon.
PatchsetControls controls_after_reading(const Patchset& set, PatchsetControls current)
{
    current.instruments = set.instruments;
    current.drums = set.drums;
    if (set.is_economy())
        current.economy = Toggle::Enabled;
    if (set.is_addon())
        current.extra_bank = Toggle::Enabled;
    return current;
}

} // namespace common
