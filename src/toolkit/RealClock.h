#pragma once

#include "toolkit/Clock.h"

#include <chrono>

namespace toolkit {

// Wall time from a monotonic source; pauses really sleep.
class RealClock final : public Clock {
public:
    RealClock();

    std::int64_t now_ms() const override;
    void pause_us(std::int64_t microseconds) override;
    bool is_virtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace toolkit
