/*
 * Imitates the driver's card initialiser: it finds IW.INI, takes the default patch set from it,
 * checks which of that set's bank files exist and hands those to the card. start reads the options
 * and runs report at once or after a delay, and report does the rest and ends the program on each
 * of its paths. Exit code 1 means a busy card, 2 an IW.INI that cannot be read or names no
 * default, and 0 success. The card is initialised only on the last path.
 */
#include "tools/Iwinit.h"
#include "tools/ToolDelay.h"

#include "tools/IniSection.h"

#include "platform/CaseBlind.h"
#include "platform/Card.h"
#include "platform/Description.h"
#include "platform/Environment.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"


namespace tools {

namespace {

// An INI line "key = value" read the driver's way: blanks around both parts do not count, nor
// does the key's letter case.
bool split_entry(std::string_view line, std::string_view& key, std::string_view& value)
{
    // False means no '=' or an empty key. The two views point into the line, so they are good only
    // as long as it lives, and callers copy what they keep.
    auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = platform::trim(line.substr(0, equals));
    value = platform::trim(line.substr(equals + 1));
    return !key.empty();
}

} // namespace

std::string Iwinit::memory_text(std::uint64_t bytes)
{
    return "Found " + std::to_string(bytes) + " bytes of DRAM.";
}

void Iwinit::start()
{
    // The options are read before report can run, since it looks at verbose_.
    for (const auto& argument : context().arguments)
        if (platform::iequals(argument, "-v9"))
            verbose_ = true;
    write_line(banner);
    auto delay = tool_delay_ms(machine(), program_name);
    if (delay && *delay > 0)
        after(*delay, [this] { report(); });
    else
        report();
}

void Iwinit::report()
{
    auto& card = machine().card();
    // The busy test comes before anything else, so a busy card is left alone and IW.INI is not
    // even read.
    if (card_busy()) {
        write_line(busy_text);
        if (verbose_)
            write_line("Card is busy.");
        exit(1);
        return;
    }
    write_line("Initialising the card.");
    if (verbose_)
        write_line(memory_text(card.memory_bytes()));

    auto iw_ini = iw_ini_path();
    std::optional<DefaultSet> set;
    try {
        set = read_default_set(iw_ini);
    } catch (const platform::Error& error) {
        write_line(std::string("Cannot read ") + (iw_ini.empty() ? "IW.INI" : iw_ini) + ": " + error.what());
        exit(2);
        return;
    }
    if (!set) {
        write_line("No default patch set in the [vendors] section of " + iw_ini + ".");
        exit(2);
        return;
    }

    // The set's name is copied, so it can still be printed after loaded has been moved into the
    // card.
    platform::Card::PatchSet loaded{set->name, {}};
    for (const auto& entry : set->files) {
        auto path = join_path(entry.directory, entry.file);
        bool present = false;
        try {
            present = machine().files().file_exists(path);
        } catch (const platform::Error&) {
            // A path that cannot be checked is treated like a missing file. Missing files are
            // reported and left out, but they do not stop the run: with one of three missing, the
            // card gets two and the exit code is still 0.
            present = false;
        }
        if (present) {
            loaded.fff_files.push_back(path);
            write_line("Loading " + path);
        } else {
            write_line("Bank file not found: " + path);
        }
    }
    // This only explains the empty list. The card is still initialised, with the set's name and no
    // files.
    if (set->files.empty())
        write_line("No [vendor " + set->name + "] section: no bank files loaded.");
    card.initialise(std::move(loaded));
    write_line("Patch set " + set->name + " active.");
    write_line("Card initialised.");
    exit(0);
}

bool Iwinit::card_busy()
{
    // The machine description can make the card busy but not free: for "no", or for any other
    // text, the card's own state decides.
    auto value = machine().description().tool_value(program_name, "busy");
    if (value && (platform::iequals(*value, "yes") || platform::iequals(*value, "true") || *value == "1"))
        return true;
    return machine().card().busy();
}

std::string Iwinit::iw_ini_path()
{
    if (auto value = machine().environment().get("INTERWAVE"); value && !value->empty())
        return *value;
    // Without the variable the driver looks beside itself.
    auto path = context().program_path;
    // A program at "C:\IW\IWINIT.EXE" gives "C:\IW\IW.INI". A program path without a backslash
    // gives "\IW.INI".
    auto slash = path.rfind('\\');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash)) + "\\IW.INI";
}

// Goes over the lines twice, because the vendor section may stand above the [vendors] section that
// names it. A read error is passed on to report, while none means that no usable default was
// found.
std::optional<Iwinit::DefaultSet> Iwinit::read_default_set(const std::string& iw_ini)
{
    auto lines = machine().files().read_lines(iw_ini);

    std::optional<std::string> name;
    std::string section;
    for (const auto& line : lines) {
        if (auto header = section_of(line)) {
            section = *header;
            continue;
        }
        std::string_view key, value;
        if (platform::iequals(section, "vendors") && split_entry(line, key, value)
            && platform::iequals(key, "default")) {
            // The first "default" line ends the search even when its value is empty, and an empty
            // name then counts as no default.
            name = std::string(value);
            break;
        }
    }
    if (!name || name->empty())
        return std::nullopt;

    DefaultSet set{*name, {}};
    // For the default "gm" the section looked for is "vendor gm", in any letter case. If it is
    // absent, the set comes back with no files, which is not the same as none.
    const auto wanted = "vendor " + *name;
    bool inside = false;
    for (const auto& line : lines) {
        if (auto header = section_of(line)) {
            if (inside)
                break;
            inside = platform::iequals(*header, wanted);
            continue;
        }
        std::string_view key, value;
        if (inside && split_entry(line, key, value))
            set.files.push_back({std::string(key), std::string(value)});
    }
    return set;
}

std::string Iwinit::join_path(const std::string& directory, const std::string& file)
{
    // An empty directory leaves the bare file name, so no leading backslash turns it into a path
    // from the root.
    if (directory.empty())
        return file;
    if (directory.back() == '\\')
        return directory + file;
    return directory + "\\" + file;
}

} // namespace tools
