#pragma once

#include "toolkit/Control.h"

namespace toolkit {

enum class ButtonStyle { Standard, Graphical };

// A check box; with the graphical style a picture box showing `picture` (clear), `down_picture`
// (ticked) or `disabled_picture` (disabled). Value 0 clear, 1 ticked, 2 greyed. Setting the value from
// code raises on_click when it changes, exactly like the user's click; other values are error 380.
class CheckBox : public Control {
public:
    static constexpr int Unchecked = 0;
    static constexpr int Checked = 1;
    static constexpr int Grayed = 2;

    CheckBox(Form& form, std::string name);

    int value() const;
    void set_value(int value, AllowCallback allow = AllowCallback::Yes);
    const std::string& caption() const;
    void set_caption(std::string caption);
    ButtonStyle style() const;
    void set_style(ButtonStyle style);
    const Picture& picture() const;
    void set_picture(Picture picture);
    const Picture& down_picture() const;
    void set_down_picture(Picture picture);
    const Picture& disabled_picture() const;
    void set_disabled_picture(Picture picture);
    // The picture the box shows now, from its value and enabled state.
    const Picture& face() const;

    bool can_focus() const override { return true; }
    void key_press_action(int key_ascii) override;

protected:
    // The user's click toggles as Windows does (clear -> ticked, ticked -> clear, greyed -> ticked),
    // then raises on_click.
    void click_action() override;

private:
    int value_ = Unchecked;
    std::string caption_;
    ButtonStyle style_ = ButtonStyle::Standard;
    Picture picture_;
    Picture down_picture_;
    Picture disabled_picture_;
};

} // namespace toolkit
