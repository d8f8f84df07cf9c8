/*
 * Ties a title and a set of optional callbacks to an entry in the window list, held by its handle
 * from construction to close.
 */
#include "platform/BasicWindow.h"

#include "platform/Machine.h"
#include "platform/Program.h"

namespace platform {

BasicWindow::BasicWindow(WindowList& windows, std::string title, Activation activation, TaskId owner)
    : windows_(windows)
    , title_(std::move(title))
{
    // Registered last, so the title is already set if the list asks for it.
    handle_ = windows_.add(*this, activation, owner);
}

BasicWindow::BasicWindow(const ProgramContext& context, std::string title)
    : BasicWindow(context.machine.windows(), std::move(title),
                  takes_focus(context.style) ? Activation::Activate : Activation::NoActivate, context.task)
{
}

BasicWindow::~BasicWindow()
{
    close();
}

bool BasicWindow::open() const
{
    // A non-zero handle is not enough: the list must still hold it.
    return handle_ != 0 && windows_.contains(handle_);
}

void BasicWindow::close()
{
    if (handle_ != 0)
        windows_.remove(handle_);
    handle_ = 0;
}

void BasicWindow::key(const Key& key)
{
    if (on_key)
        on_key(key);
}

void BasicWindow::close_message()
{
    // A handler replaces the default, so it must call close() itself.
    if (on_close)
        on_close();
    else
        close();
}

void BasicWindow::activated()
{
    if (on_activated)
        on_activated();
}

} // namespace platform
