#pragma once

#include <cstdint>

namespace toolkit {

// The time source of the event loop. Programs run on the real clock; tests on a virtual one that only
// moves when the test (or a busy pause inside a handler) moves it.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since the clock was made.
    virtual std::int64_t now_ms() const = 0;
    // A busy pause inside a handler: the real clock sleeps, the virtual clock moves on. No event runs.
    virtual void pause_us(std::int64_t microseconds) = 0;
    // True for a clock that only moves when told to (tests).
    virtual bool is_virtual() const = 0;
};

} // namespace toolkit
