/*
 * Writes user actions, boxes and model changes as lines of text to one file. Every entry goes
 * through line(), which does nothing when no file is open, so callers need not ask first. Entries
 * that read the model's properties do so inside a PeekScope.
 */
#include "view/EventLog.h"

#include "toolkit/Application.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/TextBox.h"
#include "view/Scale.h"
#include "view/WindowFrame.h"

namespace view {

EventLog::EventLog(toolkit::Application& app, const std::string& path) : app_(app)
{
    // An existing file is emptied. An empty path or a failed open leaves file_ null, and the log
    // then stays silent.
    if (!path.empty())
        file_ = std::fopen(path.c_str(), "w");
}

EventLog::~EventLog()
{
    if (file_)
        std::fclose(file_);
}

std::string EventLog::name_of(const toolkit::Control& control)
{
    // A control Label1 on form Main gives Main.Label1, and with index 3 Main.Label1(3). A negative
    // index adds nothing.
    std::string name = control.form().name() + "." + control.name();
    if (control.index() >= 0)
        name += "(" + std::to_string(control.index()) + ")";
    return name;
}

void EventLog::line(const std::string& text)
{
    if (!file_)
        return;
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    // Flushed line by line, so another process can read along and a crash loses none of the lines
    // already written.
    std::fflush(file_);
}

void EventLog::user_action(const std::string& action, const std::string& target, bool taken)
{
    line("user " + action + " " + target + (taken ? " taken" : " refused"));
}

void EventLog::box(const toolkit::MessageBoxRequest& r)
{
    line("box \"" + r.title + "\" " + toolkit::to_string(r.buttons) + " " + toolkit::to_string(r.icon) + ": " + r.text);
}

void EventLog::input_box(const toolkit::InputBoxRequest& r) { line("input box \"" + r.title + "\": " + r.prompt); }

void EventLog::answer(const std::string& answer) { line("answer " + answer); }

void EventLog::form_shown(toolkit::Form& form)
{
    toolkit::PeekScope peek(app_);
    Scale s(app_.twips_per_pixel());
    // The form's size includes its frame; the logged size is what remains for the client area once
    // the frame's share is taken off.
    WindowFrame f = WindowFrame::of(WindowFrame::style_of(form));
    line("shown " + form.name() + " \"" + form.caption() + "\" " + std::to_string(f.client_width(s.px(form.width()))) +
         "x" + std::to_string(f.client_height(s.px(form.height()))));
}

void EventLog::form_hidden(toolkit::Form& form) { line("hidden " + form.name()); }
void EventLog::form_unloaded(toolkit::Form& form) { line("unloaded " + form.name()); }

void EventLog::form_changed(toolkit::Form& form, toolkit::Property property)
{
    line("changed " + form.name() + " " + toolkit::to_string(property));
}

void EventLog::control_changed(toolkit::Control& control, toolkit::Property property)
{
    // Stays empty for the properties not shown, so the line then ends with the property's name.
    // Otherwise it brings its own leading space.
    std::string value;
    {
        toolkit::PeekScope peek(app_);
        // The kind is tested along with the property, because the property alone does not prove
        // the class that the cast relies on.
        if (property == toolkit::Property::Caption && control.kind() == toolkit::ControlKind::Label)
            value = " \"" + static_cast<const toolkit::Label&>(control).caption() + "\"";
        else if (property == toolkit::Property::Text && control.kind() == toolkit::ControlKind::TextBox)
            value = " \"" + static_cast<const toolkit::TextBox&>(control).text() + "\"";
        else if (property == toolkit::Property::Value && control.kind() == toolkit::ControlKind::CheckBox)
            value = " " + std::to_string(static_cast<const toolkit::CheckBox&>(control).value());
    }
    line("changed " + name_of(control) + " " + toolkit::to_string(property) + value);
}

void EventLog::modal_begin(toolkit::Form& form) { line("modal " + form.name()); }
void EventLog::modal_end(toolkit::Form& form) { line("modal end " + form.name()); }
void EventLog::program_ended() { line("ended"); }

} // namespace view
