/*
 * Does the work on the host's files and directories once FileSystem's checks have passed, and
 * turns host failures into the old error numbers. Each change of contents is built in memory and
 * goes through replace_file, the one place that tests free space, writes the host file and charges
 * the drive. Operations that change a directory drop the kept listing when they end, whether they
 * succeed or throw. The list calls share listing(), which answers from that cache or reads the
 * folder and may keep the result.
 */
#include "platform/CaseBlind.h"
#include "platform/Drives.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/HostFiles.h"
#include "platform/ResolvedPath.h"
#include "platform/WindowsPath.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool glob(std::string_view pattern, std::string_view name)
{
    // Iterative match with one backtrack point for the last '*'.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    auto same = [](char a, char b) { return iequals(std::string_view(&a, 1), std::string_view(&b, 1)); };
    while (n < name.size()) {
        // '*' is kept out of the literal comparison, so a star in the pattern reaches the branch
        // below even when the name holds the same character.
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes after it.
            // "A*.DAT" against "AB.X.DAT" first tries the dot after B, fails at X, and goes on
            // until the star covers "B.X". Earlier stars need no retry, because the last one can
            // absorb whatever they leave.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "A*" matches "A".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> split_patterns(std::string_view patterns)
{
    std::vector<std::string> out;
    while (true) {
        auto sep = patterns.find(';');
        auto one = trim(patterns.substr(0, sep));
        // Empty pieces are dropped: "*.EXE;;*.DAT" gives two patterns. A list with nothing but
        // separators falls back to "*.*" below.
        if (!one.empty())
            out.emplace_back(one);
        if (sep == std::string_view::npos)
            break;
        patterns.remove_prefix(sep + 1);
    }
    if (out.empty())
        out.emplace_back("*.*");
    return out;
}

// Drops the kept listing when a change ends, however it ends.
struct ForgetOnExit {
    ListingCache& listings;
    ~ForgetOnExit() { listings.forget(); }
};

// Gives 0 on failure instead of throwing. Free space is then reckoned as if the file were empty.
std::uint64_t host_size(const fs::path& file)
{
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

} // namespace

bool wildcard_match(std::string_view pattern, std::string_view name)
{
    if (glob(pattern, name))
        return true;
    // "NAME.*" also matches "NAME" (so "*.*" matches every name); "NAME." matches NAME without extension.
    if (pattern.ends_with(".*") && glob(pattern.substr(0, pattern.size() - 2), name))
        return true;
    // The test for a dot in the name is needed because the pattern loses its own: "*." becomes
    // "*", which would otherwise match "IW.INI" as well.
    if (pattern.ends_with('.') && name.find('.') == std::string_view::npos)
        return glob(pattern.substr(0, pattern.size() - 1), name);
    return false;
}

std::string FileSystem::read_bytes(std::string_view path) const
{
    ResolvedPath file = resolve(path);
    check_readable(file);
    return read_host_file(file.host);
}

std::string FileSystem::read_bytes(std::string_view path, std::uint64_t offset, std::size_t count) const
{
    ResolvedPath file = resolve(path);
    check_readable(file);
    // Reads just the wanted range with pread, so a small piece of a large file does not load the
    // whole.
    int fd = ::open(file.host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Error(error_code_for_errno(errno, 53), file.windows());
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        // pread may return fewer bytes than asked, so the loop goes on until count is reached or 0
        // marks the end of the file.
        ssize_t n = ::pread(fd, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Saved first, since close may overwrite errno.
            int err = errno;
            ::close(fd);
            throw Error(error_code_for_errno(err, 53), file.windows());
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts the buffer to what was read: 4 bytes asked at offset 8 of a 10-byte file give 2, and an
    // offset past the end gives an empty string.
    bytes.resize(got);
    return bytes;
}

std::vector<std::string> FileSystem::read_lines(std::string_view path) const { return split_lines(read_bytes(path)); }

TextReader FileSystem::open_text(std::string_view path) const
{
    ResolvedPath file = resolve(path);
    check_readable(file);
    return TextReader(file.windows(), split_lines(read_host_file(file.host)));
}

void FileSystem::replace_file(const ResolvedPath& file, std::string_view bytes)
{
    // Stands before the first check so that the listing is dropped on each way out, including a
    // write that fails on the host.
    ForgetOnExit forget{listings_};
    check_writable(file);
    std::uint64_t old_size = file.exists ? host_size(file.host) : 0;
    // Signed, because a rewrite may shrink the file. 100 bytes over 40 need 60 free; 40 over 100
    // give -60, which needs no room and hands 60 back in the charge.
    auto growth = static_cast<std::int64_t>(bytes.size()) - static_cast<std::int64_t>(old_size);
    // growth > 0 must come before the cast, which would turn a negative growth into a huge number
    // and report a full disk.
    if (drives_.has_fixed_free(file.drive) && growth > 0 && static_cast<std::uint64_t>(growth) > drives_.free_bytes(file.drive))
        throw Error(ErrorCode::DiskFull, file.windows());
    write_host_file_atomically(file.host, bytes);
    // Charged after the write, so a write that throws leaves the drive's free space as it was.
    drives_.charge(file.drive, growth);
}

void FileSystem::write_bytes(std::string_view path, std::string_view bytes) { replace_file(resolve(path), bytes); }

std::string FileSystem::contents_to_rewrite(const ResolvedPath& file) const
{
    // Tested before reading, so a refused write costs no read. A new file returns before
    // check_readable, which would throw 53 for it.
    check_writable(file);
    if (!file.exists)
        return {};
    check_readable(file);
    return read_host_file(file.host);
}

void FileSystem::write_lines(std::string_view path, const std::vector<std::string>& lines)
{
    ResolvedPath file = resolve(path);
    std::string original = contents_to_rewrite(file);
    // rejoin_lines needs the old text to see which lines were kept and how they ended.
    replace_file(file, rejoin_lines(original, lines));
}

void FileSystem::append_bytes(std::string_view path, std::string_view bytes)
{
    ResolvedPath file = resolve(path);
    std::string content = contents_to_rewrite(file);
    content += bytes;
    replace_file(file, content);
}

void FileSystem::append_lines(std::string_view path, const std::vector<std::string>& lines)
{
    ResolvedPath file = resolve(path);
    std::string content = contents_to_rewrite(file);
    // A string of its own, so it stays valid while content grows below.
    const std::string end(line_end_of(content));
    // Without this the first new line would run on from an unfinished last one: "A", CR LF, "B"
    // plus the line "C" must become three lines. With no lines to add, the file's last line stays
    // unended.
    if (!lines.empty() && !content.empty() && content.back() != '\r' && content.back() != '\n')
        content += end;
    content += join_lines(lines, end);
    replace_file(file, content);
}

void FileSystem::write_bytes_at(std::string_view path, std::uint64_t offset, std::string_view bytes)
{
    ResolvedPath file = resolve(path);
    std::string content = contents_to_rewrite(file);
    // Only grows the content. 2 bytes at offset 5 of a 3-byte file make it 7 long, with zeros at 3
    // and 4; a write inside the file keeps the bytes after it.
    if (content.size() < offset + bytes.size())
        content.resize(offset + bytes.size(), '\0');
    std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(offset));
    replace_file(file, content);
}

void FileSystem::copy_file(std::string_view source, std::string_view target)
{
    ResolvedPath from = resolve(source);
    check_readable(from);
    ResolvedPath to = resolve(target);
    // replace_file tests this again; testing here spares reading the source when the target is
    // refused.
    check_writable(to);
    // The source is read completely before the target is replaced, so a file can be copied onto
    // itself.
    replace_file(to, read_host_file(from.host));
}

void FileSystem::kill(std::string_view pattern)
{
    ForgetOnExit forget{listings_};
    ResolvedPath target = resolve(pattern, LastComponent::Pattern);
    // A path to the root has no last component, and back() on the next line needs one.
    if (target.parts.empty())
        throw Error(ErrorCode::FileNotFound, std::string(pattern));
    const std::string& last = target.parts.back();
    if (!target.parent_exists)
        throw Error(ErrorCode::PathNotFound, std::string(pattern));
    std::vector<ResolvedPath> victims;
    if (!has_wildcards(last)) {
        // A directory is passed over, so naming one gives 53 as if nothing matched.
        if (target.exists && !target.directory)
            victims.push_back(target);
    } else {
        auto parent = target;
        parent.parts.pop_back();
        // list_files returns files only, so directories that fit the pattern are left alone. The
        // victims are collected before the first delete, and the deletes do not disturb the
        // listing being walked.
        for (const auto& name : list_files(parent.windows(), last)) {
            auto file = parent;
            file.parts.push_back(name);
            // target.host ends in the pattern itself, so its parent is the folder, and the stored
            // name takes the pattern's place.
            file.host = target.host.parent_path() / name;
            file.exists = true;
            file.parent_exists = true;
            victims.push_back(std::move(file));
        }
    }
    if (victims.empty())
        throw Error(ErrorCode::FileNotFound, std::string(pattern));
    // Every file must be deletable before any goes, so a refusal deletes nothing.
    for (const auto& file : victims)
        check_writable(file);
    for (const auto& file : victims) {
        // The size has to be taken before the unlink; afterwards host_size would give 0 and no
        // space would be returned to the drive.
        std::uint64_t size = host_size(file.host);
        if (::unlink(file.host.c_str()) != 0)
            throw Error(error_code_for_errno(errno, 53), file.windows());
        drives_.charge(file.drive, -static_cast<std::int64_t>(size));
    }
}

void FileSystem::make_directory(std::string_view path)
{
    ForgetOnExit forget{listings_};
    ResolvedPath dir = resolve(path);
    if (drives_.read_only(dir.drive))
        throw Error(ErrorCode::PathFileAccess, dir.windows());
    // The root counts as existing even without a name of its own, so both cases give 75.
    if (dir.exists || dir.parts.empty())
        throw Error(ErrorCode::PathFileAccess, dir.windows());
    if (!dir.parent_exists)
        throw Error(ErrorCode::PathNotFound, dir.windows());
    if (::mkdir(dir.host.c_str(), 0755) != 0)
        throw Error(error_code_for_errno(errno, 76), dir.windows());
}

void FileSystem::remove_directory(std::string_view path)
{
    ForgetOnExit forget{listings_};
    ResolvedPath dir = resolve(path);
    if (!dir.directory)
        throw Error(ErrorCode::PathNotFound, dir.windows());
    // A drive's root cannot be removed, whatever it holds.
    if (drives_.read_only(dir.drive) || dir.parts.empty())
        throw Error(ErrorCode::PathFileAccess, dir.windows());
    // A drive's current directory, or one above it, is in use.
    for (const auto& [letter, parts] : current_dirs_)
        if (letter == dir.drive && parts.size() >= dir.parts.size()
            && std::equal(dir.parts.begin(), dir.parts.end(), parts.begin()))
            throw Error(ErrorCode::PathFileAccess, dir.windows());
    // The host may report a directory with entries as ENOTEMPTY or EEXIST; both become 75, and
    // other failures go through the usual translation.
    if (::rmdir(dir.host.c_str()) != 0)
        throw Error(errno == ENOTEMPTY || errno == EEXIST ? static_cast<int>(ErrorCode::PathFileAccess) : error_code_for_errno(errno, 76),
                    dir.windows());
}

void FileSystem::rename(std::string_view from_path, std::string_view to_path)
{
    ForgetOnExit forget{listings_};
    ResolvedPath from = resolve(from_path);
    ResolvedPath to = resolve(to_path);
    if (!from.exists)
        throw Error(from.parent_exists ? ErrorCode::FileNotFound : ErrorCode::PathNotFound, from.windows());
    if (from.drive != to.drive)
        throw Error(ErrorCode::RenameAcrossDrives, to.windows());
    // The checks are made one by one because check_writable refuses directories, which may be
    // renamed.
    if (drives_.read_only(from.drive))
        throw Error(ErrorCode::PathFileAccess, from.windows());
    if (faults_.contains(from.key()) || held_read_only(from))
        throw Error(ErrorCode::PermissionDenied, from.windows());
    // Renaming to the same name in another case only changes its case.
    bool same_entry = to.exists && to.host == from.host;
    // resolve() gives the stored name, so "iw.ini" and "IW.INI" lead to the same host path when
    // only one is stored. That is how a change of case is told from a name already taken.
    if (to.exists && !same_entry)
        throw Error(ErrorCode::FileAlreadyExists, to.windows());
    if (!to.parent_exists)
        throw Error(ErrorCode::PathNotFound, to.windows());
    // C:\A to C:\A\B is refused: the target is longer and starts with the source's parts. Both
    // lists hold stored names, so an exact comparison is enough.
    if (from.directory && to.parts.size() > from.parts.size()
        && std::equal(from.parts.begin(), from.parts.end(), to.parts.begin()))
        throw Error(ErrorCode::InvalidCall, to.windows()); // into itself
    fs::path target = to.host;
    // to.host holds the old case here, so the new spelling is taken from the path as typed.
    // Otherwise the file would be renamed to its own name and nothing would change.
    if (same_entry) {
        WindowsPath wanted = parse_windows_path(to_path);
        target = to.host.parent_path() / wanted.parts.back();
    }
    if (::rename(from.host.c_str(), target.c_str()) != 0)
        throw Error(error_code_for_errno(errno, 53), from.windows());
}

// Reads a folder into two sorted lists, or returns the kept ones for the same host path and
// status. The result is shared and const, so callers can hold it after the cache has dropped it.
std::shared_ptr<const DirectoryListing> FileSystem::listing(const ResolvedPath& dir) const
{
    if (!dir.directory)
        throw Error(ErrorCode::PathNotFound, dir.windows());
    const std::string& host = dir.host.native();
    if (dir.seen)
        if (auto kept = listings_.find(host, *dir.seen))
            return kept;
    ::timespec started{};
    ::clock_gettime(CLOCK_REALTIME, &started);
    auto out = std::make_shared<DirectoryListing>();
    bool has_links = false;
    const fs::path folder = drives_.host_folder(dir.drive);
    ::DIR* stream = ::opendir(host.c_str());
    if (!stream)
        throw Error(error_code_for_errno(errno, 76), dir.windows());
    // Closes the folder on each way out, including the throws in the loop.
    std::unique_ptr<::DIR, int (*)(::DIR*)> closer(stream, ::closedir);
    std::string child = host + '/';
    // One buffer serves all entries: it is cut back to the folder and separator before each name
    // that needs a look.
    const std::size_t child_stem = child.size();
    while (true) {
        // readdir returns null both at the end and on failure. Only errno tells them apart, so it
        // is cleared before each call.
        errno = 0;
        const ::dirent* entry = ::readdir(stream);
        if (!entry) {
            if (errno != 0)
                throw Error(error_code_for_errno(errno, 76), dir.windows());
            break;
        }
        std::string_view name(entry->d_name);
        // Names that a Windows path could not address are left out, and so are names with the
        // temporary prefix, which are no files of the machine.
        if (!is_windows_name(name) || name.starts_with(temporary_prefix))
            continue;
        // The type the listing gives; only a link, or a host that gives none, costs a look.
        bool is_directory = entry->d_type == DT_DIR;
        bool is_file = entry->d_type == DT_REG;
        bool is_link = entry->d_type == DT_LNK;
        if (is_link || entry->d_type == DT_UNKNOWN) {
            child.resize(child_stem);
            child += name;
            struct ::stat status {};
            if (!is_link) {
                // An entry deleted since readdir is simply skipped; the listing does not fail for
                // it.
                if (::lstat(child.c_str(), &status) != 0)
                    continue;
                is_link = S_ISLNK(status.st_mode);
            }
            // Where a link leads can change without a change to this folder: such a listing is not kept.
            has_links = has_links || is_link;
            // stat replaces the status with the target's, so the link is listed as the file or
            // directory it leads to. A dangling link is skipped.
            if (is_link && ::stat(child.c_str(), &status) != 0)
                continue;
            is_directory = S_ISDIR(status.st_mode);
            is_file = S_ISREG(status.st_mode);
        }
        // Devices, pipes and sockets of the host appear in neither list.
        if (!is_directory && !is_file)
            continue;
        // Only a link can lead outside the drive's folder; plain entries need no look at the host.
        if (is_link) {
            std::error_code ec;
            fs::path real = fs::weakly_canonical(fs::path(child), ec);
            // The same rule as in resolve(): a link that leads out of the drive's folder would be
            // refused there, so it is not listed either.
            if (ec || !host_path_inside(real, folder))
                continue;
        }
        (is_directory ? out->directories : out->files).emplace_back(name);
    }
    auto by_name = [](const std::string& a, const std::string& b) { return iless(a, b); };
    std::sort(out->directories.begin(), out->directories.end(), by_name);
    std::sort(out->files.begin(), out->files.end(), by_name);
    // A listing without a status has nothing to be checked against later, so it is not kept. The
    // time passed on was taken before the folder was opened.
    if (dir.seen && !has_links)
        listings_.keep(host, *dir.seen, started, out);
    return out;
}

std::vector<std::string> FileSystem::list_directories(std::string_view directory) const
{
    // Returns a copy, so a caller may change its list without touching the kept listing.
    return listing(resolve(directory))->directories;
}

std::vector<std::string> FileSystem::list_files(std::string_view directory, std::string_view patterns) const
{
    auto entries = listing(resolve(directory));
    auto wanted = split_patterns(patterns);
    std::vector<std::string> out;
    // Goes through the names, not the patterns, so the sorted order is kept and a file that fits
    // two patterns, as with "*.exe;*.EXE", appears once.
    for (const auto& name : entries->files)
        if (std::any_of(wanted.begin(), wanted.end(), [&](const std::string& p) { return wildcard_match(p, name); }))
            out.push_back(name);
    return out;
}

std::optional<DirectoryContents> FileSystem::directory_contents(std::string_view path) const
{
    ResolvedPath dir = resolve(path);
    if (!dir.directory)
        return std::nullopt;
    auto entries = listing(dir);
    // Hands over the shared listing itself, without copying the names.
    return DirectoryContents{dir.windows(), std::move(entries)};
}

std::uint64_t FileSystem::file_length(std::string_view path) const
{
    ResolvedPath file = resolve(path);
    // A directory has no length here and is reported as a missing file.
    if (!file.exists || file.directory)
        throw Error(ErrorCode::FileNotFound, file.windows());
    std::error_code ec;
    auto size = fs::file_size(file.host, ec);
    // The file may have gone or become unreachable since resolve(), so the host's answer is tested
    // as well.
    if (ec)
        throw Error(error_code_for_errno(ec.value(), 53), file.windows());
    return size;
}

std::uint64_t FileSystem::find_first_size(std::string_view path) const
{
    // resolve() throws for a bad path, an absent drive or one that is not ready; here each of
    // these becomes 0. Host failures give 0 through host_size, so a result of 0 does not tell an
    // empty file from a missing one.
    try {
        ResolvedPath file = resolve(path);
        if (!file.exists || file.directory)
            return 0;
        return host_size(file.host);
    } catch (const Error&) {
        return 0;
    }
}

} // namespace platform
