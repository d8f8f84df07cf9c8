#pragma once

#include "platform/Scheduler.h"

namespace toolkit {
class EventLoop;
}

namespace common {

// Lets the machine's programs run on the program's own event loop, so form timers and machine
// programs share one clock (virtual under test).
class LoopScheduler final : public platform::Scheduler {
public:
    explicit LoopScheduler(toolkit::EventLoop& loop) : loop_(loop) {}

    std::int64_t now_ms() const override;
    TaskId schedule(std::int64_t delay_ms, std::function<void()> task) override;
    void cancel(TaskId id) override;
    void pause_us(std::int64_t microseconds) override;

private:
    toolkit::EventLoop& loop_;
};

} // namespace common
