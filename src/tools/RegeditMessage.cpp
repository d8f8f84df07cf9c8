/*
 * Builds a small fixed dialog around a text handed in by the caller. Its single button hides the
 * window first and then reports through on_dismissed.
 */
#include "tools/RegeditMessage.h"

namespace tools {

RegeditMessage::RegeditMessage(toolkit::Application& app, std::string text)
    : toolkit::Form(app, "RegeditMessage"), message(*this, "message"), ok_button(*this, "ok_button")
{
    set_caption(title);
    set_border_style(toolkit::FormBorder::FixedDialog);
    set_min_button(false);
    set_max_button(false);
    set_start_position(toolkit::StartPosition::CenterScreen);
    move(0, 0, 6000, 1800);

    message.set_caption(std::move(text));
    message.set_word_wrap(true);
    message.move(240, 240, 5400, 735);
    ok_button.set_caption("OK");
    ok_button.set_default(true);
    ok_button.set_cancel(true);
    ok_button.move(2400, 1080, 1215, 375);
    ok_button.on_click = [this] {
        hide();
        // Calling an empty std::function throws std::bad_function_call, so a message nobody
        // listens to is just hidden.
        if (on_dismissed)
            on_dismissed();
    };
    end_design();
}

} // namespace tools
