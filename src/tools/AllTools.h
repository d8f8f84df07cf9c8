#pragma once

#include "platform/DemoMachine.h"

#include <vector>

namespace platform {
class ProgramRegistry;
}

namespace tools {

// Every program of the machine that the two programs start.
void register_all(platform::ProgramRegistry& registry);

// What the tools add to the demo machine, after its base world.
std::vector<platform::DemoPart> demo_parts();

} // namespace tools
