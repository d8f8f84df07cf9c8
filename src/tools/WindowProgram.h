#pragma once

#include "platform/Program.h"
#include "tools/ShowAsStarted.h"
#include "toolkit/Form.h"

#include <memory>
#include <utility>

namespace toolkit {
class Application;
}

namespace tools {

// A tool whose life is one window: it ends when the window is unloaded (closed by the user or by a
// posted WM_CLOSE), and ending it from outside unloads the window. `Window` is a toolkit form; it
// must be complete where the tool is made and destroyed.
template <class Window>
class WindowProgram : public platform::Program {
public:
    explicit WindowProgram(toolkit::Application& app) : app_(app) {}

    void terminate() override
    {
        if (window_ && window_->is_loaded()) {
            window_->on_unload = nullptr;
            window_->unload();
        }
        exit(1);
    }

    // The window, or nullptr before it opened. It stays until the program is destroyed.
    Window* window() const { return window_.get(); }

protected:
    toolkit::Application& app() const { return app_; }

    // Takes the window and shows it as the start asked.
    void open(std::unique_ptr<Window> window, Maximize maximize)
    {
        window_ = std::move(window);
        window_->set_task(context().task);
        window_->on_unload = [this](toolkit::Cancel&) { exit(0); };
        show_as_started(*window_, context().style, maximize);
    }

private:
    toolkit::Application& app_;
    std::unique_ptr<Window> window_;
};

} // namespace tools
