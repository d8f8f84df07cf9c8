#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The one event loop and its clock, as the machine's programs see it. The toolkit's event loop
// implements it (the bridge lives in common/), so timers of forms and programs of the machine share
// one clock: real for the programs, virtual under test.
class Scheduler {
public:
    using TaskId = std::uint64_t;
    virtual ~Scheduler() = default;

    // Milliseconds since the loop started.
    virtual std::int64_t now_ms() const = 0;
    // Runs `task` once on the loop thread, `delay_ms` from now (0: as soon as the loop is idle).
    virtual TaskId schedule(std::int64_t delay_ms, std::function<void()> task) = 0;
    virtual void cancel(TaskId id) = 0;
    // A busy pause inside a handler: the real clock sleeps, the virtual clock moves on. No other event
    // runs during it.
    virtual void pause_us(std::int64_t microseconds) = 0;
};

} // namespace platform
