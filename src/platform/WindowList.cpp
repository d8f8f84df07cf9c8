/*
 * Keeps the desktop's windows in one vector, topmost first, with the active window held separately
 * as a handle. Adding, removing and activating change that order, and make_active tells a window
 * when it gains the focus. Keys reach the active window at once, while posted messages wait as
 * scheduler tasks and look their window up again on delivery. The list stores plain pointers, so a
 * window must be removed before it is destroyed.
 */
#include "platform/WindowList.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"
#include "platform/EventRecord.h"
#include "platform/Scheduler.h"
#include "platform/TopWindow.h"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

bool starts_with_blind(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && iequals(text.substr(0, prefix.size()), prefix);
}

} // namespace

WindowList::WindowList(Scheduler& scheduler, EventRecord& record)
    : scheduler_(scheduler)
    , record_(record)
{
}

WindowList::~WindowList()
{
    // The queued tasks capture this list, so one left in the scheduler would run on a destroyed
    // object.
    for (auto id : pending_)
        scheduler_.cancel(id);
}

WindowHandle WindowList::add(TopWindow& window, Activation activation, TaskId owner)
{
    // Handles count upwards and are not reused until the 32-bit counter wraps, so a message queued
    // for a closed window does not reach a newer one.
    WindowHandle handle = next_handle_++;
    Entry entry{handle, &window, owner};
    // With no active window there is nothing to go below, so a NoActivate window goes on top yet
    // stays inactive.
    if (activation == Activation::Activate || z_order_.empty() || active_ == 0) {
        z_order_.insert(z_order_.begin(), entry);
        if (activation == Activation::Activate)
            make_active(handle);
    } else {
        // Below the active window, which keeps the focus.
        auto at = std::find_if(z_order_.begin(), z_order_.end(), [&](const Entry& e) { return e.handle == active_; });
        // With A active in the order A, B, a new C gives A, C, B.
        z_order_.insert(at == z_order_.end() ? z_order_.end() : at + 1, entry);
    }
    return handle;
}

void WindowList::remove(WindowHandle handle)
{
    auto it = std::find_if(z_order_.begin(), z_order_.end(), [&](const Entry& e) { return e.handle == handle; });
    if (it == z_order_.end())
        return;
    z_order_.erase(it);
    if (active_ == handle) {
        // Cleared first, so that active_ does not keep a removed handle when the list is now
        // empty.
        active_ = 0;
        if (!z_order_.empty())
            make_active(z_order_.front().handle);
    }
}

void WindowList::remove(const TopWindow& window)
{
    if (WindowHandle handle = handle_of(window))
        remove(handle);
}

void WindowList::remove_owned_by(TaskId owner)
{
    // Owner 0 marks windows that belong to no program; matching on it would remove all of those.
    if (owner == 0)
        return;
    // Handles are collected first because remove() erases from z_order_, which would invalidate a
    // loop running over it.
    std::vector<WindowHandle> owned;
    for (const auto& e : z_order_) {
        if (e.owner == owner)
            owned.push_back(e.handle);
    }
    for (auto handle : owned)
        remove(handle);
}

// The pointer leads into z_order_ and is good only until the list next changes. Handle 0 is never
// stored, so looking up active_ when nothing is active gives null.
const WindowList::Entry* WindowList::entry(WindowHandle handle) const
{
    for (const auto& e : z_order_) {
        if (e.handle == handle)
            return &e;
    }
    return nullptr;
}

bool WindowList::contains(WindowHandle handle) const
{
    return entry(handle) != nullptr;
}

TopWindow* WindowList::window(WindowHandle handle) const
{
    const Entry* e = entry(handle);
    return e ? e->window : nullptr;
}

WindowHandle WindowList::handle_of(const TopWindow& window) const
{
    for (const auto& e : z_order_) {
        if (e.window == &window)
            return e.handle;
    }
    return 0;
}

std::vector<WindowHandle> WindowList::handles() const
{
    std::vector<WindowHandle> result;
    for (const auto& e : z_order_)
        result.push_back(e.handle);
    return result;
}

std::vector<std::string> WindowList::titles() const
{
    std::vector<std::string> result;
    for (const auto& e : z_order_)
        result.push_back(e.window->title());
    return result;
}

WindowHandle WindowList::find(std::string_view title) const
{
    for (const auto& e : z_order_) {
        if (iequals(e.window->title(), title))
            return e.handle;
    }
    return 0;
}

WindowHandle WindowList::activate(std::string_view title)
{
    // A whole match wins even from lower down: with "Editor 2" above "Editor", the title "EDITOR"
    // picks the second window.
    WindowHandle found = find(title);
    if (found == 0) {
        for (const auto& e : z_order_) {
            if (starts_with_blind(e.window->title(), title)) {
                found = e.handle;
                break;
            }
        }
    }
    if (found == 0)
        throw Error(ErrorCode::InvalidCall, "no window titled \"" + std::string(title) + "\"");
    activate(found);
    return found;
}

void WindowList::activate(WindowHandle handle)
{
    auto it = std::find_if(z_order_.begin(), z_order_.end(), [&](const Entry& e) { return e.handle == handle; });
    if (it == z_order_.end())
        throw Error(ErrorCode::InvalidCall, "no such window");
    // Copied out because erase() invalidates the iterator.
    Entry moved = *it;
    z_order_.erase(it);
    z_order_.insert(z_order_.begin(), moved);
    // Comes after the reordering, so activated() already sees the window on top.
    make_active(handle);
}

void WindowList::make_active(WindowHandle handle)
{
    // active_ is set before the call, so activated() finds its own window active. Making the
    // active window active again sends no second notice.
    bool changed = active_ != handle;
    active_ = handle;
    if (changed) {
        if (TopWindow* w = window(handle))
            w->activated();
    }
}

std::string WindowList::active_title() const
{
    TopWindow* w = window(active_);
    return w ? w->title() : std::string();
}

void WindowList::send_keys(std::string_view keys)
{
    // The whole text is parsed before the first key goes out, so malformed notation types nothing.
    for (const Key& key : parse_keys(keys))
        send_key(key);
}

void WindowList::send_key(const Key& key)
{
    // The window may change between keys: an Enter can close one and bring up another.
    TopWindow* target = window(active_);
    EventRecord::KeyTyped typed;
    typed.key = key;
    typed.window = target ? active_ : 0;
    typed.window_title = target ? target->title() : std::string();
    // Recorded before delivery, because handling the key may close the window or cause further
    // entries, which then follow this one.
    record_.add_key(std::move(typed));
    if (target)
        target->key(key);
}

bool WindowList::post_message(WindowHandle handle, unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    TopWindow* target = window(handle);
    if (!target)
        return false;
    EventRecord::Message posted;
    posted.window = handle;
    posted.window_title = target->title();
    posted.message = message;
    posted.wparam = wparam;
    posted.lparam = lparam;
    // The record tells of the posting, not the delivery: the entry stays even if the window closes
    // before its turn.
    record_.add_message(std::move(posted));
    // The task must know its own id to leave pending_, but schedule() returns that id only after
    // the lambda is built; the shared cell is filled in afterwards. This relies on the task not
    // running inside schedule().
    auto id = std::make_shared<Scheduler::TaskId>(0);
    *id = scheduler_.schedule(0, [this, id, handle, message, wparam, lparam] {
        pending_.erase(*id);
        deliver(handle, message, wparam, lparam);
    });
    pending_.insert(*id);
    return true;
}

bool WindowList::post_message(std::string_view title, unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    WindowHandle handle = find(title);
    // The title is resolved now; if it changes before delivery, the message still goes to the same
    // window.
    return handle != 0 && post_message(handle, message, wparam, lparam);
}

void WindowList::deliver(WindowHandle handle, unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    // A window that closed before its turn never sees the message.
    TopWindow* target = window(handle);
    if (!target)
        return;
    // A close message drops wparam and lparam.
    if (message == wm_close)
        target->close_message();
    else
        target->message(message, wparam, lparam);
}

} // namespace platform
