#pragma once

#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"

#include <exception>
#include <string>
#include <utility>

namespace toolkit {

// The three ways a handler meets a failure. All catch std::exception only, so ProgramEnded (and a
// stalled test loop) always pass through.

// Skips the rest of the block silently. True when the block ran to its end.
template <class F>
bool skip_on_error(F&& block) {
    try {
        std::forward<F>(block)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// One statement of a handler that goes on with the next statement whatever happens. Wrap each step:
// resume_next([&] { step1(); }); resume_next([&] { step2(); });
template <class F>
bool resume_next(F&& step) {
    return skip_on_error(std::forward<F>(step));
}

// Runs the block; on a failure shows one box with a fixed text and title (OK only) and returns false.
template <class F>
bool box_on_error(Application& app, const std::string& text, const std::string& title, MsgIcon icon, F&& block) {
    bool failed = false;
    try {
        std::forward<F>(block)();
    } catch (const std::exception&) {
        failed = true;
    }
    if (failed) app.msg_box(text, MsgButtons::Ok, icon, title);
    return !failed;
}

} // namespace toolkit
