/*
 * Gathers the drives, folders, files, environment and registry of a machine in memory, then
 * creates them under a host root in one write(). The add and set calls return the object so they
 * can be chained. A drive has to be added before any path on it, because paths are checked as they
 * are added. They are kept in Windows form and translated again when written.
 */
#include "platform/MachineLayout.h"

#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/HostFiles.h"
#include "platform/WindowsPath.h"

namespace platform {

MachineLayout::MachineLayout(std::filesystem::path root)
    : root_(std::move(root))
{
}

MachineLayout& MachineLayout::add_drive(char letter, DriveSpec described)
{
    description_.set_drive(letter, std::move(described));
    return *this;
}

MachineLayout& MachineLayout::add_directory(std::string_view path)
{
    host_path(path); // checks the path now rather than at write()
    directories_.emplace_back(path);
    return *this;
}

MachineLayout& MachineLayout::add_file(std::string_view path, std::string bytes)
{
    // Throws before the file is queued, so a bad path leaves the layout unchanged.
    host_path(path);
    files_.push_back({std::string(path), std::move(bytes)});
    return *this;
}

MachineLayout& MachineLayout::add_text_file(std::string_view path, const std::vector<std::string>& lines)
{
    return add_file(path, join_lines(lines));
}

MachineLayout& MachineLayout::set_environment(const std::string& name, const std::string& value)
{
    description_.set_environment(name, value);
    return *this;
}

// Puts the parsed parts below the drive's folder: drive path "c" with parts DIR and A.TXT gives
// root_/c/DIR/A.TXT. It touches nothing on the host.
std::filesystem::path MachineLayout::host_path(std::string_view path) const
{
    WindowsPath parsed = parse_windows_path(path);
    if (!parsed.drive || !parsed.rooted)
        throw Error(ErrorCode::BadFileName, "a full path is needed: " + std::string(path));
    const DriveSpec* drive = description_.drive(*parsed.drive);
    if (!drive || drive->type == DriveType::NoRootDir)
        throw Error(ErrorCode::DeviceUnavailable, std::string(path));
    auto host = root_ / drive->path;
    for (const auto& part : parsed.parts) {
        // A ".." still left after parsing could climb out of the drive's folder.
        if (part == "..")
            throw Error(ErrorCode::PathNotFound, std::string(path));
        host /= part;
    }
    return host;
}

void MachineLayout::write() const
{
    std::filesystem::create_directories(root_);
    for (const auto& [letter, drive] : description_.drives())
        if (drive.type != DriveType::NoRootDir)
            std::filesystem::create_directories(root_ / drive.path);
    for (const auto& directory : directories_)
        std::filesystem::create_directories(host_path(directory));
    // Files are written in the order they were added, so a path added twice ends with the later
    // bytes.
    for (const auto& file : files_) {
        auto host = host_path(file.path);
        // The temporary copy is created beside the target, so the parent folder must exist first.
        std::filesystem::create_directories(host.parent_path());
        write_host_file_atomically(host, file.bytes);
    }
    description_.save(root_);
    auto registry = registry_.to_text();
    // A registry with the same text as a new, empty one gets no file.
    if (registry != Registry().to_text())
        write_host_file_atomically(root_ / Registry::file_name, registry);
}

} // namespace platform
