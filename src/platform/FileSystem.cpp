/*
 * Turns Windows paths into host paths and holds the state this depends on: the current drive, each
 * drive's current directory and the faults. The queries, ch_dir and fault() go through resolve(),
 * which yields a ResolvedPath with stored names, the host path and what was found there.
 * check_readable and check_writable then turn that result and the faults into the old error
 * numbers. A ResolvedPath shows the host at one moment, so it is made afresh for each operation
 * and not stored.
 */
#include "platform/FileSystem.h"

#include "platform/CaseBlind.h"
#include "platform/Drives.h"
#include "platform/Error.h"
#include "platform/HostFiles.h"
#include "platform/ResolvedPath.h"
#include "platform/WindowsPath.h"

#include <cctype>

#include <sys/stat.h>

namespace platform {

namespace fs = std::filesystem;

std::string ResolvedPath::windows() const { return join_windows_path(drive, parts); }
// The form in which faults_ is keyed. set_fault() builds its key from the same two calls, so the
// two must change together or marked files are no longer found.
std::string ResolvedPath::key() const { return to_upper_ascii(windows()); }

namespace {

// Reads the type out of a mode already fetched, which saves a second host call per component.
fs::file_type type_of(mode_t mode)
{
    if (S_ISREG(mode))
        return fs::file_type::regular;
    if (S_ISDIR(mode))
        return fs::file_type::directory;
    if (S_ISLNK(mode))
        return fs::file_type::symlink;
    if (S_ISBLK(mode))
        return fs::file_type::block;
    if (S_ISCHR(mode))
        return fs::file_type::character;
    if (S_ISFIFO(mode))
        return fs::file_type::fifo;
    if (S_ISSOCK(mode))
        return fs::file_type::socket;
    return fs::file_type::unknown;
}

// An entry as the host shows it, a link not followed; not_found when it cannot be looked at.
struct HostEntry {
    fs::file_type type = fs::file_type::not_found;
    struct ::stat status {};

    bool look(const std::string& path)
    {
        // lstat, not stat: a link must show up as a link, because resolve() demands an extra
        // containment check for it. A failure of any kind counts as not found.
        if (::lstat(path.c_str(), &status) != 0) {
            type = fs::file_type::not_found;
            return false;
        }
        type = type_of(status.st_mode);
        return true;
    }
};

// Host paths are built as text: one host lookup per component, and no path object per step.
std::string host_child(const std::string& directory, std::string_view name)
{
    std::string out;
    out.reserve(directory.size() + 1 + name.size());
    out += directory;
    // A folder that already ends in a separator gets no second one: "/" and "A" give "/A".
    if (out.empty() || out.back() != '/')
        out += '/';
    out += name;
    return out;
}

// Follows links, unlike HostEntry::look, so a link to a directory counts as a directory.
bool host_is_directory(const std::string& path)
{
    struct ::stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Turns `name` into the stored name in `directory` it stands for: the exact name first, else the
// first case-blind match in name order. False when there is none. `entry` is what the host says of
// the stored entry.
bool find_stored_name(const std::string& directory, std::string& name, HostEntry& entry)
{
    // The exact name costs one host call and wins over a sibling in another case. With "a.txt" and
    // "A.TXT" both stored, "a.txt" finds itself, while "A.txt" falls through to the scan and finds
    // "A.TXT", the smaller in byte order.
    if (entry.look(host_child(directory, name)))
        return true;
    std::string found;
    std::error_code ec;
    // The host lists names in no fixed order, so the whole directory is scanned and the smallest
    // match kept. An unreadable directory ends the loop through ec instead of throwing.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (iequals(candidate, name) && is_windows_name(candidate) && (found.empty() || candidate < found))
            found = std::move(candidate);
    }
    if (found.empty())
        return false;
    // If the entry disappears after the scan, this look sets not_found, and resolve() then reports
    // that the path does not exist.
    entry.look(host_child(directory, found));
    name = std::move(found);
    return true;
}

} // namespace

FileSystem::FileSystem(Drives& drives, const Description& description)
    : drives_(drives)
    , current_drive_(description.system().current_drive)
{
    // current_drive_ is already set here; set_fault() needs it for paths without a drive letter.
    for (const auto& fault : description.faults())
        set_fault(fault.path, fault.kind);
}

FileSystem::~FileSystem() = default;

// Works in three stages: pick the drive, reduce the path to components from the root, then walk
// them on the host, replacing each typed name by its stored one. A missing file is no error here;
// the flags in the result let each caller choose its own error number.
ResolvedPath FileSystem::resolve(std::string_view path, LastComponent last) const
{
    WindowsPath parsed = parse_windows_path(path, last);
    ResolvedPath out;
    out.drive = parsed.drive.value_or(current_drive_);
    if (!drives_.present(out.drive))
        throw Error(ErrorCode::DeviceUnavailable, std::string(path));
    if (!drives_.ready(out.drive))
        throw Error(ErrorCode::DiskNotReady, std::string(path));

    std::vector<std::string> parts;
    if (!parsed.rooted) {
        if (auto it = current_dirs_.find(out.drive); it != current_dirs_.end())
            parts = it->second;
    }
    // ".." is settled on the text before the host is asked, so "FOO\..\BAR" works even when FOO is
    // missing. With C:\IWAVE current, "..\FOO" removes IWAVE and leaves C:\FOO.
    for (auto& part : parsed.parts) {
        if (part == "..") {
            if (parts.empty())
                throw Error(ErrorCode::PathNotFound, std::string(path)); // above the drive's root
            parts.pop_back();
        } else {
            parts.push_back(std::move(part));
        }
    }

    const fs::path folder = drives_.host_folder(out.drive);
    std::string host = folder.string();
    // Once this turns false, the remaining components are appended as typed without further
    // lookups, which is how a new file keeps the case it is given.
    bool present = true;  // every component so far exists as a directory
    bool linked = false;  // some component is a link
    HostEntry entry;
    entry.type = fs::file_type::directory;
    // A name found in the drive's folder proves the folder is there; only a miss needs to ask.
    auto check_folder = [&](struct ::stat& status) {
        if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            throw Error(ErrorCode::DiskNotReady, std::string(path));
    };
    // The root has no component to look up, so the folder itself is checked, and its status goes
    // into entry for use as out.seen below.
    if (parts.empty())
        check_folder(entry.status);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        bool is_last = i + 1 == parts.size();
        if (present) {
            // A last component with wildcards is not looked up, since it names no single entry. It
            // counts as missing, and kill() matches it against the listing.
            bool found = !(is_last && last == LastComponent::Pattern && has_wildcards(parts[i]))
                && find_stored_name(host, parts[i], entry);
            if (!found && i == 0) {
                struct ::stat status {};
                check_folder(status);
            }
            if (found) {
                linked = linked || entry.type == fs::file_type::symlink;
            } else {
                present = false;
                // This point is reached only while the components before were existing
                // directories. For C:\IWAVE\NEW\A.TXT with NEW missing, the miss is not the last
                // component, so the parent does not exist.
                out.parent_exists = is_last;
            }
        }
        host = host_child(host, parts[i]);
        // A file in the middle of a path ends the walk. Behind a link the host has to be asked,
        // because entry describes the link and not its target.
        if (present && !is_last && !(linked ? host_is_directory(host) : entry.type == fs::file_type::directory))
            present = false;
    }
    out.host = fs::path(std::move(host));
    if (parts.empty())
        out.parent_exists = true;
    if (present) {
        out.parent_exists = true;
        // For a link the target decides: a dangling one has a parent but does not exist.
        if (linked) {
            std::error_code ec;
            fs::file_status status = fs::status(out.host, ec);
            out.exists = !ec && fs::exists(status);
            out.directory = out.exists && fs::is_directory(status);
        } else {
            out.exists = fs::exists(fs::file_status(entry.type));
            out.directory = entry.type == fs::file_type::directory;
            // Filled only for paths without links. listing() needs it to use the kept listing, so
            // a directory reached through a link is read anew.
            out.seen = entry.status;
        }
    }
    // Links may lead anywhere on the host; only those that stay in the drive's folder count. A path
    // whose existing components are no links stays in the folder by construction.
    if (linked) {
        // weakly_canonical accepts a missing tail, so a new file below a link is checked too. A
        // path that cannot be resolved counts as outside.
        std::error_code ec;
        fs::path real = fs::weakly_canonical(out.host, ec);
        if (ec || !host_path_inside(real, folder))
            throw Error(ErrorCode::PathNotFound, std::string(path));
    }
    out.parts = std::move(parts);
    return out;
}

void FileSystem::ch_drive(std::string_view drive)
{
    if (drive.empty() || !std::isalpha(static_cast<unsigned char>(drive[0])))
        throw Error(ErrorCode::InvalidCall, std::string(drive));
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
    if (!drives_.present(letter))
        throw Error(ErrorCode::DeviceUnavailable, std::string(drive));
    if (!drives_.ready(letter))
        throw Error(ErrorCode::DiskNotReady, std::string(drive));
    // Set after both checks, so a refused change leaves the old drive current.
    current_drive_ = letter;
}

void FileSystem::ch_dir(std::string_view path)
{
    ResolvedPath dir = resolve(path);
    if (!dir.directory)
        throw Error(ErrorCode::PathNotFound, std::string(path));
    // The parts carry the stored case, which remove_directory() relies on when it compares them
    // exactly.
    current_dirs_[dir.drive] = dir.parts;
}

std::string FileSystem::cur_dir(char drive) const
{
    char letter = drive == 0 ? current_drive_ : static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
    // Readiness is not asked for, so a drive that is not ready still tells its directory.
    if (!drives_.present(letter))
        throw Error(ErrorCode::DeviceUnavailable, std::string(1, letter) + ":");
    auto it = current_dirs_.find(letter);
    return join_windows_path(letter, it == current_dirs_.end() ? std::vector<std::string>{} : it->second);
}

std::string FileSystem::full_path(std::string_view path) const { return resolve(path).windows(); }

std::filesystem::path FileSystem::host_path(std::string_view path) const { return resolve(path).host; }

bool FileSystem::exists(std::string_view path) const { return resolve(path).exists; }

bool FileSystem::file_exists(std::string_view path) const
{
    auto r = resolve(path);
    return r.exists && !r.directory;
}

bool FileSystem::directory_exists(std::string_view path) const { return resolve(path).directory; }

std::optional<std::string> FileSystem::directory_path(std::string_view path) const
{
    auto r = resolve(path);
    if (!r.directory)
        return std::nullopt;
    return r.windows();
}

void FileSystem::set_fault(std::string_view path, std::optional<FaultKind> fault)
{
    // Parsed without resolve(), so a fault can be set for a file that does not exist or on a drive
    // that is not ready.
    WindowsPath parsed = parse_windows_path(path);
    std::vector<std::string> parts;
    for (auto& part : parsed.parts) {
        if (part != "..")
            parts.push_back(part);
        else if (!parts.empty())
            parts.pop_back();
    }
    auto key = to_upper_ascii(join_windows_path(parsed.drive.value_or(current_drive_), parts));
    if (fault)
        faults_[key] = *fault;
    else
        faults_.erase(key);
}

std::optional<FaultKind> FileSystem::fault(std::string_view path) const
{
    auto it = faults_.find(resolve(path).key());
    if (it == faults_.end())
        return std::nullopt;
    return it->second;
}

void FileSystem::check_readable(const ResolvedPath& file) const
{
    // Existence is tested before the fault, so a missing file marked locked gives 53, not 70.
    // Other fault kinds do not stop reading.
    if (!file.exists)
        throw Error(file.parent_exists ? ErrorCode::FileNotFound : ErrorCode::PathNotFound, file.windows());
    if (file.directory)
        throw Error(ErrorCode::PathFileAccess, file.windows());
    if (auto it = faults_.find(file.key()); it != faults_.end() && it->second == FaultKind::Locked)
        throw Error(ErrorCode::PermissionDenied, file.windows());
}

// A file that does not exist passes as long as its parent does, since writing may create it. The
// order of the tests decides which number a handler sees when several apply.
void FileSystem::check_writable(const ResolvedPath& file) const
{
    if (drives_.read_only(file.drive))
        throw Error(ErrorCode::PathFileAccess, file.windows());
    if (!file.parent_exists)
        throw Error(ErrorCode::PathNotFound, file.windows());
    if (file.directory)
        throw Error(ErrorCode::PathFileAccess, file.windows());
    // Any kind of fault refuses a write, also for a file not yet created.
    if (faults_.contains(file.key()) || held_read_only(file))
        throw Error(ErrorCode::PermissionDenied, file.windows());
}

bool FileSystem::held_read_only(const ResolvedPath& file) const
{
    // A new file has no host mode to ask about, and directories are left out, so their mode bits
    // do not block a rename.
    return file.exists && !file.directory && host_file_read_only(file.host);
}

} // namespace platform
