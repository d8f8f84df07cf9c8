/*
 * Reads, replaces and checks files through POSIX calls, turning a failed call's errno into one of
 * the program's own error numbers, thrown with the path the caller asked for. Reading and writing
 * both loop until all bytes have moved, since one system call may move only part of them.
 * Replacing a file goes through a temporary copy that is removed again when a later step fails.
 * The mode test behind the read-only query also guards the replacement, so the two agree.
 */
#include "platform/HostFiles.h"

#include "platform/Error.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Compares whole path elements, not characters: "/a/bc" is not inside "/a/b", because "bc" differs
// from "b". Running out of `path` first means it lies above `folder`.
bool host_path_inside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty())
            continue;
        if (p == path.end() || *p != *f)
            return false;
    }
    return true;
}

int error_code_for_errno(int err, int not_found_code)
{
    switch (err) {
    case ENOENT:
        // Only ENOENT takes the caller's code; ENOTDIR means a parent in the path is not a
        // directory, so it is a path error for every caller.
        return not_found_code;
    case ENOTDIR:
        return static_cast<int>(ErrorCode::PathNotFound);
    case EACCES:
    case EPERM:
    case ETXTBSY:
        return static_cast<int>(ErrorCode::PermissionDenied);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return static_cast<int>(ErrorCode::DiskFull);
    case EEXIST:
        return static_cast<int>(ErrorCode::FileAlreadyExists);
    case EIO:
        return static_cast<int>(ErrorCode::DeviceIoError);
    case ENAMETOOLONG:
        return static_cast<int>(ErrorCode::BadFileName);
    default:
        return static_cast<int>(ErrorCode::PathFileAccess);
    }
}

std::string read_host_file(const std::filesystem::path& file)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Error(error_code_for_errno(errno, static_cast<int>(ErrorCode::FileNotFound)), file.string());
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // close() may overwrite errno, so it is saved first.
            int err = errno;
            ::close(fd);
            // A directory can be opened with O_RDONLY; it is the read that then fails with EISDIR.
            throw Error(err == EISDIR ? static_cast<int>(ErrorCode::PathFileAccess) : error_code_for_errno(err, 53), file.string());
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

namespace {

constexpr mode_t write_bits = S_IWUSR | S_IWGRP | S_IWOTH;

// Mode 0444 & 0222 is 0, so read-only; 0464 leaves 0020, so not. Directories never count.
bool is_read_only(const struct ::stat& status) { return S_ISREG(status.st_mode) && (status.st_mode & write_bits) == 0; }

} // namespace

bool host_file_read_only(const std::filesystem::path& file)
{
    struct ::stat status {};
    // A file that cannot be examined, such as a missing one, gives false.
    return ::stat(file.c_str(), &status) == 0 && is_read_only(status);
}

void write_host_file_atomically(const std::filesystem::path& file, std::string_view bytes)
{
    static std::atomic<unsigned> counter{0};
    struct ::stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0;
    // A file the host itself holds read-only stays as it is, as Windows would keep it.
    if (replacing && is_read_only(old))
        throw Error(ErrorCode::PermissionDenied, file.string());
    // The copy goes in the target's own folder because rename() cannot cross file systems. Process
    // id and counter keep names apart between processes and threads.
    auto temporary = file.parent_path()
        / (std::string(temporary_prefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-"
           + ".tmp");
    // O_EXCL makes an existing file of that name an error instead of overwriting it.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        throw Error(error_code_for_errno(errno, static_cast<int>(ErrorCode::PathNotFound)), file.string());
    // Always throws, so no caller continues after it. `err` is a copy, which the cleanup calls
    // cannot change.
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw Error(error_code_for_errno(err, static_cast<int>(ErrorCode::PathNotFound)), file.string());
    };
    // The replacement is the same file to the host: same permissions (fchmod is not cut by the umask).
    if (replacing && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0)
        fail(errno);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        // After a short write, say 60 of 100 bytes, the next pass sends the remaining 40.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // close() can report a delayed write error, so it is checked before the rename, while the old
    // file is still in place. `fail` would close the descriptor twice.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temporary.c_str());
        throw Error(error_code_for_errno(err, static_cast<int>(ErrorCode::PathNotFound)), file.string());
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(temporary.c_str());
        throw Error(err == EISDIR ? static_cast<int>(ErrorCode::PathFileAccess) : error_code_for_errno(err, 76), file.string());
    }
}

} // namespace platform
