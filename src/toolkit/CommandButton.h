#pragma once

#include "toolkit/Control.h"

namespace toolkit {

// A push button. Enter on the form clicks its default button, Esc its cancel button; Space clicks the
// focused button.
class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name);

    const std::string& caption() const;
    void set_caption(std::string caption);
    bool is_default() const;
    void set_default(bool on);
    bool is_cancel() const;
    void set_cancel(bool on);
    // Clicks the button from code (Enter on a default button, Esc on a cancel button come here too).
    void click();

    bool can_focus() const override { return true; }
    void key_down_action(int key_code, Shift shift) override;

protected:
    CommandButton(Form& form, std::string name, ControlKind kind);
    // A double click on a button is two clicks.
    void dbl_click_action() override;

private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace toolkit
