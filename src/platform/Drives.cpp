/*
 * Maps the drive letters of the machine to host folders and answers questions about their type,
 * readiness and space. The constructor builds the table from the description and refuses folders
 * that lie outside the machine root. Later calls go through find(), which ignores case, and treat
 * an unknown letter like an absent drive. Free space comes from one of two sources: a fixed figure
 * that charge() keeps up to date, or a fresh statvfs call on the folder when no figure is set.
 */
#include "platform/Drives.h"

#include "platform/Error.h"
#include "platform/HostFiles.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <sys/statvfs.h>

namespace platform {

namespace {

char upper_letter(char letter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(letter))); }

// Cuts large values to the 32-bit maximum, where a plain cast would wrap: 4294967296 would become
// 0.
std::uint32_t clamp32(std::uint64_t n) { return static_cast<std::uint32_t>(std::min<std::uint64_t>(n, std::numeric_limits<std::uint32_t>::max())); }

} // namespace

// Throws PathNotFound if the root cannot be resolved or a described drive has no usable folder, so
// a finished object has passed these checks.
Drives::Drives(const std::filesystem::path& root, const Description& description)
{
    std::error_code ec;
    auto base = std::filesystem::weakly_canonical(std::filesystem::absolute(root), ec);
    if (ec)
        throw Error(ErrorCode::PathNotFound, root.string());
    // Entered as absent first, so that letters() lists C to L even when the description names none
    // of them. Described drives then overwrite their entries.
    for (char letter = 'C'; letter <= 'L'; ++letter)
        drives_[letter] = Drive{};
    for (const auto& [letter, described] : description.drives()) {
        Drive drive;
        drive.type = described.type;
        if (described.type != DriveType::NoRootDir) {
            drive.ready = described.ready;
            drive.free = described.free;
            drive.size = described.size;
            drive.label = described.label;
            // Links are resolved before the comparison with the equally resolved root, so a folder
            // that is a link leading out of the root is refused. The weak form allows a path whose
            // last parts do not exist, which a drive that is not ready may have.
            auto folder = std::filesystem::weakly_canonical(base / described.path, ec);
            if (ec || !host_path_inside(folder, base))
                throw Error(ErrorCode::PathNotFound, "folder of drive " + std::string(1, letter) + ": " + described.path);
            // A drive without its medium may lack its folder; every other drive must have one.
            if (drive.ready && !std::filesystem::is_directory(folder, ec))
                throw Error(ErrorCode::PathNotFound, "folder of drive " + std::string(1, letter) + ": " + (base / described.path).string());
            drive.folder = folder;
        }
        drives_[upper_letter(letter)] = std::move(drive);
    }
}

// Null means the letter is not in the table. An absent drive may still be found, so callers that
// need a present one test its type too.
const Drives::Drive* Drives::find(char letter) const
{
    auto it = drives_.find(upper_letter(letter));
    return it == drives_.end() ? nullptr : &it->second;
}

Drives::Drive* Drives::find(char letter)
{
    auto it = drives_.find(upper_letter(letter));
    return it == drives_.end() ? nullptr : &it->second;
}

std::vector<char> Drives::letters() const
{
    std::vector<char> out;
    for (const auto& [letter, drive] : drives_)
        out.push_back(letter);
    return out;
}

std::vector<char> Drives::present_letters() const
{
    std::vector<char> out;
    for (const auto& [letter, drive] : drives_)
        if (drive.type != DriveType::NoRootDir)
            out.push_back(letter);
    return out;
}

DriveType Drives::type(char letter) const
{
    const Drive* drive = find(letter);
    return drive ? drive->type : DriveType::NoRootDir;
}

bool Drives::ready(char letter) const
{
    const Drive* drive = find(letter);
    return drive && drive->type != DriveType::NoRootDir && drive->ready;
}

std::string Drives::label(char letter) const
{
    const Drive* drive = find(letter);
    return drive ? drive->label : std::string();
}

std::filesystem::path Drives::host_folder(char letter) const
{
    const Drive* drive = find(letter);
    return drive ? drive->folder : std::filesystem::path();
}

// Separates two cases: "1:\" or "C" is no root path and gives Unknown, while a well-formed "Z:\"
// that is not in the table gives NoRootDir.
DriveType Drives::drive_type(std::string_view root_path) const
{
    if (root_path.size() < 2 || !std::isalpha(static_cast<unsigned char>(root_path[0])) || root_path[1] != ':')
        return DriveType::Unknown;
    return type(root_path[0]);
}

// The full 64-bit figure, unlike the clamped counts of disk_free_space(). Zero can mean a full
// drive, one that is absent or not ready, or a failed statvfs.
std::uint64_t Drives::free_bytes(char letter) const
{
    const Drive* drive = find(letter);
    if (!drive || drive->type == DriveType::NoRootDir || !drive->ready)
        return 0;
    if (drive->free)
        return *drive->free;
    struct statvfs fs {};
    if (::statvfs(drive->folder.c_str(), &fs) != 0)
        return 0;
    // Widened before multiplying so the product is formed in 64 bits. f_bavail counts the blocks
    // open to unprivileged users, not those held in reserve.
    return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

bool Drives::has_fixed_free(char letter) const
{
    const Drive* drive = find(letter);
    return drive && drive->free.has_value();
}

// Does nothing on a measured drive, where the host's own figure already follows the writes.
void Drives::charge(char letter, std::int64_t bytes)
{
    Drive* drive = find(letter);
    if (!drive || !drive->free)
        return;
    // Stops at zero, since the unsigned figure would otherwise wrap: 100 free charged with 150
    // leaves 0. A charge of -50 then brings it to 50.
    if (bytes >= 0)
        *drive->free -= std::min<std::uint64_t>(*drive->free, static_cast<std::uint64_t>(bytes));
    else
        *drive->free += static_cast<std::uint64_t>(-bytes);
}

DiskFreeSpace Drives::disk_free_space(std::string_view root_path) const
{
    DiskFreeSpace out;
    if (drive_type(root_path) == DriveType::Unknown)
        return out;
    char letter = root_path[0];
    const Drive* drive = find(letter);
    if (!drive || drive->type == DriveType::NoRootDir || !drive->ready)
        return out;
    if (drive->free) {
        // Keeps the total from falling below the free space. With no size the total equals the
        // free figure; a size of 1000 with 1500 free reports 1500.
        std::uint64_t total = std::max(drive->size.value_or(*drive->free), *drive->free);
        out = {1, 1, clamp32(*drive->free), clamp32(total), true};
        return out;
    }
    struct statvfs fs {};
    if (::statvfs(drive->folder.c_str(), &fs) != 0)
        return out;
    // Must equal the 64 sectors of 512 bytes reported below. With 100000 bytes free the division
    // gives 3 clusters, which a caller multiplies back to 98304.
    constexpr std::uint64_t cluster = 32768;
    std::uint64_t free = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
    std::uint64_t total = drive->size.value_or(static_cast<std::uint64_t>(fs.f_blocks) * fs.f_frsize);
    out = {64, 512, clamp32(free / cluster), clamp32(total / cluster), true};
    return out;
}

void Drives::set_ready(char letter, bool ready)
{
    if (Drive* drive = find(letter); drive && drive->type != DriveType::NoRootDir)
        drive->ready = ready;
}

// An empty value returns the drive to the host's measured space, and charge() then no longer
// applies to it.
void Drives::set_free(char letter, std::optional<std::uint64_t> free)
{
    if (Drive* drive = find(letter))
        drive->free = free;
}

} // namespace platform
