/*
 * Connects an application model to an X11 display and runs it there until its loop ends. The
 * display must be open before colours and screen size are set up, and the view, dialogs and event
 * source are attached before the start callback runs. These helpers live on the stack, so they are
 * taken out of the application before the function returns.
 */
#include "view/Run.h"

#include "toolkit/Application.h"
#include "toolkit/Colors.h"
#include "view/ColorMap.h"
#include "view/EventLog.h"
#include "view/FltkDialogs.h"
#include "view/FltkEventSource.h"
#include "view/View.h"

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace view {

namespace {

// Set only after a successful open, so a failed attempt can be tried again and a later call does
// not open a second connection.
bool display_open = false;

// The standard scheme of the old system: grey faces, white fields, navy selection, pale yellow tips.
void old_look()
{
    using toolkit::ColorResolver;
    using toolkit::SystemColor;
    auto face = ColorResolver::system_rgb(SystemColor::ButtonFace);
    auto field = ColorResolver::system_rgb(SystemColor::WindowBackground);
    auto text = ColorResolver::system_rgb(SystemColor::WindowText);
    Fl::scheme("none");
    Fl::background(face.r, face.g, face.b);
    Fl::background2(field.r, field.g, field.b);
    Fl::foreground(text.r, text.g, text.b);
    Fl::set_color(FL_SELECTION_COLOR, fl_color_of(toolkit::Color::system(SystemColor::Highlight)));
    Fl_Tooltip::color(fl_color_of(toolkit::colors::tooltip_background));
    Fl_Tooltip::textcolor(fl_color_of(toolkit::colors::tooltip_text));
    Fl_Tooltip::font(FL_HELVETICA);
    Fl_Tooltip::size(11);
    Fl_Tooltip::delay(0.5f);
}

} // namespace

bool open_display(std::ostream& error)
{
    if (display_open)
        return true;
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        error << "no display: set DISPLAY to an X11 display (a desktop session, or for example "
                 "`Xvfb :99 &` and DISPLAY=:99) to see the program's windows\n";
        return false;
    }
    // A null name makes Xlib use DISPLAY, which was checked above so that an unset variable gets
    // its own message.
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        error << "no display: cannot open the X11 display \"" << name
              << "\"; set DISPLAY to a running X11 display to see the program's windows\n";
        return false;
    }
    fl_open_display(display);
    display_open = true;
    return true;
}

int run_with_display(toolkit::Application& app, const std::function<void()>& start)
{
    if (!open_display(std::cerr))
        return exit_no_display;
    old_look();
    int tpp = app.twips_per_pixel();
    // The model takes its screen size in twips: 1024 pixels at 15 twips each are 15360.
    app.set_screen_size(Fl::w() * tpp, Fl::h() * tpp);

    View view(app);
    FltkDialogs dialogs(app, view);
    FltkEventSource source;
    std::unique_ptr<EventLog> log;
    // The log is optional: if its file cannot be opened, the run goes on without it, and the reset
    // keeps the code at the end from removing hooks that were not added.
    if (const char* path = std::getenv("VORNAL_VIEW_LOG"); path && *path) {
        log = std::make_unique<EventLog>(app, path);
        if (log->is_open()) {
            app.add_view_hooks(log.get());
            view.set_log(log.get());
            dialogs.set_log(log.get());
        } else {
            std::cerr << "cannot write the view log " << path << "\n";
            log.reset();
        }
    }
    app.loop().set_event_source(&source);
    app.set_dialogs(&dialogs);
    view.attach();
    if (start)
        start();
    app.run();

    // Undone before the locals are destroyed, as the application would otherwise keep dangling
    // pointers to them.
    view.detach();
    app.set_dialogs(nullptr);
    app.loop().set_event_source(nullptr);
    if (log)
        app.remove_view_hooks(log.get());
    // Windows deleted on the way out go now.
    Fl::wait(0);
    return 0;
}

} // namespace view
