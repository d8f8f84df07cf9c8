/*
 * Hands each scheduler call straight to the event loop; ids come from the loop, so cancel must get
 * one that schedule returned.
 */
#include "common/LoopScheduler.h"

#include "toolkit/EventLoop.h"

namespace common {

std::int64_t LoopScheduler::now_ms() const { return loop_.now_ms(); }

platform::Scheduler::TaskId LoopScheduler::schedule(std::int64_t delay_ms, std::function<void()> task)
{
    return loop_.schedule(delay_ms, std::move(task));
}

void LoopScheduler::cancel(TaskId id) { loop_.cancel(id); }

void LoopScheduler::pause_us(std::int64_t microseconds) { loop_.pause_us(microseconds); }

} // namespace common
