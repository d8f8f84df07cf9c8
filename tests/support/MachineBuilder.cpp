/*
 * Collects a test's machine in a layout, puts it in a temporary host folder and reads the results
 * back from there. The setters edit the layout and return the builder so that calls chain; write()
 * puts the layout on disk, and open() does so before opening the machine on that folder. The
 * reading methods look at the folder, not at what was added to the layout, so they see what a
 * program has left there. They take the drives from the layout's description, stripped of faults.
 */
#include "support/MachineBuilder.h"

#include "platform/Drives.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/SettingsStore.h"

#include <cstdlib>
#include <stdexcept>

namespace support {

namespace {

std::filesystem::path fresh_folder()
{
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and must
    // end with them; afterwards it holds the real folder name.
    auto pattern = (std::filesystem::temp_directory_path() / "vornal-machine-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary machine folder");
    return pattern;
}

} // namespace

MachineBuilder::MachineBuilder()
    : layout_(fresh_folder())
{
    layout_.add_drive('C', platform::DriveSpec{});
    layout_.add_directory("C:\\WINDOWS\\SYSTEM");
}

MachineBuilder::~MachineBuilder()
{
    // The error_code forms are used throughout because a destructor must not throw; a failed
    // clean-up leaves files behind without failing the test.
    std::error_code ec;
    // Give back what a test may have made read-only before removing it all.
    std::filesystem::permissions(root(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    // A folder's permissions are restored in the body before increment() descends into it,
    // otherwise an unreadable folder would end the walk. An error stops the loop, but the removal
    // below is still tried.
    for (auto it = std::filesystem::recursive_directory_iterator(root(), ec); !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(root(), ec);
}

MachineBuilder& MachineBuilder::drive(char letter, platform::DriveSpec described)
{
    layout_.add_drive(letter, std::move(described));
    return *this;
}

MachineBuilder& MachineBuilder::cdrom(char letter, bool ready)
{
    platform::DriveSpec described;
    described.type = platform::DriveType::CdRom;
    described.ready = ready;
    return drive(letter, described);
}

MachineBuilder& MachineBuilder::directory(std::string_view path)
{
    layout_.add_directory(path);
    return *this;
}

MachineBuilder& MachineBuilder::file(std::string_view path, std::string bytes)
{
    layout_.add_file(path, std::move(bytes));
    return *this;
}

MachineBuilder& MachineBuilder::text_file(std::string_view path, const std::vector<std::string>& lines)
{
    layout_.add_text_file(path, lines);
    return *this;
}

MachineBuilder& MachineBuilder::iw_ini(const std::vector<std::string>& lines)
{
    layout_.add_text_file("C:\\IWAVE\\IW.INI", lines);
    env("INTERWAVE", "C:\\IWAVE\\IW.INI");
    return env("IWDIR", "C:\\IWAVE");
}

MachineBuilder& MachineBuilder::env(const std::string& name, const std::string& value)
{
    layout_.set_environment(name, value);
    return *this;
}

MachineBuilder& MachineBuilder::setting(std::string_view app, std::string_view section, std::string_view key, std::string_view value)
{
    platform::SettingsStore(layout_.registry()).save(app, section, key, value);
    return *this;
}

MachineBuilder& MachineBuilder::registry_value(std::string_view key, std::string_view name, std::string value)
{
    layout_.registry().set_string(key, name, std::move(value));
    return *this;
}

MachineBuilder& MachineBuilder::fault(std::string_view path, platform::FaultKind kind)
{
    description().add_fault({kind, std::string(path)});
    return *this;
}

MachineBuilder& MachineBuilder::free_space(char letter, std::uint64_t bytes)
{
    // Starts from the drive's present description so that its type and other properties survive:
    // cdrom('D') followed by free_space('D', 0) is still a CD-ROM. A letter not described yet gets
    // a default drive.
    const platform::DriveSpec* described = description().drive(letter);
    platform::DriveSpec changed = described ? *described : platform::DriveSpec{};
    changed.free = bytes;
    return drive(letter, changed);
}

MachineBuilder& MachineBuilder::midi_out(int id, std::string name, int open_result)
{
    description().set_midi_out({id, std::move(name), open_result});
    return *this;
}

MachineBuilder& MachineBuilder::midi_in(int id, std::string name, int open_result)
{
    description().set_midi_in({id, std::move(name), open_result});
    return *this;
}

MachineBuilder& MachineBuilder::tool(const std::string& tool_name, const std::string& key, const std::string& value)
{
    description().set_tool_value(tool_name, key, value);
    return *this;
}

void MachineBuilder::write() { layout_.write(); }

std::unique_ptr<platform::Machine> MachineBuilder::open(platform::Scheduler& scheduler)
{
    // Machine::open receives the folder and not the layout, so edits must be on disk first. Edits
    // made after this call need another write().
    write();
    return platform::Machine::open(root(), scheduler);
}

namespace {

// A view of the machine's files with its lookup rules but none of its faults, for reading back.
struct Reader {
    // Members are initialised in declaration order and each later one is built from those above
    // it, so this order must stay.
    platform::Description description;
    platform::Drives drives;
    platform::FileSystem files;

    Reader(const std::filesystem::path& root, platform::Description d)
        : description(std::move(d))
        , drives(root, description)
        , files(drives, description)
    {
    }
};

// Starts from an empty description and copies just the system part and the drives, so faults added
// by a test cannot disturb its own checks.
platform::Description without_faults(platform::Description d)
{
    platform::Description copy;
    copy.system() = d.system();
    for (const auto& [letter, described] : d.drives()) {
        auto ready = described;
        // A drive the test made not ready, or short of space, must still be readable here.
        ready.ready = true;
        ready.free.reset();
        copy.set_drive(letter, ready);
    }
    return copy;
}

} // namespace

std::optional<std::string> MachineBuilder::bytes(std::string_view path) const
{
    Reader reader(root(), without_faults(layout_.description()));
    try {
        return reader.files.read_bytes(path);
    } catch (const platform::Error& e) {
        // These two codes count as a missing file. Other errors go on to the test, so a failed
        // read is not mistaken for an absent file.
        if (e.code() == 53 || e.code() == 76)
            return std::nullopt;
        throw;
    }
}

std::vector<std::string> MachineBuilder::lines(std::string_view path) const
{
    // A missing file gives an empty vector rather than an error; use exists() or bytes() where the
    // difference matters.
    auto content = bytes(path);
    return content ? platform::split_lines(*content) : std::vector<std::string>{};
}

bool MachineBuilder::exists(std::string_view path) const
{
    Reader reader(root(), without_faults(layout_.description()));
    return reader.files.exists(path);
}

std::optional<std::string> MachineBuilder::read_registry(std::string_view key, std::string_view name) const
{
    // Opened afresh from the folder on each call instead of using layout_.registry(), which holds
    // what the test set up and not what a program saved later.
    return platform::Registry::open(root()).get_string(key, name);
}

std::optional<std::string> MachineBuilder::read_setting(std::string_view app, std::string_view section, std::string_view key) const
{
    return read_registry(platform::SettingsStore::key_of(app, section), key);
}

} // namespace support
