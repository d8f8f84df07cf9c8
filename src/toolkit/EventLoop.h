#pragma once

#include "toolkit/Clock.h"
#include "toolkit/EventSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace toolkit {

class VirtualClock;

// The one event loop of a program: one-shot tasks and repeating timers on one thread, in time order
// (tasks due at the same moment run in the order they were scheduled). Modal windows run nested loops
// with run_until().
//
// On the real clock the loop waits through its EventSource (the view's toolkit, or a plain sleep). On a
// virtual clock nothing waits: advance() runs everything due in time order, and a nested loop that has
// nothing due first asks the idle hook (the scripted user acts there), then jumps to the next due task,
// and with nothing due at all reports a stall and throws LoopStalled, so a test never hangs.
//
// now_ms / schedule / cancel / pause_us match the platform's Scheduler one for one, so the adapter that
// shares this loop with the machine's programs is trivial.
class EventLoop {
public:
    using TaskId = std::uint64_t;
    // Runs a task on behalf of the loop: the Application installs one that catches what must not escape
    // an event (an unhandled error, the end of the program at the outermost level).
    using Dispatcher = std::function<void(const std::function<void()>&)>;

    explicit EventLoop(std::unique_ptr<Clock> clock);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    Clock& clock() { return *clock_; }
    // The virtual clock, or nullptr on the real clock.
    VirtualClock* virtual_clock();

    // Scheduler view.
    std::int64_t now_ms() const;
    TaskId schedule(std::int64_t delay_ms, std::function<void()> task);
    void cancel(TaskId id);
    void pause_us(std::int64_t microseconds);

    // A task to run as soon as the loop is idle.
    TaskId post(std::function<void()> task) { return schedule(0, std::move(task)); }
    // A task that runs every `interval_ms` (> 0) until cancelled; the next run is due one interval after
    // the one before (one catch-up run at most when a run took longer).
    TaskId add_repeating(std::int64_t interval_ms, std::function<void()> task);
    bool is_scheduled(TaskId id) const;
    std::size_t pending() const { return tasks_.size(); }
    // Time of the next due task, or -1.
    std::int64_t next_due_ms() const;
    // Drops every task (the program ended).
    void clear();

    // Runs until quit() (or until the dispatcher stops it). On a virtual clock this behaves like
    // run_until(quit requested).
    void run();
    void quit();
    bool quit_requested() const { return quit_; }
    // A nested loop: processes events until `done` holds, or until quit() / stop_all().
    void run_until(const std::function<bool()>& done);
    // The same; `waiting_for` names what the loop waits for when it reports a stall.
    void run_until(const std::function<bool()>& done, const std::string& waiting_for);
    // Depth of nested run()/run_until() calls.
    int depth() const { return depth_; }

    // Virtual clock only: runs everything due within the next `ms`, in time order, then sets the clock to
    // the end of the span (unless a nested loop went beyond it).
    void advance(std::int64_t ms);
    // Runs every task already due now (any clock). Returns how many ran.
    int run_due();

    // Stops every loop for good (the program ended): run() and run_until() return, advance() stops.
    void stop_all();
    bool stopped() const { return stopped_; }

    void set_event_source(EventSource* source); // nullptr: the sleeping default
    void set_dispatcher(Dispatcher dispatcher) { dispatcher_ = std::move(dispatcher); }

    // Virtual clock: a nested loop with nothing due asks this; true means it did something.
    std::function<bool()> on_idle;
    // Virtual clock: a nested loop that can never finish reports here before throwing LoopStalled.
    std::function<void(const std::string&)> on_stall;
    // Virtual clock: how far a nested loop may move time on its own without its condition becoming true
    // and without the idle hook acting, before it counts as stalled (repeating timers would otherwise
    // keep it going for ever).
    std::int64_t stall_limit_ms = 10 * 60 * 1000;

private:
    struct Task {
        std::int64_t due_ms;
        std::uint64_t seq;
        std::int64_t repeat_ms; // 0: one-shot
        std::shared_ptr<std::function<void()>> run;
    };
    // Runs the earliest task if it is due at `limit_ms` or before; false when none is.
    bool run_next(std::int64_t limit_ms);
    void dispatch(const std::function<void()>& task);
    [[noreturn]] void stall(const std::string& why);
    void wait_real();

    std::unique_ptr<Clock> clock_;
    EventSource* source_;
    SleepingEventSource sleeping_source_;
    std::map<std::pair<std::int64_t, std::uint64_t>, TaskId> order_;
    std::map<TaskId, Task> tasks_;
    TaskId next_id_ = 1;
    std::uint64_t next_seq_ = 1;
    Dispatcher dispatcher_;
    bool quit_ = false;
    bool stopped_ = false;
    int depth_ = 0;
};

} // namespace toolkit
