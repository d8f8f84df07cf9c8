#pragma once

#include "toolkit/CheckBox.h"

namespace toolkit {

// A radio button. The option buttons of one container (a frame, a picture box or the bare form) form a
// group: turning one on turns the others off. Turning one on (by the user or by code) raises its
// on_click; turning it off raises nothing.
class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name);

    bool value() const;
    void set_value(bool on, AllowCallback allow = AllowCallback::Yes);
    const std::string& caption() const;
    void set_caption(std::string caption);
    ButtonStyle style() const;
    void set_style(ButtonStyle style);
    const Picture& picture() const;
    void set_picture(Picture picture);

    bool can_focus() const override { return true; }

protected:
    void click_action() override;

private:
    bool value_ = false;
    std::string caption_;
    ButtonStyle style_ = ButtonStyle::Standard;
    Picture picture_;
};

} // namespace toolkit
