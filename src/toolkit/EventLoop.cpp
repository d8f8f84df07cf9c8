/*
 * Keeps tasks in two maps that must agree: tasks_ finds a task by id, and order_ sorts the ids by
 * due time and then by sequence number. schedule() fills both, cancel() and run_next() empty them,
 * and every task runs through run_next() and dispatch(). The loops differ only in what they do
 * once nothing is due: wait through the event source on the real clock, or move time forward on
 * the virtual one. quit() ends the nested loops too, since only run() clears its flag, while
 * stop_all() is final.
 */
#include "toolkit/EventLoop.h"

#include "toolkit/DepthGuard.h"
#include "toolkit/ProgramEnded.h"
#include "toolkit/VirtualClock.h"

#include <algorithm>
#include <stdexcept>

namespace toolkit {

// source_ is declared before sleeping_source_, which is not constructed yet at this point; only
// its address is taken.
EventLoop::EventLoop(std::unique_ptr<Clock> clock) : clock_(std::move(clock)), source_(&sleeping_source_) {}

EventLoop::~EventLoop() = default;

VirtualClock* EventLoop::virtual_clock() { return dynamic_cast<VirtualClock*>(clock_.get()); }

std::int64_t EventLoop::now_ms() const { return clock_->now_ms(); }

EventLoop::TaskId EventLoop::schedule(std::int64_t delay_ms, std::function<void()> task)
{
    TaskId id = next_id_++;
    // A negative delay counts as 0, so a task is never due in the past when it is added.
    std::int64_t due = now_ms() + std::max<std::int64_t>(delay_ms, 0);
    std::uint64_t seq = next_seq_++;
    tasks_[id] = Task{due, seq, 0, std::make_shared<std::function<void()>>(std::move(task))};
    order_[{due, seq}] = id;
    return id;
}

EventLoop::TaskId EventLoop::add_repeating(std::int64_t interval_ms, std::function<void()> task)
{
    if (interval_ms <= 0)
        throw std::invalid_argument("a repeating task needs an interval above 0");
    TaskId id = schedule(interval_ms, std::move(task));
    tasks_[id].repeat_ms = interval_ms;
    return id;
}

void EventLoop::cancel(TaskId id)
{
    auto it = tasks_.find(id);
    if (it == tasks_.end())
        return;
    // The key is rebuilt from the task's own fields, so whoever changes due_ms or seq must move
    // the order_ entry as well.
    order_.erase({it->second.due_ms, it->second.seq});
    tasks_.erase(it);
}

void EventLoop::pause_us(std::int64_t microseconds) { clock_->pause_us(microseconds); }

bool EventLoop::is_scheduled(TaskId id) const { return tasks_.count(id) != 0; }

std::int64_t EventLoop::next_due_ms() const { return order_.empty() ? -1 : order_.begin()->first.first; }

void EventLoop::clear()
{
    order_.clear();
    tasks_.clear();
}

bool EventLoop::run_next(std::int64_t limit_ms)
{
    if (stopped_ || order_.empty())
        return false;
    auto first = order_.begin();
    if (first->first.first > limit_ms)
        return false;
    TaskId id = first->second;
    order_.erase(first);
    Task& task = tasks_.at(id);
    if (auto* clock = virtual_clock())
        clock->advance_to(task.due_ms);
    // This shared copy keeps the function alive while it runs: a one-shot task is erased below,
    // and a repeating one may cancel itself.
    auto run = task.run;
    std::uint64_t seq = 0;
    if (task.repeat_ms > 0) {
        // Re-armed before it runs, so the task may cancel itself.
        task.due_ms += task.repeat_ms;
        task.seq = seq = next_seq_++;
        order_[{task.due_ms, task.seq}] = id;
    } else {
        tasks_.erase(id);
    }
    dispatch(*run);
    // Sequence numbers start at 1, so 0 marks a one-shot task. With an interval of 100, a run due
    // at 1000 re-arms for 1100; if it ends at 1350, the next run moves to 1350 and the one after
    // it is due at 1450. A different seq means a nested loop already ran the task again, and that
    // run did its own adjusting.
    if (seq != 0) {
        // A run that took longer than the interval gets one catch-up run, not a burst.
        auto again = tasks_.find(id);
        std::int64_t now = now_ms();
        if (again != tasks_.end() && again->second.seq == seq && again->second.due_ms < now) {
            order_.erase({again->second.due_ms, seq});
            again->second.due_ms = now;
            order_[{now, seq}] = id;
        }
    }
    return true;
}

void EventLoop::dispatch(const std::function<void()>& task)
{
    if (dispatcher_)
        dispatcher_(task);
    else
        task();
}

int EventLoop::run_due()
{
    int count = 0;
    // The time is read again on each pass, so a task posted without delay by another task runs in
    // the same call.
    while (run_next(now_ms()))
        ++count;
    return count;
}

void EventLoop::advance(std::int64_t ms)
{
    auto* clock = virtual_clock();
    if (!clock)
        throw std::logic_error("advance() needs the virtual clock");
    std::int64_t target = now_ms() + std::max<std::int64_t>(ms, 0);
    while (run_next(target)) {
    }
    if (!stopped_)
        clock->advance_to(target);
}

void EventLoop::run()
{
    quit_ = false;
    if (virtual_clock()) {
        run_until([] { return false; }, "the end of the program");
        return;
    }
    DepthGuard depth(depth_);
    while (!quit_ && !stopped_) {
        if (run_next(now_ms()))
            continue;
        wait_real();
    }
}

void EventLoop::quit() { quit_ = true; }

void EventLoop::stop_all()
{
    stopped_ = true;
    quit_ = true;
}

void EventLoop::set_event_source(EventSource* source) { source_ = source ? source : &sleeping_source_; }

void EventLoop::wait_real()
{
    std::int64_t next = next_due_ms();
    if (next < 0) {
        source_->unregister_wakeup();
        source_->wait_for_events(EventSource::forever);
        return;
    }
    std::int64_t wait = std::max<std::int64_t>(next - now_ms(), 0);
    source_->register_wakeup(wait);
    source_->wait_for_events(wait);
}

void EventLoop::run_until(const std::function<bool()>& done) { run_until(done, "a nested loop's condition"); }

void EventLoop::run_until(const std::function<bool()>& done, const std::string& waiting_for)
{
    DepthGuard depth(depth_);
    if (!virtual_clock()) {
        while (!done() && !quit_ && !stopped_) {
            if (run_next(now_ms()))
                continue;
            wait_real();
        }
        return;
    }
    // Virtual time: what is due runs first; then the script may act; then time jumps to the next task.
    std::int64_t quiet_since = now_ms();
    while (!done() && !quit_ && !stopped_) {
        if (run_next(now_ms()))
            continue;
        // Only an action of the idle hook restarts the quiet span; tasks that run do not. With
        // quiet_since at 5000 and the limit of 600000, a task due at 605000 still runs, and one
        // due at 605001 is a stall.
        if (on_idle && on_idle()) {
            quiet_since = now_ms();
            continue;
        }
        std::int64_t next = next_due_ms();
        if (next < 0)
            stall("waiting for " + waiting_for + ", with nothing due and nothing scripted");
        if (next - quiet_since > stall_limit_ms)
            stall("waiting for " + waiting_for + " for more than " + std::to_string(stall_limit_ms) +
                  " ms of virtual time, with nothing scripted");
        run_next(next);
    }
}

void EventLoop::stall(const std::string& why)
{
    if (on_stall)
        on_stall(why);
    throw LoopStalled{};
}

} // namespace toolkit
