#pragma once

#include "platform/MachineLayout.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace platform {

// One contribution to the demo machine: it adds drives, files, environment or registry values to the
// layout. The base world comes first; the soundbank CD, the driver's tools (program files of the
// machine) and the songs are parts that their own layers supply.
using DemoPart = std::function<void(MachineLayout&)>;

// The base world: drive C with C:\WINDOWS (WIN.INI, SYSTEM), the driver directory C:\IWAVE with
// IW.INI and the INTERWAVE and IWDIR variables, empty C:\MIDI and C:\PATCHES, an empty CD-ROM drive
// D, drives E to L absent.
void add_demo_base(MachineLayout& layout);

// The driver directory and its configuration file in the demo machine.
inline constexpr const char* demo_driver_directory = "C:\\IWAVE";
inline constexpr const char* demo_iw_ini = "C:\\IWAVE\\IW.INI";

// Lays out the demo machine in `root` when that folder does not exist yet: the base world, then each
// of `parts` in order. Returns true when it laid the machine out, false when the folder was there.
bool lay_out_demo_base(const std::filesystem::path& root, const std::vector<DemoPart>& parts = {});

} // namespace platform
