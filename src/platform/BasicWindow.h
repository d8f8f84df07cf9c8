#pragma once

#include "platform/TopWindow.h"
#include "platform/WindowList.h"

#include <functional>
#include <string>

namespace platform {

struct ProgramContext;

// A plain top-level window for machine programs that need no form: a title, keys and a close
// message handed to callbacks. It is on the desktop from construction until close() or destruction.
class BasicWindow : public TopWindow {
public:
    BasicWindow(WindowList& windows, std::string title, Activation activation, TaskId owner = 0);
    // Shown as the program's start asked: activated unless started hidden or without the focus.
    BasicWindow(const ProgramContext& context, std::string title);
    ~BasicWindow() override;
    BasicWindow(const BasicWindow&) = delete;
    BasicWindow& operator=(const BasicWindow&) = delete;

    std::string title() const override { return title_; }
    void set_title(std::string title) { title_ = std::move(title); }
    WindowHandle handle() const { return handle_; }
    bool open() const;
    // Takes the window off the desktop; later calls do nothing.
    void close();

    void key(const Key& key) override;
    void close_message() override;
    void activated() override;

    std::function<void(const Key&)> on_key;
    std::function<void()> on_close;      // WM_CLOSE; without a handler the window closes itself
    std::function<void()> on_activated;

private:
    WindowList& windows_;
    std::string title_;
    WindowHandle handle_ = 0;
};

} // namespace platform
