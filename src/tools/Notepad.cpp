#include "tools/Notepad.h"

#include "tools/NotepadWindow.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"
#include "platform/Machine.h"
#include "platform/MachineLayout.h"
#include "platform/ProgramRegistry.h"
#include "toolkit/Application.h"

namespace tools {

namespace {

// Notepad takes its whole argument tail as one path; quotes around it are dropped.
std::string path_argument(std::string_view tail)
{
    std::string_view path = platform::trim(tail);
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    return std::string(path);
}

} // namespace

Notepad::Notepad(toolkit::Application& app) : app_(app) {}

Notepad::~Notepad() = default;

void Notepad::start()
{
    std::string path = path_argument(context().argument_tail);
    if (!path.empty())
        path = context().full_path(path);
    try {
        window_ = std::make_unique<NotepadWindow>(app_, machine().files(), path);
    } catch (const platform::Error& error) {
        app_.msg_box("Cannot open the file " + path + " (" + platform::Error::text_of(error.code()) + ").",
                     toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation, NotepadWindow::app_title);
        exit(1);
        return;
    }
    window_->on_closed = [this] { exit(0); };

    switch (context().style) {
    case platform::WindowStyle::Hidden:
        return;
    case platform::WindowStyle::MaximizedFocus:
        window_->set_window_state(toolkit::WindowState::Maximized);
        break;
    case platform::WindowStyle::MinimizedFocus:
    case platform::WindowStyle::MinimizedNoFocus:
        window_->set_window_state(toolkit::WindowState::Minimized);
        break;
    case platform::WindowStyle::NormalFocus:
    case platform::WindowStyle::NormalNoFocus:
        break;
    }
    window_->show();
}

void Notepad::terminate()
{
    if (window_ && window_->is_loaded()) {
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
    layout.add_file(layout.description().system().windows_directory + "\\NOTEPAD.EXE",
                    platform::ProgramRegistry::stub_bytes(program_name));
}

} // namespace tools
