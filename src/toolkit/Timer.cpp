#include "toolkit/Timer.h"

#include "toolkit/Application.h"
#include "toolkit/Error.h"
#include "toolkit/Form.h"

namespace toolkit {

Timer::Timer(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Timer)
{
    init_tab_stop(false);
}

Timer::~Timer()
{
    if (form().attached())
        stop();
}

int Timer::interval() const { touch(); return interval_; }

void Timer::set_interval(int ms)
{
    touch();
    if (ms < 0)
        throw Error(Error::InvalidPropertyValue, name() + ".Interval");
    // Writing the interval restarts the count, even with the same value.
    if (interval_ != ms) {
        interval_ = ms;
        changed(Property::Timer);
    }
    restart();
}

bool Timer::running() const { return task_ != 0; }
std::int64_t Timer::next_tick_ms() const { return task_ != 0 ? due_ms_ : -1; }

void Timer::form_loading() { restart(); }

void Timer::form_loaded()
{
    if (held_by_load_) {
        // The tick that fell due during the load comes now, at the loop's next turn.
        held_by_load_ = false;
        if (!designing() && !app().ended() && interval_ > 0 && enabled()) {
            stop();
            due_ms_ = app().loop().now_ms();
            task_ = app().loop().schedule(0, [this] { tick(); });
        }
        return;
    }
    if (!running())
        restart();
}

void Timer::form_unloaded()
{
    held_by_load_ = false;
    stop();
}

void Timer::enabled_changed() { restart(); }

void Timer::stop()
{
    if (task_ != 0) {
        app().loop().cancel(task_);
        task_ = 0;
        due_ms_ = -1;
    }
}

void Timer::restart()
{
    stop();
    // Checked in this order so that asking for the enabled state never loads the form.
    if (designing() || !form().is_loaded() || app().ended() || interval_ <= 0 || !enabled())
        return;
    due_ms_ = app().loop().now_ms() + interval_;
    task_ = app().loop().schedule(interval_, [this] { tick(); });
}

void Timer::tick()
{
    task_ = 0;
    due_ms_ = -1;
    // No handler of the form runs before its load handler has returned; one tick waits for that.
    if (form().state() == Form::State::Loading) {
        held_by_load_ = true;
        return;
    }
    // The next tick is armed before the handler runs, so the handler can stop or restart it.
    restart();
    if (in_handler_)
        return;
    in_handler_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{in_handler_};
    fire(on_timer);
}

} // namespace toolkit
