#include "tools/WinmixerWindow.h"

namespace tools {

namespace {

constexpr const char* source_names[WinmixerWindow::sources] = {"Master", "Synth", "Wave", "CD", "Line in", "Mic"};
constexpr int source_levels[WinmixerWindow::sources] = {80, 75, 75, 60, 50, 0};

} // namespace

WinmixerWindow::WinmixerWindow(toolkit::Application& app) : Form(app, "UltraSoundMixer")
{
    set_caption(title);
    set_border_style(toolkit::FormBorder::FixedSingle);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    move(0, 0, 4800, 3540);

    for (int i = 0; i < sources; ++i) {
        const int top = 120 + i * 420;
        names(i).set_caption(source_names[i]);
        names(i).move(120, top + 30, 1095, 255);
        levels(i).set_min(0);
        levels(i).set_max(100);
        levels(i).set_small_change(1);
        levels(i).set_large_change(10);
        levels(i).set_value(source_levels[i]);
        levels(i).move(1335, top, 3255, 300);
    }
    close_button.set_caption("Close");
    close_button.set_cancel(true);
    close_button.move(3255, 2640, 1335, 375);
    close_button.on_click = [this] { unload(); };
    end_design();
}

} // namespace tools
