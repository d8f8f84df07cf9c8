/*
 * Runs a NotepadWindow as a program: start() builds the window from the path argument, and the
 * window's on_closed callback ends the program with exit code 0. A document that cannot be opened,
 * or a forced end, gives exit code 1.
 */
#include "tools/Notepad.h"

#include "tools/NotepadWindow.h"
#include "tools/PathArgument.h"
#include "tools/ProgramFile.h"
#include "tools/ShowAsStarted.h"

#include "platform/Error.h"
#include "platform/Machine.h"
#include "platform/MachineLayout.h"
#include "platform/ProgramRegistry.h"
#include "toolkit/Application.h"

namespace tools {

Notepad::Notepad(toolkit::Application& app) : app_(app) {}

Notepad::~Notepad() = default;

void Notepad::start()
{
    std::string path = path_argument(context().argument_tail);
    // An empty path is passed on as it is; the window takes it as an untitled document.
    if (!path.empty())
        path = context().full_path(path);
    try {
        window_ = std::make_unique<NotepadWindow>(app_, machine().files(), path);
    } catch (const platform::Error& error) {
        // A file that does not exist is not reported here: the window opens empty for it.
        app_.msg_box("Cannot open the file " + path + " (" + platform::Error::text_of(error.code()) + ").",
                     toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, NotepadWindow::app_title);
        exit(1);
        return;
    }
    window_->set_task(context().task);
    window_->on_closed = [this] { exit(0); };
    show_as_started(*window_, context().style, Maximize::Allowed);
}

void Notepad::terminate()
{
    if (window_ && window_->is_loaded()) {
        // Detached first, or closing the window would call exit(0) ahead of the exit(1) below.
        window_->on_closed = nullptr;
        window_->close(NotepadWindow::Changes::Discard);
    }
    exit(1);
}

void Notepad::register_in(platform::ProgramRegistry& registry, toolkit::Application& app)
{
    registry.add(program_name, [&app] { return std::make_unique<Notepad>(app); });
}

void Notepad::add_to_demo(platform::MachineLayout& layout)
{
    add_program_file(layout, layout.description().system().windows_directory, "NOTEPAD.EXE", program_name);
}

} // namespace tools
