#pragma once

#include "toolkit/Dialogs.h"

namespace toolkit {
class Application;
}

namespace view {

class EventLog;
class View;

// Message and input boxes in real windows. A box waits in the model's own nested loop, so the
// program's timers go on while it is open, and the view holds the program's windows meanwhile.
class FltkDialogs final : public toolkit::Dialogs {
public:
    FltkDialogs(toolkit::Application& app, View& view);

    void set_log(EventLog* log) { log_ = log; }

    toolkit::MsgAnswer message_box(const toolkit::MessageBoxRequest& request) override;
    std::string input_box(const toolkit::InputBoxRequest& request) override;

private:
    toolkit::Application& app_;
    View& view_;
    EventLog* log_ = nullptr;
};

} // namespace view
