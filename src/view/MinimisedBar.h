#pragma once

#include <FL/Fl_Double_Window.H>

#include <functional>
#include <string>

namespace view {

// A minimised window where no window manager keeps minimised windows: its title bar alone, a small
// window at the bottom of the screen, as the old system showed a minimised window without a task
// bar. A click on it restores the window.
class MinimisedBar final : public Fl_Double_Window {
public:
    static constexpr int bar_width = 160;
    static constexpr int bar_height = 24;

    MinimisedBar();

    void set_caption(const std::string& caption);
    // Shows the bar in the given place along the bottom of the screen (0 is the leftmost).
    void show_at(int slot);

    std::function<void()> on_restore;

    int handle(int event) override;
    void draw() override;

private:
    std::string caption_;
};

} // namespace view
