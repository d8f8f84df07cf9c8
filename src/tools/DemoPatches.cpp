/*
 * Lays out gIPC, six synthesised .PAT files and a matching DEMO.INI on the demo machine. Two
 * tables drive it: each row yields one patch file and one numbered line of the configuration, so
 * the names in the two agree. add_demo_patches has the tone bytes and the configuration text built
 * while it adds the files.
 */
#include "tools/DemoPatches.h"

#include "tools/Gipc.h"
#include "tools/ProgramFile.h"

#include "platform/MachineLayout.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace tools {

namespace {

constexpr const char* gipc_directory = "C:\\GIPC";
constexpr const char* patch_directory = "C:\\PATCHES";

struct DemoPatch {
    const char* name;
    double pitch_hz;
    double decay;  // per sample
};

const DemoPatch instruments[] = {{"PIANO", 261.6, 0.9995}, {"STRINGS", 392.0, 0.99995}, {"FLUTE", 523.3, 0.9999}};
const DemoPatch drums[] = {{"KICK", 60.0, 0.998}, {"SNARE", 180.0, 0.997}, {"HIHAT", 3000.0, 0.995}};

// A short header and a decaying 16-bit tone, enough for gIPC to take as one wave.
std::string patch_bytes(const DemoPatch& patch)
{
    std::string bytes("GF1PATCH110");
    bytes.push_back('\0');
    bytes += "Demo patch ";
    bytes += patch.name;
    bytes.push_back('\0');
    // At 22050 samples a second this is a tenth of a second, or 4410 bytes; with the texts and
    // their NULs, PIANO comes to 4439 bytes.
    constexpr int samples = 2205;
    double level = 12000.0;
    for (int i = 0; i < samples; ++i) {
        const double phase = 2.0 * std::numbers::pi * patch.pitch_hz * i / 22050.0;
        // The level starts at 12000 and only shrinks, so the value fits 16 bits. PIANO ends at
        // about a third of it (0.9995 to the power 2205).
        const auto value = static_cast<std::int16_t>(level * std::sin(phase));
        bytes.push_back(static_cast<char>(value & 0xFF));
        bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
        level *= patch.decay;
    }
    return bytes;
}

std::vector<std::string> configuration()
{
    const std::string patch_dir = std::string("PatchDir=") + patch_directory + "\\";
    std::vector<std::string> lines{
        std::string(35, '#'), "# Bankwright configuration", "# file for use with gIPC.", "# Date - 21-12-98",
        std::string(35, '#'), "", "[Ultrasound]", patch_dir,
        "", "[Melodic Bank 0]", "BankName=UltraSound melodic bank", patch_dir,
    };
    int number = 0;
    for (const DemoPatch& patch : instruments)
        lines.push_back(std::to_string(number++) + "=" + patch.name);
    lines.insert(lines.end(), {"", "[Drum Bank 0]", "BankName=UltraSound drum bank", patch_dir});
    // Drum entries count on from 27: KICK is 27, SNARE 28 and HIHAT 29.
    number = 27;
    for (const DemoPatch& patch : drums) {
        lines.push_back("#exclude:1");
        lines.push_back(std::to_string(number++) + "=" + patch.name);
    }
    return lines;
}

} // namespace

void add_demo_patches(platform::MachineLayout& layout)
{
    layout.add_directory(gipc_directory);
    add_program_file(layout, gipc_directory, "GIPC.EXE", Gipc::program_name);
    layout.add_directory(patch_directory);
    // Both pointers must have the same array type, so the two tables need equal lengths; a fourth
    // drum without a fourth instrument would not compile.
    for (const auto* group : {&instruments, &drums})
        for (const DemoPatch& patch : *group)
            layout.add_file(std::string(patch_directory) + "\\" + patch.name + ".PAT", patch_bytes(patch));
    layout.add_text_file(std::string(patch_directory) + "\\DEMO.INI", configuration());
}

} // namespace tools
