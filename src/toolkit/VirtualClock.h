#pragma once

#include "toolkit/Clock.h"

namespace toolkit {

// Time that stands still until moved. The event loop moves it to each due task under advance(); a pause
// inside a handler moves it without running anything. It never goes backwards.
class VirtualClock final : public Clock {
public:
    std::int64_t now_ms() const override { return now_us_ / 1000; }
    void pause_us(std::int64_t microseconds) override;
    bool is_virtual() const override { return true; }

    // Moves the clock forward to `ms`; an earlier time leaves it where it is.
    void advance_to(std::int64_t ms);
    std::int64_t now_us() const { return now_us_; }

private:
    std::int64_t now_us_ = 0;
};

} // namespace toolkit
