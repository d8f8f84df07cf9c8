#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The soundbank's twelve patch sets: the one table from which IW.INI's description, file-list,
// default and vendor lines are made, and from which the control panel's four patch-set controls
// are written back and read again.

// State of the `Instruments` and `Drums` picture check boxes: ticked means stereo.
enum class BoxState { Clear, Ticked };
// State of `Economy_Mode` and `Extra_Bank`. Any: the set does not care (no addon variant).
enum class Toggle { Disabled, Enabled, Any };

enum class PatchsetId {
    FullStereo,
    FullMono,
    DrumMono,
    InstMono,
    FullAddon,
    InstAddon,
    EconomyFullStereo,
    EconomyFullMono,
    EconomyDrumMono,
    EconomyInstMono,
    EconomyFullAddon,
    EconomyInstAddon,
};

struct Patchset {
    PatchsetId id;
    std::string_view name;         // the IW.INI section name
    std::string_view description;
    std::string_view file_list;    // "vorn_im.fff, vorn_is.fff, vorn_ds.fff"
    BoxState instruments;
    BoxState drums;
    Toggle economy;                // Enabled or Disabled
    Toggle extra_bank;             // Enabled for an addon set, Any otherwise
    int vendor_position;           // 1..12: where the first run writes its vendor section

    bool is_addon() const { return extra_bank == Toggle::Enabled; }
    bool is_economy() const { return economy == Toggle::Enabled; }
    std::vector<std::string> files() const;
};

// The state of the four controls as the write-back reads it.
struct PatchsetControls {
    BoxState instruments = BoxState::Clear;
    BoxState drums = BoxState::Clear;
    Toggle economy = Toggle::Disabled;
    Toggle extra_bank = Toggle::Disabled;
};

// Catalogue order, 1 to 12.
const std::array<Patchset, 12>& patchsets();
const Patchset& patchset(PatchsetId id);
// The set of that exact name (letter case and blanks count); none for any other text.
const Patchset* find_patchset(std::string_view name);
// The twelve in the order of their vendor sections.
std::vector<const Patchset*> patchsets_in_vendor_order();

// The older "zr5_" names: accepted as a default without any change to the controls.
const std::array<std::string_view, 4>& legacy_patchset_names();

// "name=description", "name=file list", "default=name".
std::string description_line(const Patchset& set);
std::string file_list_line(const Patchset& set);
std::string default_line(std::string_view name);
// "[vendor name]", one "file=bank directory" line per file in list order, then an empty line. The
// directory is written exactly as given.
std::vector<std::string> vendor_section_lines(const Patchset& set, std::string_view bank_directory);

// The names a write-back of `controls` writes, in order: the stereo/mono set; then, when the
// instruments are mono and the extra bank is on, its addon set over it. The last is what remains.
// Empty only for a state no row matches.
std::vector<const Patchset*> patchsets_written_for(const PatchsetControls& controls);
// The set that remains after that write-back.
const Patchset* patchset_for(const PatchsetControls& controls);
// The stereo/mono or the addon row of one box state and edition.
enum class Variant { Plain, Addon };
const Patchset* patchset_row(BoxState instruments, BoxState drums, Toggle economy, Variant variant);

// The set whose "default=" line equals `line` as a whole (letter case and blanks count).
const Patchset* patchset_for_default_line(std::string_view line);
// Whether `line` is the "default=" line of one of the older names.
bool is_legacy_default_line(std::string_view line);
// The controls after reading `set` as the default: its boxes; economy and extra bank turned on
// where the set has them, never turned off.
PatchsetControls controls_after_reading(const Patchset& set, PatchsetControls current);

} // namespace common
