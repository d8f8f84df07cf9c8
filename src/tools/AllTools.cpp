/*
 * Connects the tools to the machine in two separate ways: one function enters their programs in
 * the registry, the other hands back the steps that put their material into a demo layout. Neither
 * calls the other, so a tool that needs both must be named in both.
 */
#include "tools/AllTools.h"

#include "tools/DemoAssociation.h"
#include "tools/DemoCdrom.h"
#include "tools/DemoPatches.h"
#include "tools/DemoProgramDirectory.h"
#include "tools/DemoSongs.h"
#include "tools/DriverTools.h"
#include "tools/Gipc.h"
#include "tools/Hwmdcabl.h"
#include "tools/Iwcfgpnl.h"
#include "tools/Notepad.h"
#include "tools/Regedit.h"
#include "tools/Winmixer.h"

namespace tools {

void register_all(platform::ProgramRegistry& registry, toolkit::Application& app)
{
    register_driver_tools(registry);
    Regedit::register_in(registry, app);
    Notepad::register_in(registry, app);
    Iwcfgpnl::register_in(registry, app);
    Hwmdcabl::register_in(registry, app);
    Winmixer::register_in(registry, app);
    // The factory registered here keeps a reference to app, so app must outlive it.
    Gipc::register_in(registry, app);
}

std::vector<platform::DemoPart> demo_parts()
{
    // Nothing is laid out yet: a lambda does its work when it is called with a layout.
    return {
        [](platform::MachineLayout& layout) { add_demo_driver_tools(layout); },
        [](platform::MachineLayout& layout) { DemoCdrom::add_to(layout); },
        [](platform::MachineLayout& layout) { add_program_directory(layout, demo_program_directory); },
        [](platform::MachineLayout& layout) { Regedit::add_to_demo(layout); },
        [](platform::MachineLayout& layout) { Notepad::add_to_demo(layout); },
        [](platform::MachineLayout& layout) { add_demo_songs(layout); },
        [](platform::MachineLayout& layout) { Hwmdcabl::add_to_demo(layout); },
        [](platform::MachineLayout& layout) { add_demo_mid_association(layout); },
        [](platform::MachineLayout& layout) { add_demo_patches(layout); },
    };
}

} // namespace tools
