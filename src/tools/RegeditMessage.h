#pragma once

#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

#include <functional>
#include <string>

namespace tools {

// Regedit's message after an import: the confirmation, or why nothing was imported. OK, Enter and Esc
// dismiss it.
class RegeditMessage : public toolkit::Form {
public:
    static constexpr const char* title = "Registry Editor";

    RegeditMessage(toolkit::Application& app, std::string text);

    // The user dismissed the message; the window is hidden by then.
    std::function<void()> on_dismissed;

    toolkit::Label message;
    toolkit::CommandButton ok_button;
};

} // namespace tools
