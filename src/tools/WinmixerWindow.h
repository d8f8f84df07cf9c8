#pragma once

#include "toolkit/CommandButton.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"
#include "toolkit/HScrollBar.h"
#include "toolkit/Label.h"

namespace tools {

// The card's mixer: one slider per source of the card's output (master, synthesiser, wave, CD, line
// in, microphone), 0 to 100. The levels live as long as the window; the card model has no mixer of
// its own to hand them to.
class WinmixerWindow : public toolkit::Form {
public:
    static constexpr const char* title = "UltraSound Mixer";
    static constexpr int sources = 6;

    explicit WinmixerWindow(toolkit::Application& app);

    toolkit::ControlArray<toolkit::Label> names{*this, "Source", sources};
    toolkit::ControlArray<toolkit::HScrollBar> levels{*this, "Level", sources};
    toolkit::CommandButton close_button{*this, "Close"};
};

} // namespace tools
