#pragma once

#include "apps/Host.h"
#include "apps/KvxProgram.h"
#include "common/Context.h"
#include "platform/Machine.h"
#include "support/MachineBuilder.h"
#include "support/ScriptedUser.h"
#include "toolkit/Application.h"
#include "tools/DriverTools.h"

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
        : host(apps::KvxProgram::title, toolkit::ClockKind::Virtual,
               [&builder](platform::Scheduler& scheduler) { return builder.open(scheduler); }),
          app(host.app()), machine(host.machine()), files(host.file_access()), context(host.context()), user(app)
    {
    }
    KvxRun(const KvxRun&) = delete;
    KvxRun& operator=(const KvxRun&) = delete;

    apps::Host host;
    toolkit::Application& app;
    platform::Machine& machine;
    common::MachineFileAccess& files;
    common::Context& context;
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
