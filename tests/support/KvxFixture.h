#pragma once

#include "common/Context.h"
#include "common/FormWindows.h"
#include "common/LoopScheduler.h"
#include "common/MachineFileAccess.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "support/MachineBuilder.h"
#include "support/ScriptedUser.h"
#include "toolkit/Application.h"
#include "tools/AllTools.h"
#include "tools/DriverTools.h"
#include "tools/Regedit.h"

#include <memory>
#include <string>
#include <vector>

namespace support {

// kvx's world under test, wired as the program wires it: the machine built by `builder`, opened on the
// application's virtual clock; the machine's files behind the list and rich-text controls; shown
// forms on the machine's desktop; the machine's programs; a scripted user answering the boxes.
// Build the machine first, then make the run, then the windows.
class KvxRun {
public:
    explicit KvxRun(MachineBuilder& builder)
        : scheduler(app.loop()), machine(builder.open(scheduler)), files(*machine), windows(app, machine->windows()),
          context{app, *machine}, user(app)
    {
        app.set_file_access(&files);
        tools::register_all(machine->program_registry(), app);
    }
    ~KvxRun() { app.set_file_access(nullptr); }
    KvxRun(const KvxRun&) = delete;
    KvxRun& operator=(const KvxRun&) = delete;

    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    common::LoopScheduler scheduler;
    std::unique_ptr<platform::Machine> machine;
    common::MachineFileAccess files;
    common::FormWindows windows;
    common::Context context;
    ScriptedUser user;
};

// IW.INI with the stereo patch set active and the effects on, and the driver's tools beside it.
inline void installed_driver(MachineBuilder& builder, const std::string& default_line = "default=vornal_full_stereo")
{
    builder.iw_ini({
        "[patch descriptions]",
        "vornal_full_stereo=Vornal Zadeziroz full stereo",
        "[vendors]",
        "vornal_full_stereo=zr_instr.fff,zr_drums.fff",
        default_line,
        "[vendor vornal_full_stereo]",
        "zr_instr.fff=C:\\ZADEZIROZ",
        "[patch editor]",
        "effects=on",
    });
    tools::add_driver_tools(builder.layout(), "C:\\IWAVE");
}

} // namespace support
