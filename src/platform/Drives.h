#pragma once

#include "platform/Description.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What GetDiskFreeSpaceA reports. All counts are 0 and ok false for a drive that is absent or not
// ready. A measured drive has clusters of 32768 bytes (64 sectors of 512), so the product of the first
// three counts is its free space rounded down to whole clusters; a drive whose free space the
// description fixes reports it to the byte (one sector of one byte per cluster). Counts beyond
// 4294967295 are cut to that.
struct DiskFreeSpace {
    std::uint32_t sectors_per_cluster = 0;
    std::uint32_t bytes_per_sector = 0;
    std::uint32_t free_clusters = 0;
    std::uint32_t total_clusters = 0;
    bool ok = false;
};

// The drives of the machine: C to L and every other letter the description names. A letter the
// description does not name is absent (no root directory). Each present drive is a host folder below
// the machine root; a CD-ROM drive is read-only; a drive that is not ready refuses every access.
class Drives {
public:
    Drives(const std::filesystem::path& root, const Description& description);

    // Every letter the machine knows, upper case, in order: C..L and those the description adds.
    std::vector<char> letters() const;
    // The letters that are present (not absent), in order.
    std::vector<char> present_letters() const;

    // Letters are case-blind. An unknown letter is absent.
    DriveType type(char letter) const;
    bool present(char letter) const { return type(letter) != DriveType::NoRootDir; }
    bool ready(char letter) const;
    bool read_only(char letter) const { return type(letter) == DriveType::CdRom; }
    std::string label(char letter) const;
    // The drive's host folder (canonical); empty for an absent drive.
    std::filesystem::path host_folder(char letter) const;

    // GetDriveTypeA on a root path: "C:\", "c:", "C:\IWAVE" (only the letter counts). A text that
    // does not start with a letter and a colon gives Unknown (0).
    DriveType drive_type(std::string_view root_path) const;
    // GetDiskFreeSpaceA on a root path such as "D:\".
    DiskFreeSpace disk_free_space(std::string_view root_path) const;

    // Free bytes of a present, ready drive: the description's figure (as changed by writes and
    // deletes since) or the host's.
    std::uint64_t free_bytes(char letter) const;
    // True when the description fixes the drive's free space, so writes are counted against it.
    bool has_fixed_free(char letter) const;
    // Counts `bytes` more (positive) or fewer (negative) bytes in use on a drive with fixed free space.
    void charge(char letter, std::int64_t bytes);

    // Changes at run time, for tests and for the machine's own programs (an ejected disc).
    void set_ready(char letter, bool ready);
    void set_free(char letter, std::optional<std::uint64_t> free);

private:
    struct Drive {
        DriveType type = DriveType::NoRootDir;
        std::filesystem::path folder;
        bool ready = false;
        std::optional<std::uint64_t> free;
        std::optional<std::uint64_t> size;
        std::string label;
    };
    const Drive* find(char letter) const;
    Drive* find(char letter);

    std::map<char, Drive> drives_;
};

} // namespace platform
