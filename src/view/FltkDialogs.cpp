#include "view/FltkDialogs.h"

#include "toolkit/Application.h"
#include "view/EventLog.h"
#include "view/InputDialog.h"
#include "view/MessageDialog.h"
#include "view/View.h"

namespace view {

namespace {

// The box is shown and holds the program's windows for as long as it is open, also when the end of
// the program unwinds through it.
class Holding {
public:
    Holding(View& view, Fl_Window& box) : view_(view), box_(box)
    {
        box_.show();
        view_.box_opened(&box_);
    }
    ~Holding()
    {
        view_.box_closed(&box_);
        box_.hide();
    }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    View& view_;
    Fl_Window& box_;
};

// Shows the box and runs the model's loop until it is answered (or the program ends).
template <class Box>
void wait_for(toolkit::Application& app, View& view, Box& box, const std::string& what)
{
    Holding holding(view, box);
    app.loop().run_until([&box] { return box.answered() || !box.shown(); }, what);
}

} // namespace

FltkDialogs::FltkDialogs(toolkit::Application& app, View& view) : app_(app), view_(view) {}

toolkit::MsgAnswer FltkDialogs::message_box(const toolkit::MessageBoxRequest& request)
{
    if (log_)
        log_->box(request);
    MessageDialog box(request);
    wait_for(app_, view_, box, "the message box \"" + request.title + "\" to be answered");
    toolkit::MsgAnswer answer = box.answered() ? box.answer() : toolkit::close_answer(request.buttons);
    if (log_)
        log_->answer(toolkit::to_string(answer));
    return answer;
}

std::string FltkDialogs::input_box(const toolkit::InputBoxRequest& request)
{
    if (log_)
        log_->input_box(request);
    InputDialog box(request);
    wait_for(app_, view_, box, "the input box \"" + request.title + "\" to be answered");
    if (log_)
        log_->answer("\"" + box.answer() + "\"");
    return box.answer();
}

} // namespace view
