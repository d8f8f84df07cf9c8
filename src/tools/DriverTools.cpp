/*
 * Puts the card driver's program files, MIDI outputs and, on the demo machine, a second maker's
 * banks into the machine layout, and registers the programs that can be run. Layout and
 * registration are separate steps tied together by program names: a file is added with the name of
 * the program behind it, and the registry makes a fresh object for that name.
 */
#include "tools/DriverTools.h"

#include "platform/DemoMachine.h"
#include "platform/Description.h"
#include "platform/MachineLayout.h"
#include "platform/Midi.h"
#include "platform/ProgramRegistry.h"
#include "tools/FffWriter.h"
#include "tools/DosPlayer.h"
#include "tools/Iwinit.h"
#include "tools/Logmidi.h"
#include "tools/ProgramFile.h"

#include <algorithm>
#include <memory>
#include <string>

namespace tools {

namespace {

// Each row holds the file name in the driver directory and then the program name it stands for.
constexpr const char* driver_program_files[][2] = {
    {"IWINIT.EXE", "iwinit.exe"},
    {"IWCFGPNL.EXE", "iwcfgpnl.exe"},
    {"WINMIXER.EXE", "winmixer.exe"},
    {"PLAY.EXE", "play.exe"},
};

void add_midi_out_unless_named(platform::Description& description, int id, const char* name)
{
    const auto& outs = description.midi_outs();
    // The match is by id alone, so a device already described under this id keeps its own name and
    // settings.
    if (std::any_of(outs.begin(), outs.end(), [id](const auto& described) { return described.id == id; }))
        return;
    platform::MidiDeviceSpec described;
    described.id = id;
    described.name = name;
    description.set_midi_out(described);
}

// The other maker's patch sets that the demo's IW.INI names come with their bank files, so that the
// card loads them as it loads any set.
void add_other_makers_banks(platform::MachineLayout& layout)
{
    const std::string directory = platform::demo_driver_directory;
    const char* banks[][2] = {
        {"ARK_GM.FFF", "Arkwell piano"}, {"ARK_LITE.FFF", "Arkwell piano lite"},
        {"ARK_ORCH.FFF", "Arkwell strings"}, {"ARK_DRUM.FFF", "Arkwell kit"},
    };
    for (const auto& [file, patch] : banks) {
        FffBank bank;
        bank.copyright = "Arkwell demo bank";
        // The four banks name the same sample file, which is written once after the loop.
        bank.data_file = "ARK.DAT";
        FffPatch one;
        one.name = patch;
        // The wave starts at offset 0 and is 64 bytes long, which is 32 samples of 16 bits, at
        // 22050 Hz with root key 60.
        one.waves.push_back(FffWave{0, 64, 0, 22050, 60, WaveFormat::Linear16});
        bank.patches.push_back(one);
        layout.add_file(directory + "\\" + file, FffWriter::write(bank));
    }
    // The size must cover the 64-byte wave that each bank points to.
    layout.add_file(directory + "\\ARK.DAT", std::string(64, '\0'));
}

} // namespace

void add_driver_tools(platform::MachineLayout& layout, const char* driver_directory)
{
    layout.add_directory(driver_directory);
    for (const auto& [file, program] : driver_program_files)
        add_program_file(layout, driver_directory, file, program);
    add_midi_out_unless_named(layout.description(), platform::midi_mapper, "MIDI Mapper");
    add_midi_out_unless_named(layout.description(), 0, platform::card_synth_name);
}

void add_demo_driver_tools(platform::MachineLayout& layout)
{
    // The common tools go in first and the extra banks then join them in the same directory.
    add_driver_tools(layout, platform::demo_driver_directory);
    add_other_makers_banks(layout);
}

void register_driver_tools(platform::ProgramRegistry& registry)
{
    registry.add(Iwinit::program_name, [] { return std::make_unique<Iwinit>(); });
    registry.add(DosPlayer::program_name, [] { return std::make_unique<DosPlayer>(); });
    registry.add(Logmidi::program_name, [] { return std::make_unique<Logmidi>(); });
}

} // namespace tools
