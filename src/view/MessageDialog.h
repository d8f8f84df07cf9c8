#pragma once

#include "toolkit/Dialogs.h"

#include <FL/Fl_Double_Window.H>

#include <vector>

class Fl_Button;

namespace view {

// A message box as a window: the icon, the text (wrapped), the buttons of its kind in a row with the
// first as the default, the title in its title bar. Enter presses the focused (or default) button, a
// button's underlined letter presses it, Esc and the close box count as closing where the box can be
// closed, and are ignored where it cannot (Yes/No, Abort/Retry/Ignore).
class MessageDialog final : public Fl_Double_Window {
public:
    explicit MessageDialog(const toolkit::MessageBoxRequest& request);
    ~MessageDialog() override;

    bool answered() const { return answered_; }
    toolkit::MsgAnswer answer() const { return answer_; }
    // Presses the button of that answer, as the user would.
    void press(toolkit::MsgAnswer answer);

    int handle(int event) override;
    void draw() override;

private:
    static void clicked(Fl_Widget* widget, void* data);
    static void closing(Fl_Widget* widget, void* data);

    toolkit::MessageBoxRequest request_;
    std::vector<Fl_Button*> buttons_;
    std::vector<toolkit::MsgAnswer> answers_;
    int text_x_ = 0, text_y_ = 0, text_w_ = 0, text_h_ = 0;
    bool answered_ = false;
    toolkit::MsgAnswer answer_ = toolkit::MsgAnswer::Ok;
};

} // namespace view
