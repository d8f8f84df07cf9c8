#pragma once

namespace platform {
class MachineLayout;
}

namespace tools {

// The demo machine's registry as Windows leaves it: .MID files belong to the class "midfile", which
// Media Player opens.
void add_demo_mid_association(platform::MachineLayout& layout);

} // namespace tools
