#pragma once

#include <cstdint>

namespace toolkit {

// The seam through which the event loop drives a foreign GUI toolkit (the view's FLTK) on the real
// clock. The loop tells the source when its own next task is due, then lets it wait for its events; the
// source dispatches what arrives (clicks become the model's user actions) and returns.
class EventSource {
public:
    static constexpr std::int64_t forever = -1;

    virtual ~EventSource() = default;

    // The loop's next task is due `delay_ms` from now: end any wait by then.
    virtual void register_wakeup(std::int64_t delay_ms) = 0;
    // The loop has no task due; waits need no wake-up of the loop's own.
    virtual void unregister_wakeup() = 0;
    // Waits for outside events for at most `max_ms` (forever: until one arrives), handles them, returns.
    virtual void wait_for_events(std::int64_t max_ms) = 0;
};

// The default source: no foreign toolkit, so waiting is sleeping (in short slices, so a wait "forever"
// still returns now and then).
class SleepingEventSource final : public EventSource {
public:
    void register_wakeup(std::int64_t) override {}
    void unregister_wakeup() override {}
    void wait_for_events(std::int64_t max_ms) override;
};

} // namespace toolkit
