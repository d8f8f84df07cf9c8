/*
 * Runs gIPC as a program of the machine: it reads a configuration, joins the listed patch files
 * into one .dat file and writes an .FFF bank that points into it. start opens a window if one is
 * wanted, checks the arguments and calls compile, at once or after a delay. Success goes through
 * finish, which closes the window; failure goes through fail, which leaves it open to be read and
 * hands it to a list shared between runs. Both first clear the window's on_unload handler, which
 * stands for the user closing it.
 */
#include "tools/Gipc.h"
#include "tools/ToolDelay.h"

#include "tools/FffWriter.h"
#include "tools/GipcConfig.h"
#include "tools/GipcWindow.h"
#include "tools/ShowAsStarted.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"

#include <exception>
#include <memory>
#include <vector>

namespace tools {

namespace {

bool istarts(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && platform::iequals(text.substr(0, prefix.size()), prefix);
}

// The bank name less a ".fff" extension, for the sample file beside it.
std::string base_name(const std::string& bank_name)
{
    const auto dot = bank_name.rfind('.');
    // Only .fff counts as an extension, in either case: "Bank.FFF" gives "Bank", while "Bank.v2"
    // stays whole and its samples go to "Bank.v2.dat".
    if (dot != std::string::npos && platform::iequals(std::string_view(bank_name).substr(dot), ".fff"))
        return bank_name.substr(0, dot);
    return bank_name;
}

// A machine error is told by the text for its code, any other exception by its own message.
std::string reason_of(const std::exception& error)
{
    if (auto* machine_error = dynamic_cast<const platform::Error*>(&error))
        return platform::Error::text_of(machine_error->code());
    return error.what();
}

} // namespace

// Splits "d:C:\GIPC i:DEMO.INI n:MY.fff" at the blanks before i: and n:, found at 9 and 20, into
// "C:\GIPC", "DEMO.INI" and "MY.fff". A missing marker, a wrong order or an empty part gives
// nullopt.
std::optional<Gipc::Arguments> Gipc::parse_arguments(const std::string& tail)
{
    const std::string_view text = platform::trim(tail);
    if (!istarts(text, "d:"))
        return std::nullopt;
    // The markers are looked for from the right, so a blank inside the directory does no harm.
    std::string upper(text);
    // Changes ASCII letters only and keeps the length, so positions found in the copy also hold
    // for text, from which the parts are cut in their own case.
    for (char& c : upper)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    const auto names = upper.rfind(" N:");
    // Searching leftwards from the n: marker enforces the order. The two markers cannot overlap,
    // so the length computed for the configuration below never goes negative.
    const auto input = upper.rfind(" I:", names);
    if (names == std::string::npos || input == std::string::npos || input < 2)
        return std::nullopt;
    Arguments parsed;
    parsed.directory = std::string(platform::trim(text.substr(2, input - 2)));
    parsed.configuration = std::string(platform::trim(text.substr(input + 3, names - input - 3)));
    parsed.bank_name = std::string(platform::trim(text.substr(names + 3)));
    if (parsed.directory.empty() || parsed.configuration.empty() || parsed.bank_name.empty())
        return std::nullopt;
    return parsed;
}

// A finished DOS window outlives the program that ran in it. Closed ones go at the next failure (never
// from inside their own close), the rest with the registration, that is with the machine.
class Gipc::FinishedWindows {
public:
    void keep(std::unique_ptr<GipcWindow> window)
    {
        std::erase_if(windows_, [](const auto& kept) { return !kept->is_loaded(); });
        windows_.push_back(std::move(window));
    }

private:
    std::vector<std::unique_ptr<GipcWindow>> windows_;
};

void Gipc::register_in(platform::ProgramRegistry& registry, toolkit::Application& app)
{
    // One list serves every run: the factory and the programs it makes share it, so a window kept
    // by fail outlives the program that opened it. app is captured by reference and must outlive
    // the registration.
    auto finished = std::make_shared<FinishedWindows>();
    registry.add(program_name, [&app, finished] { return std::make_unique<Gipc>(app, finished); });
}

Gipc::Gipc(toolkit::Application& app, std::shared_ptr<FinishedWindows> finished)
    : app_(app), finished_(std::move(finished))
{
}

// Whatever ends it, the window it still holds is unloaded before it goes.
Gipc::~Gipc() { close_window(); }

void Gipc::start()
{
    // A hidden run or one with a console gets no window; window_ then stays null, which say, fail
    // and close_window allow for.
    if (context().style != platform::WindowStyle::Hidden && !context().console) {
        window_ = std::make_unique<GipcWindow>(app_);
        // The user closed it while gIPC works: the compile stops with the window.
        window_->on_unload = [this](toolkit::Cancel&) {
            // write_line rather than say, since the window is already closing and needs no more
            // lines.
            write_line("Stopped.");
            write_line("Nothing written.");
            exit(BadOutput);
        };
        show_as_started(*window_, context().style, Maximize::AsNormal);
    }
    say(banner);
    auto parsed = parse_arguments(context().argument_tail);
    if (!parsed) {
        fail(BadConfiguration, "Usage: gipc d:<directory> i:<configuration> n:<name>.fff");
        return;
    }
    arguments_ = *parsed;
    // With no delay or a zero one, the compile runs inside start; a positive one puts it off, so
    // the window can be closed before it begins.
    auto delay = tool_delay_ms(machine(), program_name);
    if (delay && *delay > 0)
        after(*delay, [this] { compile(); });
    else
        compile();
}

void Gipc::terminate()
{
    close_window();
    exit(BadOutput);
}

void Gipc::say(const std::string& line)
{
    write_line(line);
    if (window_)
        window_->add_line(line);
}

void Gipc::fail(Exit code, const std::string& why)
{
    say(why);
    say("Nothing written.");
    if (window_) {
        // The handler captures this, and the window is about to outlive this object, so it is
        // cleared before the handover. Afterwards window_ is null and the destructor finds nothing
        // to close.
        window_->on_unload = nullptr;
        window_->program_ended();
        finished_->keep(std::move(window_));
    }
    exit(code);
}

void Gipc::finish(Exit code)
{
    close_window();
    exit(code);
}

void Gipc::close_window()
{
    // The loaded check lets finish or terminate close the window and the destructor call this
    // again. The handler goes first, or this unload would count as the user's stop and exit with
    // BadOutput.
    if (window_ && window_->is_loaded()) {
        window_->on_unload = nullptr;
        window_->unload();
    }
}

void Gipc::compile()
{
    auto& files = machine().files();
    const std::string directory = context().full_path(arguments_.directory);
    // A relative configuration name is resolved against the d: directory, not against the
    // program's own.
    const std::string configuration = platform::full_path_in(files, directory, arguments_.configuration);

    GipcConfig config;
    try {
        config = parse_gipc_config(files.read_lines(configuration));
    } catch (const std::exception& error) {
        fail(BadConfiguration, "Cannot read the configuration " + configuration + ": " + reason_of(error));
        return;
    }
    // Without this check an empty list would pass through the loop and give a bank with no
    // patches.
    if (config.entries.empty()) {
        fail(BadConfiguration, "The configuration " + configuration + " names no patches.");
        return;
    }

    const std::string stem = base_name(arguments_.bank_name);
    FffBank bank;
    bank.copyright = copyright;
    bank.data_file = stem + ".dat";
    std::string samples;
    for (const GipcEntry& entry : config.entries) {
        std::string bytes;
        try {
            bytes = files.read_bytes(entry.pat_path);
        } catch (const std::exception& error) {
            fail(BadPatch, "Cannot read the patch " + entry.pat_path + ": " + reason_of(error));
            return;
        }
        if (bytes.empty()) {
            fail(BadPatch, "The patch " + entry.pat_path + " is empty or damaged.");
            return;
        }
        FffPatch patch;
        patch.name = entry.name;
        patch.program = entry.patch;
        patch.bank = entry.bank;
        patch.exclusion_group = entry.exclusion_group;
        // Taken before the bytes are appended, so it is where this patch will start: after a first
        // patch of 3,000 bytes, the second gets offset 3000.
        const auto offset = static_cast<std::uint32_t>(samples.size());
        const auto length = static_cast<std::uint32_t>(bytes.size());
        patch.waves.push_back(FffWave{offset, length, 0, 44100, 60, WaveFormat::Linear16});
        samples += bytes;
        bank.patches.push_back(std::move(patch));
        say("Converted " + entry.pat_path);
    }

    std::string fff;
    try {
        // The writer refuses a bank by throwing, for instance when the .FFF would exceed 65,543
        // bytes. The samples do not count towards that, as they lie in the .dat file.
        fff = FffWriter::write(bank);
    } catch (const std::exception& error) {
        fail(BadOutput, std::string("The bank does not fit an .FFF file: ") + error.what());
        return;
    }
    // Writing begins once every patch has been read and the bank is complete in memory, so an
    // unreadable patch ends the run before either file is touched.
    const std::string dat_path = join_directory(directory, bank.data_file);
    const std::string fff_path = join_directory(directory, arguments_.bank_name);
    try {
        files.write_bytes(dat_path, samples);
        files.write_bytes(fff_path, fff);
    } catch (const std::exception& error) {
        fail(BadOutput, "Cannot write " + dat_path + " and " + fff_path + ": " + reason_of(error));
        return;
    }
    say("Wrote " + dat_path);
    say("Wrote " + fff_path);
    say(std::to_string(bank.patches.size()) + " patches compiled.");
    finish(Done);
}

} // namespace tools
