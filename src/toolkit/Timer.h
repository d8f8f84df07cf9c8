#pragma once

#include "toolkit/Control.h"

#include <cstdint>

namespace toolkit {

// A timer of a form: ticks every `interval` ms while enabled and the form is loaded; on_timer runs on
// the loop thread. Design defaults as the old runtime: enabled, interval 0 (an interval of 0 never ticks).
// Turning it on or writing the interval (even the same value) restarts the count. Timers enabled at
// design count from the form's creation, when its load begins; a tick that falls due while the load
// handler runs (a box in it) is taken as soon as the handler has returned. A timer's handler is not
// entered again while it runs (a modal box inside it); that tick is dropped. Unloading the form stops it.
class Timer : public Control {
public:
    Timer(Form& form, std::string name);
    ~Timer() override;

    int interval() const;
    void set_interval(int ms);
    // Whether a tick is armed now (enabled, interval > 0, form loaded, program running).
    bool running() const;
    // When the next tick is due (loop time), or -1.
    std::int64_t next_tick_ms() const;

    std::function<void()> on_timer;

    void form_loading() override;
    void form_loaded() override;
    void form_unloaded() override;

protected:
    void enabled_changed() override;

private:
    void restart();
    void stop();
    void tick();

    int interval_ = 0;
    std::uint64_t task_ = 0;
    std::int64_t due_ms_ = -1;
    bool in_handler_ = false;
    bool held_by_load_ = false;
};

} // namespace toolkit
