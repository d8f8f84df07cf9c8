/*
 * Describes a ready-made machine and writes it to a host folder. add_demo_base() only fills the
 * layout it is given with drives, system facts, environment, devices and files.
 * lay_out_demo_base() runs it first and then the caller's parts on the same layout, so a part can
 * build on the base, and calls write() after the last of them. The finished folder reaches its
 * place by a rename.
 */
#include "platform/DemoMachine.h"

#include <unistd.h>

namespace platform {

namespace {

const std::vector<std::string> win_ini{
    "[windows]",
    "load=",
    "run=",
    "NullPort=None",
    "",
    "[Desktop]",
    "Wallpaper=(None)",
    "TileWallpaper=0",
    "",
    "[intl]",
    "sCountry=United States",
    "",
    "[mci extensions]",
    "mid=Sequencer",
    "rmi=Sequencer",
    "wav=waveaudio",
    "",
    "[Hubi's MIDI cable]",
    "Input=1",
    "Output=2",
    "",
};

// The driver's configuration as the card's own installation leaves it: the maker's patch sets, one of
// them active, the effects engine on.
const std::vector<std::string> iw_ini{
    "[setup]",
    "port=0x260",
    "irq=5",
    "dma=1",
    "",
    "[patch descriptions]",
    "arkwell_gm=Arkwell General MIDI set, 2 MB",
    "arkwell_gm_lite=Arkwell General MIDI set, 1 MB",
    "arkwell_orchestra=Arkwell orchestral instruments",
    "",
    "[vendors]",
    "arkwell_gm=ark_gm.fff, ark_drum.fff",
    "arkwell_gm_lite=ark_lite.fff, ark_drum.fff",
    "arkwell_orchestra=ark_orch.fff, ark_drum.fff",
    "default=arkwell_gm",
    "effects=on",
    "",
    "[vendor arkwell_gm]",
    "ark_gm.fff=C:\\IWAVE",
    "ark_drum.fff=C:\\IWAVE",
    "",
    "[vendor arkwell_gm_lite]",
    "ark_lite.fff=C:\\IWAVE",
    "ark_drum.fff=C:\\IWAVE",
    "",
    "[vendor arkwell_orchestra]",
    "ark_orch.fff=C:\\IWAVE",
    "ark_drum.fff=C:\\IWAVE",
    "",
    "[patch editor]",
    "directory=C:\\IWAVE",
    "",
};

} // namespace

void add_demo_base(MachineLayout& layout)
{
    // The fields are type, path, ready, free, size and label; free and size stay unset, so they
    // are measured on the host.
    layout.add_drive('C', DriveSpec{DriveType::Fixed, "C", true, {}, {}, "SYSTEM"});
    layout.add_drive('D', DriveSpec{DriveType::CdRom, "D", true, {}, {}, "VORNAL"});
    for (char letter = 'E'; letter <= 'L'; ++letter)
        layout.add_drive(letter, DriveSpec{DriveType::NoRootDir, {}, true, {}, {}, {}});

    auto& system = layout.description().system();
    system.windows_directory = "C:\\WINDOWS";
    system.platform = PlatformId::Windows95;
    system.font_height = 13;
    system.current_drive = 'C';

    // The driver's set-up puts its directory on the path, where MIDIPLAY.BAT finds the DOS player.
    layout.set_environment("PATH", std::string("C:\\WINDOWS;C:\\WINDOWS\\SYSTEM;") + demo_driver_directory);
    layout.set_environment("TEMP", "C:\\WINDOWS\\TEMP");
    layout.set_environment("INTERWAVE", demo_iw_ini);
    layout.set_environment("IWDIR", demo_driver_directory);

    // 4,194,304 bytes are 4 times 1,048,576, which is 4 MB; false leaves the card free at the
    // start.
    layout.description().card() = CardSpec{4194304, false};
    // The id -1 is the mapper, and the 0 in last place means that opening the device succeeds.
    layout.description().set_midi_out({-1, "MIDI Mapper", 0});
    layout.description().set_midi_out({0, "UltraSound MIDI Synth", 0});
    layout.description().set_midi_out({1, "UltraSound MIDI Out", 0});
    layout.description().set_midi_in({0, "UltraSound MIDI In", 0});

    layout.add_directory("C:\\WINDOWS\\SYSTEM");
    layout.add_directory("C:\\WINDOWS\\TEMP");
    layout.add_text_file("C:\\WINDOWS\\WIN.INI", win_ini);
    // In iw_ini each patch set has a description, a file list under [vendors] and a section of its
    // own with the directory of each file, so a new set needs an entry in all three. The default
    // key names one of the sets.
    layout.add_text_file(demo_iw_ini, iw_ini);
    layout.add_directory("C:\\MIDI");
    layout.add_directory("C:\\PATCHES");
}

bool lay_out_demo_base(const std::filesystem::path& given_root, const std::vector<DemoPart>& parts)
{
    // A path with a slash at its end has no filename, and its parent is the same folder without
    // the slash: demo/ becomes demo. Otherwise the name of the building folder would lack the
    // root's name.
    auto root = given_root.has_filename() ? given_root : given_root.parent_path();
    std::error_code ec;
    if (std::filesystem::exists(root, ec))
        return false;
    // Built beside the root and moved into place whole, so a half-made machine is never found.
    auto parent = root.parent_path().empty() ? std::filesystem::path(".") : root.parent_path();
    // A bare name such as demo has an empty parent path, which is why parent is "." in that case.
    std::filesystem::create_directories(parent);
    // The same parent keeps the rename from crossing to another folder's file system. The process
    // id keeps two processes apart: process 42 builds demo in .building-demo-42.
    auto building = parent / (".building-" + root.filename().string() + "-" + std::to_string(::getpid()));
    // Leftovers of a broken-off run with the same process id would otherwise mix with the new
    // files.
    std::filesystem::remove_all(building, ec);
    MachineLayout layout(building);
    add_demo_base(layout);
    for (const auto& part : parts)
        part(layout);
    try {
        layout.write();
        std::filesystem::rename(building, root);
    } catch (...) {
        // Reports failure through ec instead of throwing it, so the caller gets the exception that
        // stopped the work.
        std::filesystem::remove_all(building, ec);
        throw;
    }
    return true;
}

} // namespace platform
