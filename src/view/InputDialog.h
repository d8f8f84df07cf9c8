#pragma once

#include "toolkit/Dialogs.h"

#include <FL/Fl_Double_Window.H>

#include <string>

class Fl_Button;
class Fl_Input;

namespace view {

// An input box as a window: the prompt at the top left, OK and Cancel at the right, the answer field
// across the bottom holding the default text, selected. Enter is OK; Esc and the close box are Cancel.
class InputDialog final : public Fl_Double_Window {
public:
    explicit InputDialog(const toolkit::InputBoxRequest& request);

    bool answered() const { return answered_; }
    // The text entered; "" after Cancel.
    const std::string& answer() const { return answer_; }
    void set_text(const std::string& text);
    void press_ok();
    void press_cancel();

    int handle(int event) override;
    void draw() override;

private:
    static void ok_clicked(Fl_Widget* widget, void* data);
    static void cancel_clicked(Fl_Widget* widget, void* data);

    toolkit::InputBoxRequest request_;
    Fl_Input* field_ = nullptr;
    int prompt_w_ = 0, prompt_h_ = 0;
    bool answered_ = false;
    std::string answer_;
};

} // namespace view
