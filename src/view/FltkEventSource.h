#pragma once

#include "toolkit/EventSource.h"

namespace view {

// The model's loop waiting on FLTK: a wait handles the windows' events (which become the model's
// user actions) until the loop's next task is due.
class FltkEventSource final : public toolkit::EventSource {
public:
    void register_wakeup(std::int64_t delay_ms) override;
    void unregister_wakeup() override;
    void wait_for_events(std::int64_t max_ms) override;

private:
    std::int64_t wakeup_ms_ = forever;
};

} // namespace view
