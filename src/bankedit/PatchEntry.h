#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bankedit {

// The settings of one entry of the loaded gIPC configuration, all values decimal text. An entry is
// its configuration line ("35=piano"), its effects depths, attenuation and pan, and ten layer slots
// naming the entries played together with it.

// The empty value of every slot field.
inline constexpr std::string_view empty_field = "-";

struct Layer_Slot {
    std::string Partner{empty_field};           // the partner's patch number (text before "=")
    std::string Partner_Pan{empty_field};       // 0..127
    std::string Partner_Attenuation{empty_field}; // 0..30
    std::string Velocity_Start{empty_field};    // 0..255
    std::string Velocity_End{empty_field};      // 0..255
    std::string Partner_Copy{empty_field};      // the partner number again, read by nothing

    // A slot counts as used while its pan is set.
    bool used() const { return Partner_Pan != empty_field; }
    bool operator==(const Layer_Slot&) const = default;
};

inline constexpr int layer_slot_count = 10;

struct Patch_Entry {
    std::string Entry_Line;
    std::string Reverb{"80"};       // 0..127
    std::string Chorus{"80"};       // 0..127
    std::string Attenuation{"0"};   // 0..30
    std::string Pan{"64"};          // 0..128, 64 the middle
    std::array<Layer_Slot, layer_slot_count> Layer_Slots{};

    bool operator==(const Patch_Entry&) const = default;
};

// A slot as a new layer starts: partner `partner`, pan 64, attenuation 0, velocities 0 to 255.
Layer_Slot new_layer_slot(const std::string& partner);

// Parts of a configuration line: the text before its first "=" (the whole line when it has none), and
// the text after it (none when it has no "=").
std::string patch_number_of(const std::string& entry_line);
bool holds_patch_name(const std::string& entry_line);
std::string patch_name_of(const std::string& entry_line);

} // namespace bankedit
