#pragma once

#include "platform/Keys.h"
#include "platform/WindowStyle.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TopWindow;
class Scheduler;
class EventRecord;

using WindowHandle = std::uint32_t;  // never 0; 0 means "no window"

inline constexpr unsigned wm_close = 0x0010;

enum class Activation { Activate, NoActivate };

// The machine's desktop: every top-level window, in z-order (top first), and the active one.
// Finding by title, activating, typing keys and posting messages all go through here, and every key
// typed and every message posted is recorded.
class WindowList {
public:
    WindowList(Scheduler& scheduler, EventRecord& record);
    ~WindowList();
    WindowList(const WindowList&) = delete;
    WindowList& operator=(const WindowList&) = delete;

    // A window appears on top, or just below the active window with NoActivate. `owner` is the task of
    // the machine program it belongs to (0: none); the program's end removes its windows.
    WindowHandle add(TopWindow& window, Activation activation, TaskId owner = 0);
    // Removing a window that is not there does nothing. The active window's removal makes the next
    // window in z-order active.
    void remove(WindowHandle handle);
    void remove(const TopWindow& window);
    void remove_owned_by(TaskId owner);

    bool contains(WindowHandle handle) const;
    TopWindow* window(WindowHandle handle) const;
    WindowHandle handle_of(const TopWindow& window) const;
    std::vector<WindowHandle> handles() const;  // z-order, top first
    std::vector<std::string> titles() const;    // z-order, top first

    // FindWindowA with no class: the topmost window whose whole title equals `title` (letter case
    // ignored, as FindWindowA ignores it); 0 when there is none.
    WindowHandle find(std::string_view title) const;
    // AppActivate: a window whose title equals `title`, failing that the first whose title begins with
    // it, both case-blind, in z-order; it moves to the top and becomes active. None: Error 5.
    WindowHandle activate(std::string_view title);
    void activate(WindowHandle handle);
    WindowHandle active() const { return active_; }
    std::string active_title() const;

    // SendKeys: every key of `keys` (SendKeys notation, Error 5 when malformed) typed into the window
    // active at that moment, one by one, each processed before the next. A key typed while no window
    // is active is recorded and goes nowhere.
    void send_keys(std::string_view keys);
    void send_key(const Key& key);

    // PostMessageA: queued and delivered on the loop (WM_CLOSE as close_message()). False (and
    // nothing queued, nothing recorded) when the window is not there.
    bool post_message(WindowHandle handle, unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);
    // The same to the window FindWindowA finds by `title`; false when none has it.
    bool post_message(std::string_view title, unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);

private:
    struct Entry {
        WindowHandle handle;
        TopWindow* window;
        TaskId owner;
    };
    const Entry* entry(WindowHandle handle) const;
    void make_active(WindowHandle handle);
    void deliver(WindowHandle handle, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

    Scheduler& scheduler_;
    EventRecord& record_;
    std::vector<Entry> z_order_;  // top first
    WindowHandle active_ = 0;
    WindowHandle next_handle_ = 0x100;
    std::set<std::uint64_t> pending_;  // posted messages not yet delivered
};

} // namespace platform
