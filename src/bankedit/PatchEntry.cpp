/*
 * Splits configuration lines at their first "=" and supplies the starting values of a new layer.
 */
#include "bankedit/PatchEntry.h"

namespace bankedit {

Layer_Slot new_layer_slot(const std::string& partner)
{
    Layer_Slot slot;
    slot.Partner = partner;
    slot.Partner_Pan = "64";
    slot.Partner_Attenuation = "0";
    slot.Velocity_Start = "0";
    slot.Velocity_End = "255";
    slot.Partner_Copy = partner;
    return slot;
}

std::string patch_number_of(const std::string& entry_line)
{
    return entry_line.substr(0, entry_line.find('='));
}

bool holds_patch_name(const std::string& entry_line) { return entry_line.find('=') != std::string::npos; }

std::string patch_name_of(const std::string& entry_line)
{
    // In "35=piano" the "=" is at 2, so the name starts at 3; a later "=" stays in the name.
    const auto at = entry_line.find('=');
    return at == std::string::npos ? std::string() : entry_line.substr(at + 1);
}

} // namespace bankedit
