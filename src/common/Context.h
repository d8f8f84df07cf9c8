#pragma once

namespace toolkit {
class Application;
}
namespace platform {
class Machine;
}

namespace common {

// What every window of the two programs works with: the toolkit application (event loop, message
// boxes, ending the program) and the machine it runs on (files, registry, settings, programs, card).
struct Context {
    toolkit::Application& app;
    platform::Machine& machine;
};

} // namespace common
