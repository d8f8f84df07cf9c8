#pragma once

#include "platform/Keys.h"

#include <cstdint>
#include <string>

namespace platform {

// A top-level window on the machine's desktop: one of a machine program's windows, or one of the
// programs' own forms (adapted by a bridge). The window list finds, activates and types into these.
class TopWindow {
public:
    virtual ~TopWindow() = default;

    virtual std::string title() const = 0;
    // A key typed while this window is active. It is processed before the call returns.
    virtual void key(const Key& key) = 0;
    // WM_CLOSE arrived.
    virtual void close_message() = 0;
    // Any other posted message.
    virtual void message(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
    {
        (void)message;
        (void)wparam;
        (void)lparam;
    }
    // The window became the active window.
    virtual void activated() {}
};

} // namespace platform
