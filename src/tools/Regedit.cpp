#include "tools/Regedit.h"

#include "tools/PathArgument.h"
#include "tools/ProgramFile.h"
#include "tools/RegeditMessage.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/MachineLayout.h"
#include "platform/ProgramRegistry.h"
#include "platform/Registry.h"

namespace tools {

namespace {

// Accepts either a slash or a dash, and either case of the letter: "/e", "-E".
bool is_switch(const std::string& argument, char letter)
{
    return argument.size() == 2 && (argument[0] == '/' || argument[0] == '-') &&
           platform::iequals(argument.substr(1), std::string(1, letter));
}

// The tail after its first argument (the switch).
std::string_view after_first_word(std::string_view tail)
{
    // Works on the raw tail, not the split arguments, so a file name with blanks survives: "/S
    // C:\My Files\a.reg" leaves "C:\My Files\a.reg".
    tail = platform::trim(tail);
    const auto blank = tail.find_first_of(" \t");
    return blank == std::string_view::npos ? std::string_view{} : tail.substr(blank + 1);
}

} // namespace

Regedit::Regedit(toolkit::Application& app) : app_(app) {}

Regedit::~Regedit()
{
    // A program ended from outside takes its window off the screen.
    if (window_ && window_->is_loaded() && window_->visible())
        window_->hide();
}

void Regedit::start()
{
    const auto& arguments = context().arguments;
    if (arguments.empty()) {
        exit(0);
        return;
    }
    if (is_switch(arguments[0], 'e')) {
        if (arguments.size() < 2) {
            exit(1);
            return;
        }
        std::string key;
        // A key name with blanks may arrive as several arguments, so they are joined again with
        // single blanks: "Software\My" and "App" become "Software\My App". The file name, in
        // contrast, is a single argument here.
        for (std::size_t i = 2; i < arguments.size(); ++i)
            key += (key.empty() ? "" : " ") + arguments[i];
        export_key(arguments[1], key);
        return;
    }
    if (is_switch(arguments[0], 's')) {
        import_file(path_argument(after_first_word(context().argument_tail)), Quiet::Yes);
        return;
    }
    import_file(path_argument(context().argument_tail), Quiet::No);
}

void Regedit::export_key(const std::string& file, const std::string& key)
{
    auto& registry = machine().registry();
    try {
        // Checked before anything is written, so an unknown key leaves an existing file untouched.
        // An empty key skips the check and stands for the whole registry.
        if (!key.empty() && !registry.key_exists(key)) {
            exit(1);
            return;
        }
        machine().files().write_bytes(context().full_path(file), key.empty() ? registry.to_text() : registry.export_text(key));
    } catch (const platform::Error&) {
        exit(1);
        return;
    }
    exit(0);
}

void Regedit::import_file(const std::string& file, Quiet quiet)
{
    // Stays empty on success; the exit code and the message are both derived from that.
    std::string failure;
    try {
        const std::string text = machine().files().read_bytes(context().full_path(file));
        // The inner try tells a file with the wrong format from one that cannot be read. Other
        // platform errors from the import itself fall through to the outer handler and get its
        // message.
        try {
            machine().registry().import_text(text, file);
        } catch (const platform::RegistryFormatError&) {
            failure = "Cannot import " + file +
                      ": The specified file is not a registry script.  You can only import registry files.";
        }
    } catch (const platform::Error&) {
        failure = "Cannot import " + file + ": Error opening the file.  There may be a disk or file system error.";
    }
    const int exit_code = failure.empty() ? 0 : 1;
    if (quiet == Quiet::Yes) {
        exit(exit_code);
        return;
    }
    tell(failure.empty() ? "Information in " + file + " has been successfully entered into the registry." : failure,
         exit_code);
}

void Regedit::tell(std::string text, int exit_code)
{
    // The message comes up at once, so a key typed right after the start dismisses it.
    window_ = std::make_unique<RegeditMessage>(app_, std::move(text));
    window_->set_task(context().task);
    window_->on_dismissed = [this, exit_code] {
        // Ends from the loop, not from inside the window's own click.
        after(0, [this, exit_code] { exit(exit_code); });
    };
    window_->show();
}

void Regedit::register_in(platform::ProgramRegistry& registry, toolkit::Application& app)
{
    // The factory captures app by reference, so app must outlive every use of the registration.
    registry.add(program_name, [&app] { return std::make_unique<Regedit>(app); });
}

void Regedit::add_to_demo(platform::MachineLayout& layout)
{
    add_program_file(layout, layout.description().system().windows_directory, "REGEDIT.EXE", program_name);
}

} // namespace tools
