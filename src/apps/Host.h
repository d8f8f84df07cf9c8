#pragma once

#include "common/Context.h"
#include "common/FormWindows.h"
#include "common/LoopScheduler.h"
#include "common/MachineFileAccess.h"
#include "common/MachineSequencer.h"
#include "platform/Machine.h"
#include "toolkit/Application.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace apps {

// One program on one machine: the toolkit application and its loop, the machine opened on that loop,
// the machine's programs registered, and the bridges that let forms see the machine's files and sit on
// its desktop.
class Host {
public:
    // Opens the machine on the host's loop (tests build theirs in a temporary folder).
    using MachineOpener = std::function<std::unique_ptr<platform::Machine>(platform::Scheduler&)>;

    Host(std::string title, const std::filesystem::path& machine_root, toolkit::ClockKind clock);
    Host(std::string title, toolkit::ClockKind clock, const MachineOpener& open);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    toolkit::Application& app() { return app_; }
    platform::Machine& machine() { return *machine_; }
    common::Context& context() { return context_; }
    common::MachineFileAccess& file_access() { return file_access_; }

private:
    toolkit::Application app_;
    common::LoopScheduler scheduler_;
    std::unique_ptr<platform::Machine> machine_;
    common::MachineFileAccess file_access_;
    common::MachineSequencer sequencer_;
    common::FormWindows form_windows_;
    common::Context context_;
};

// The machine root the programs use: VORNAL_MACHINE, or the per-user default; the demo machine is laid
// out there first when the folder does not exist.
std::filesystem::path prepare_machine_root();

} // namespace apps
