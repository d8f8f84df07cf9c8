/*
 * Gives the toolkit tests a ready window whose events can be read back as text. The constructor
 * sets the design values, then installs handlers that append one line per event to a shared log,
 * and ends the design phase last. A test clears the log, acts on a control and compares the lines,
 * so their exact wording is part of what the tests rely on.
 */
#pragma once

#include "toolkit/Application.h"
#include "toolkit/CheckBox.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/HScrollBar.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/TextBox.h"
#include "toolkit/Timer.h"

#include <string>
#include <vector>

namespace toolkit_test {

// A small window as a program writes one: controls as members, design values in the constructor,
// handlers that write what happened into `log`.
class TestForm : public toolkit::Form {
public:
    explicit TestForm(toolkit::Application& app, std::string name = "TestForm") : Form(app, std::move(name))
    {
        set_caption("Test form");
        move(0, 0, 4800, 3600);
        Label1.set_caption("design");
        // No handler is installed yet, so setting these design values leaves nothing in the log.
        Text1.set_text("Text1");
        Command1.set_caption("OK");
        // The timer starts switched off, so a test that advances the clock gets no ticks unless it
        // enables it.
        Timer1.set_enabled(false);
        Timer1.set_interval(1000);
        HScroll1.set_max(100);
        on_load = [this] {
            log.push_back("load");
            // The load handler runs before the access that caused it takes effect.
            Label1.set_caption("loaded");
        };
        on_resize = [this] { log.push_back(std::string("resize ") + state_name()); };
        // The Cancel argument is left alone, so this form never holds up its own unloading.
        on_unload = [this](toolkit::Cancel&) { log.push_back("unload"); };
        Command1.on_click = [this] { log.push_back("Command1 click"); };
        Check1.on_click = [this] { log.push_back("Check1 click " + std::to_string(Check1.value())); };
        List1.on_click = [this] { log.push_back("List1 click " + std::to_string(List1.list_index())); };
        HScroll1.on_change = [this] { log.push_back("HScroll1 change " + std::to_string(HScroll1.value())); };
        Text1.on_change = [this] { log.push_back("Text1 change " + Text1.text()); };
        Timer1.on_timer = [this] { log.push_back("Timer1 " + std::to_string(this->app().loop().now_ms())); };
        end_design();
    }

    const char* state_name() const
    {
        switch (window_state()) {
        case toolkit::WindowState::Normal: return "normal";
        case toolkit::WindowState::Minimized: return "minimised";
        case toolkit::WindowState::Maximized: return "maximised";
        }
        // Reached only for a value outside the three named states; it gives the function a result
        // on that path too.
        return "?";
    }

    toolkit::Label Label1{*this, "Label1"};
    toolkit::TextBox Text1{*this, "Text1"};
    toolkit::CommandButton Command1{*this, "Command1"};
    toolkit::CheckBox Check1{*this, "Check1"};
    toolkit::ListBox List1{*this, "List1"};
    toolkit::HScrollBar HScroll1{*this, "HScroll1"};
    toolkit::Timer Timer1{*this, "Timer1"};
    // Initialised before the constructor body runs, so the handlers installed there can append to
    // it from their first call.
    std::vector<std::string> log;
};

} // namespace toolkit_test
