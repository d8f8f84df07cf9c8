#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Host file access under the machine's files and its own state files. Failures are platform::Error
// with the nearest old runtime number.

// The whole file. Missing: 53.
std::string read_host_file(const std::filesystem::path& file);
// Writes a new copy beside `file` and renames it over the old one: a reader or a crash sees the old
// bytes or the new ones, never a mix, and a failed write leaves the old file as it was. The new copy
// keeps the mode of the file it replaces; a file the host holds read-only is refused (70).
void write_host_file_atomically(const std::filesystem::path& file, std::string_view bytes);
// Whether the host holds `file` read-only: an existing file without a write bit for anyone. Decided
// from the mode bits, since access() grants root every write.
bool host_file_read_only(const std::filesystem::path& file);
// The error number for a host errno value, given what was being done (53 or 76 for "not found").
int error_code_for_errno(int err, int not_found_code);
// Whether `path` is `folder` or lies below it (both absolute and normalised).
bool host_path_inside(const std::filesystem::path& path, const std::filesystem::path& folder);
// The prefix of the temporary copies, which listings leave out.
inline constexpr std::string_view temporary_prefix = ".~vornal-";

} // namespace platform
