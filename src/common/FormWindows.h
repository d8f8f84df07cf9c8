#pragma once

#include "toolkit/ViewHooks.h"

#include <map>
#include <memory>

namespace platform {
class WindowList;
}
namespace toolkit {
class Application;
}

namespace common {

// Puts the program's shown forms on the machine's desktop, so that finding a window by its title,
// activating it and typing keys into it reach a form the same way they reach a machine program's
// window.
class FormWindows final : public toolkit::ViewHooks {
public:
    FormWindows(toolkit::Application& app, platform::WindowList& windows);
    ~FormWindows() override;
    FormWindows(const FormWindows&) = delete;
    FormWindows& operator=(const FormWindows&) = delete;

    void form_shown(toolkit::Form& form) override;
    void form_hidden(toolkit::Form& form) override;
    void form_unloaded(toolkit::Form& form) override;
    void form_destroyed(toolkit::Form& form) override;
    void focus_changed(toolkit::Form& form, toolkit::Control* control) override;
    void program_ended() override;

private:
    class Window;
    void take_off(toolkit::Form& form);

    toolkit::Application& app_;
    platform::WindowList& windows_;
    std::map<toolkit::Form*, std::unique_ptr<Window>> shown_;
};

} // namespace common
