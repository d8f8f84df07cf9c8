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
// bytes or the new ones, never a mix, and a failed write leaves the old file as it was.
void write_host_file_atomically(const std::filesystem::path& file, std::string_view bytes);
// The error number for a host errno value, given what was being done (53 or 76 for "not found").
int error_code_for_errno(int err, int not_found_code);
// Whether `path` is `folder` or lies below it (both absolute and normalised).
bool host_path_inside(const std::filesystem::path& path, const std::filesystem::path& folder);
// The prefix of the temporary copies, which listings leave out.
inline constexpr std::string_view temporary_prefix = ".~vornal-";

} // namespace platform
