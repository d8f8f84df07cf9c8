#include "compiler/CompileWindow.h"

#include "common/SettingsKeys.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"
#include "toolkit/Letters.h"

#include <string>

namespace compiler {

namespace {

constexpr std::size_t name_limit = 8;
constexpr const char* name_title = "8 letter compability broken";
constexpr const char* name_text = "You can only have 8 letters for your filename.";

// The .FFF file's copyright chunk holds a one-byte length and one byte per letter; the box keeps well
// below that.
constexpr std::size_t copyright_limit = 220;
constexpr const char* copyright_title = "Copyright too long";
constexpr const char* copyright_text = "You cannot have a copyright string longer than 256 bytes.";

// Each letter over the limit is refused with its own box, as if each removal were one more change. The
// limits count letters, and a removal takes a whole one.
void refuse_over_limit(toolkit::Application& app, toolkit::TextBox& box, std::size_t limit, const char* text,
                       const char* title)
{
    while (toolkit::letters::count(box.text()) > limit) {
        app.msg_box(text, toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical, title);
        std::string shorter = box.text();
        const std::size_t from = toolkit::letters::offset_of(shorter, limit);
        shorter.erase(from, toolkit::letters::offset_of(shorter, limit + 1) - from);
        box.set_text(std::move(shorter), toolkit::AllowCallback::No);
    }
}

} // namespace

Main::Main(common::Context& context_) : toolkit::Form(context_.app, "Main"), context(context_)
{
    // The design comes before the wiring so that the texts it sets, such as "Temp" in Text1, do
    // not run the change handlers.
    design();
    wire_events();
    end_design();
}

void Main::wire_events()
{
    File1.on_click = [this] { File1_Click(); };
    Drive1.on_change = [this] { Drive1_Change(); };
    Dir1.on_change = [this] { Dir1_Change(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Command4.on_click = [this] { Command4_Click(); };
    Text1.on_change = [this] { Text1_Change(); };
    Text2.on_change = [this] { Text2_Change(); };
    settings.wire();
}

void Main::show_from_menu()
{
    if (!common::settings::get(context.machine, common::settings::gipc_directory).empty())
        ask_for_ini_file();
    show();
}

void Main::ask_for_ini_file() { Frame1.set_caption(std::string(ini_caption)); }

void Main::Command1_Click()
{
    hide();
    if (focus_menu)
        focus_menu();
}

void Main::Command2_Click()
{
    // Calling an empty std::function throws, so each hook is tested before use.
    if (compile_bank)
        compile_bank();
}

void Main::Command3_Click()
{
    if (show_layers)
        show_layers();
}

void Main::Text1_Change() { refuse_over_limit(context.app, Text1, name_limit, name_text, name_title); }

void Main::Text2_Change()
{
    refuse_over_limit(context.app, Text2, copyright_limit, copyright_text, copyright_title);
}

void Main::Drive1_Change()
{
    // A drive that cannot be read leaves the lists where they were.
    const bool opened = toolkit::skip_on_error([&] {
        // Dir1 goes first, since it is the step that takes the new drive; if it throws, File1 is
        // not touched.
        Dir1.set_path(Drive1.drive());
        File1.set_path(Dir1.path());
        Dir1.refresh_list();
        Drive1.refresh_list();
    });
    // Puts the drive box back to the directory still shown, without a callback so that this
    // handler is not started again. It has its own guard because this step may fail too.
    if (!opened)
        toolkit::skip_on_error([&] { Drive1.set_drive(Dir1.path(), toolkit::AllowCallback::No); });
}

void Main::Dir1_Change()
{
    toolkit::skip_on_error([&] {
        File1.set_path(Dir1.path());
        File1.refresh_list();
    });
}

void Main::show_progress(int fill_twips)
{
    Shape2.set_width(fill_twips);
    Shape1.set_visible(true);
    Shape2.set_visible(true);
}

// Adds 100 twips a call. From a fill of 100, nine calls reach 1000, just inside the outline's
// 1005.
void Main::widen_progress() { Shape2.set_width(Shape2.width() + 100); }

// The fill keeps its width here; show_progress sets a new one before the bar is seen again.
void Main::hide_progress()
{
    Shape1.set_visible(false);
    Shape2.set_visible(false);
}

} // namespace compiler
