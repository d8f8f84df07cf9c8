#pragma once

#include "platform/Scheduler.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace support {

// A platform::Scheduler on a virtual clock, for tests of the machine alone. Nothing runs until the
// test advances time; tasks run in time order, tasks due at the same time in the order they were
// scheduled. pause_us moves the clock without running anything.
class ManualScheduler : public platform::Scheduler {
public:
    std::int64_t now_ms() const override { return now_us_ / 1000; }
    std::int64_t now_us() const { return now_us_; }
    TaskId schedule(std::int64_t delay_ms, std::function<void()> task) override;
    void cancel(TaskId id) override;
    void pause_us(std::int64_t microseconds) override;

    // Runs every task due within the next `ms` milliseconds (also those scheduled meanwhile), each at
    // its own time; the clock then stands at the end of the span (or later, after pauses).
    void advance(std::int64_t ms);
    // Runs tasks, moving the clock to each, until none is left. Throws std::runtime_error after
    // `limit` tasks, so a program that never stops cannot hang a test.
    void run_until_idle(std::size_t limit = 100000);
    // Runs the tasks due now.
    void run_due() { advance(0); }

    std::size_t pending() const { return tasks_.size(); }
    // When the next task is due (ms); -1 when none is.
    std::int64_t next_due_ms() const;

private:
    bool run_next(std::int64_t until_us);

    std::int64_t now_us_ = 0;
    TaskId next_id_ = 1;
    // (due time in us, id) -> task; ids grow, so equal times keep schedule order.
    std::map<std::pair<std::int64_t, TaskId>, std::function<void()>> tasks_;
    std::map<TaskId, std::int64_t> due_of_;
};

} // namespace support
