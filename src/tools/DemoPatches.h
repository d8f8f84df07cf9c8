#pragma once

namespace platform {
class MachineLayout;
}

namespace tools {

// The demo machine's material for Bankwright: gIPC in C:\GIPC, a few instrument and drum .PAT files
// in C:\PATCHES, and a configuration for them there, "DEMO.INI", as the .INI compiler writes one.
void add_demo_patches(platform::MachineLayout& layout);

} // namespace tools
