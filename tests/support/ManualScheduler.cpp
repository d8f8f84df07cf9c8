/*
 * Keeps tasks in a map ordered by due time and id, with a second map from id to due time so that
 * cancel() can rebuild the key. Both maps must change together.
 */
#include "support/ManualScheduler.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace support {

ManualScheduler::TaskId ManualScheduler::schedule(std::int64_t delay_ms, std::function<void()> task)
{
    TaskId id = next_id_++;
    std::int64_t due = now_us_ + std::max<std::int64_t>(delay_ms, 0) * 1000;
    tasks_.emplace(std::make_pair(due, id), std::move(task));
    due_of_.emplace(id, due);
    return id;
}

void ManualScheduler::cancel(TaskId id)
{
    auto it = due_of_.find(id);
    if (it == due_of_.end())
        return;
    tasks_.erase({it->second, id});
    due_of_.erase(it);
}

void ManualScheduler::pause_us(std::int64_t microseconds)
{
    now_us_ += std::max<std::int64_t>(microseconds, 0);
}

bool ManualScheduler::run_next(std::int64_t until_us)
{
    if (tasks_.empty() || tasks_.begin()->first.first > until_us)
        return false;
    // Taken out before it runs, so the task may freely schedule or cancel, even its own id.
    auto node = tasks_.extract(tasks_.begin());
    due_of_.erase(node.key().second);
    // After a pause the clock may already be past the due time; it must not go back.
    now_us_ = std::max(now_us_, node.key().first);
    node.mapped()();
    return true;
}

void ManualScheduler::advance(std::int64_t ms)
{
    std::int64_t until = now_us_ + std::max<std::int64_t>(ms, 0) * 1000;
    while (run_next(until)) {
    }
    now_us_ = std::max(now_us_, until);
}

void ManualScheduler::run_until_idle(std::size_t limit)
{
    std::size_t ran = 0;
    while (run_next(INT64_MAX)) {
        // With a limit of 3, the third task throws even if none is left.
        if (++ran >= limit)
            throw std::runtime_error("ManualScheduler: still busy after " + std::to_string(limit) + " tasks");
    }
}

std::int64_t ManualScheduler::next_due_ms() const
{
    return tasks_.empty() ? -1 : tasks_.begin()->first.first / 1000;
}

} // namespace support
