#pragma once

#include "platform/DemoMachine.h"

#include <vector>

namespace platform {
class ProgramRegistry;
}
namespace toolkit {
class Application;
}

namespace tools {

// Every program of the machine that the two programs start; the ones with windows show them as forms
// of `app`.
void register_all(platform::ProgramRegistry& registry, toolkit::Application& app);

// What the tools add to the demo machine, after its base world.
std::vector<platform::DemoPart> demo_parts();

} // namespace tools
