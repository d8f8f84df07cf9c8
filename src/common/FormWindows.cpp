#include "common/FormWindows.h"

#include "platform/TopWindow.h"
#include "platform/WindowList.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Keys.h"

#include <algorithm>

namespace common {

namespace {

// Each modifier is tested by itself and the results are combined, so Control with Alt gives Ctrl |
// Alt, and no modifiers give None.
toolkit::Shift shift_of(unsigned modifiers)
{
    auto shift = toolkit::Shift::None;
    if (modifiers & platform::Shift)
        shift = shift | toolkit::Shift::Shift;
    if (modifiers & platform::Control)
        shift = shift | toolkit::Shift::Ctrl;
    if (modifiers & platform::Alt)
        shift = shift | toolkit::Shift::Alt;
    return shift;
}

// Key codes of the keys that arrive as key-down events rather than characters.
int key_code_of(platform::KeyCode code)
{
    using platform::KeyCode;
    switch (code) {
    case KeyCode::Enter: return toolkit::keys::Return;
    case KeyCode::Escape: return toolkit::keys::Escape;
    case KeyCode::Tab: return toolkit::keys::Tab;
    case KeyCode::Backspace: return toolkit::keys::Back;
    case KeyCode::Delete: return toolkit::keys::Delete;
    case KeyCode::Home: return toolkit::keys::Home;
    case KeyCode::End: return toolkit::keys::End;
    case KeyCode::PageUp: return toolkit::keys::PageUp;
    case KeyCode::PageDown: return toolkit::keys::PageDown;
    case KeyCode::Left: return toolkit::keys::Left;
    case KeyCode::Right: return toolkit::keys::Right;
    case KeyCode::Up: return toolkit::keys::Up;
    case KeyCode::Down: return toolkit::keys::Down;
    default: break;
    }
    // The offset from F1 carries over, so F3 becomes keys::F1 + 2. This relies on both sets of
    // codes numbering the function keys consecutively.
    if (code >= KeyCode::F1 && code <= KeyCode::F16)
        return toolkit::keys::F1 + (static_cast<int>(code) - static_cast<int>(KeyCode::F1));
    // Zero means the key has no counterpart; the caller then drops it.
    return 0;
}

} // namespace

// A form's place on the desktop, taken off when the form is hidden, unloaded or destroyed. While the
// desktop goes on being used during teardown, a window whose form is gone has no title and takes
// nothing.
class FormWindows::Window final : public platform::TopWindow {
public:
    Window(toolkit::Application& app, toolkit::Form& form) : app_(app), form_(form) {}

    std::string title() const override
    {
        if (!alive())
            return {};
        toolkit::PeekScope peek(app_);
        return form_.caption();
    }

    // A plain character is a key press, but with Control or Alt held it becomes a key-down
    // carrying the character's own code: Alt with "f" arrives as 102 and Shift::Alt. Shift alone
    // leaves it a key press. The cast to unsigned char keeps codes above 127 from turning
    // negative.
    void key(const platform::Key& key) override
    {
        if (!alive())
            return;
        app_.dispatch([&] {
            if (key.code == platform::KeyCode::Character) {
                if (key.modifiers & (platform::Control | platform::Alt))
                    form_.user_key_down(static_cast<unsigned char>(key.character), shift_of(key.modifiers));
                else
                    form_.user_key_press(static_cast<unsigned char>(key.character));
                return;
            }
            if (int code = key_code_of(key.code))
                form_.user_key_down(code, shift_of(key.modifiers));
        });
    }

    void close_message() override
    {
        if (alive())
            app_.dispatch([&] { form_.user_close(); });
    }

    void activated() override
    {
        if (alive())
            app_.dispatch([&] { form_.user_activate(); });
    }

private:
    // Only the form's address is compared, nothing is read through it, so the test holds even
    // after the form has been destroyed.
    bool alive() const
    {
        const auto& forms = app_.forms();
        return std::find(forms.begin(), forms.end(), &form_) != forms.end();
    }

    toolkit::Application& app_;
    toolkit::Form& form_;
};

FormWindows::FormWindows(toolkit::Application& app, platform::WindowList& windows) : app_(app), windows_(windows)
{
    app_.add_view_hooks(this);
}

FormWindows::~FormWindows()
{
    // The hooks come off first, so no form event arrives while the windows are being removed.
    app_.remove_view_hooks(this);
    for (auto& [form, window] : shown_)
        windows_.remove(*window);
}

void FormWindows::form_shown(toolkit::Form& form)
{
    // A form already on the desktop keeps its window. A second one would be refused by the map and
    // destroyed while the window list still referred to it.
    if (shown_.count(&form))
        return;
    auto window = std::make_unique<Window>(app_, form);
    windows_.add(*window, platform::Activation::Activate);
    // Moving the pointer into the map leaves the window at the same address, so the reference
    // handed to the window list stays good.
    shown_.emplace(&form, std::move(window));
}

void FormWindows::form_hidden(toolkit::Form& form) { take_off(form); }

void FormWindows::form_unloaded(toolkit::Form& form) { take_off(form); }

void FormWindows::form_destroyed(toolkit::Form& form) { take_off(form); }

void FormWindows::focus_changed(toolkit::Form& form, toolkit::Control*)
{
    // The form the user (or code) focuses becomes the machine's active window, so keys typed "into the
    // active window" reach it.
    auto it = shown_.find(&form);
    if (it == shown_.end())
        return;
    auto handle = windows_.handle_of(*it->second);
    // A window that is already active is left alone, so moving focus between controls of one form
    // does not activate it again.
    if (handle != 0 && windows_.active() != handle)
        windows_.activate(handle);
}

void FormWindows::program_ended()
{
    for (auto& [form, window] : shown_)
        windows_.remove(*window);
    // Emptying the map leaves the destructor and any later hide or destroy event nothing to remove
    // a second time.
    shown_.clear();
}

void FormWindows::take_off(toolkit::Form& form)
{
    // One form can pass here several times, for example hidden and then destroyed; after the first
    // time there is nothing to find.
    auto it = shown_.find(&form);
    if (it == shown_.end())
        return;
    // The list lets go before the erase, which destroys the window.
    windows_.remove(*it->second);
    shown_.erase(it);
}

} // namespace common
