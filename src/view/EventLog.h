#pragma once

#include "toolkit/Dialogs.h"
#include "toolkit/ViewHooks.h"

#include <cstdio>
#include <string>

namespace toolkit {
class Application;
class Control;
} // namespace toolkit

namespace view {

// A line per user action the view hands to the model and per change the model reports, written to a
// file as it happens, so a test that drives real windows can see what reached the model:
//   user click Main.Label10 taken
//   changed Main.Label10 ForeColor
//   changed Main.Label10 Caption "Reset card"     (captions, texts and check box values are shown)
//   shown Main "Vornal Control Panel" 393x237
//   box "Title" Yes/No question: text
// The view writes it when VORNAL_VIEW_LOG names a file.
class EventLog final : public toolkit::ViewHooks {
public:
    EventLog(toolkit::Application& app, const std::string& path);
    ~EventLog() override;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    bool is_open() const { return file_ != nullptr; }
    static std::string name_of(const toolkit::Control& control);

    void user_action(const std::string& action, const std::string& target, bool taken);
    void box(const toolkit::MessageBoxRequest& request);
    void input_box(const toolkit::InputBoxRequest& request);
    void answer(const std::string& answer);
    void line(const std::string& text);

    void form_shown(toolkit::Form& form) override;
    void form_hidden(toolkit::Form& form) override;
    void form_unloaded(toolkit::Form& form) override;
    void form_changed(toolkit::Form& form, toolkit::Property property) override;
    void control_changed(toolkit::Control& control, toolkit::Property property) override;
    void modal_begin(toolkit::Form& form) override;
    void modal_end(toolkit::Form& form) override;
    void program_ended() override;

private:
    toolkit::Application& app_;
    std::FILE* file_ = nullptr;
};

} // namespace view
