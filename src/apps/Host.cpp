/*
 * Brings up a machine on the application's loop and connects the two. The application comes first,
 * the scheduler wraps its loop, the machine is opened on that scheduler, and the bridges then
 * refer to the finished machine. The destructor undoes the links that the application holds as
 * plain pointers.
 */
#include "apps/Host.h"

#include "platform/DemoMachine.h"
#include "platform/MachineRoot.h"
#include "platform/ProgramRegistry.h"
#include "platform/System.h"
#include "platform/WindowList.h"
#include "tools/AllTools.h"

namespace apps {

namespace {

// Registers the tools before the machine is handed on, so the members built after it find its
// program registry filled.
std::unique_ptr<platform::Machine> open_machine(const Host::MachineOpener& open, platform::Scheduler& scheduler,
                                               toolkit::Application& app)
{
    auto machine = open(scheduler);
    tools::register_all(machine->program_registry(), app);
    return machine;
}

} // namespace

// The lambda may hold the path by reference because the delegated constructor calls it before
// returning and does not keep it.
Host::Host(std::string title, const std::filesystem::path& machine_root, toolkit::ClockKind clock)
    : Host(std::move(title), clock,
           [&machine_root](platform::Scheduler& scheduler) { return platform::Machine::open(machine_root, scheduler); })
{
}

Host::Host(std::string title, toolkit::ClockKind clock, const MachineOpener& open)
    : app_(std::move(title), clock),
      scheduler_(app_.loop()),
      machine_(open_machine(open, scheduler_, app_)),
      file_access_(*machine_),
      sequencer_(*machine_),
      form_windows_(app_, machine_->windows()),
      context_{app_, *machine_}
{
    app_.set_file_access(&file_access_);
    app_.set_sequencer(&sequencer_);
    // Large system fonts (taller than 16 pixels) make every window larger: fewer twips to a pixel.
    auto height = machine_->system().font_height();
    // At 15 twips to a pixel a width of 3000 twips is 200 pixels, at 12 it is 250. An unknown font
    // height gives 15.
    app_.set_twips_per_pixel(height && *height > 16 ? 12 : 15);
}

Host::~Host()
{
    // The bridges are destroyed before the application, which is declared first, so its pointers
    // to them are cleared here.
    app_.set_sequencer(nullptr);
    app_.set_file_access(nullptr);
}

std::filesystem::path prepare_machine_root()
{
    auto root = platform::machine_root();
    platform::lay_out_demo_base(root, tools::demo_parts());
    return root;
}

} // namespace apps
