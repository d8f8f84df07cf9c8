/*
 * Presents the machine's drives and files in the form the toolkit's boxes ask for. Drive letters
 * go out in lower case and are raised to upper case when one comes back in. A directory lookup
 * that finds nothing is turned into platform::Error 76 carrying the requested path; the other
 * calls pass on whatever the file system does.
 */
#include "common/MachineFileAccess.h"

#include "platform/Drives.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"

#include <cctype>

namespace common {

std::vector<toolkit::FileAccess::Drive> MachineFileAccess::drives()
{
    std::vector<Drive> result;
    auto& drives = machine_.drives();
    for (char letter : drives.present_letters()) {
        Drive drive;
        // The inner cast matters because tolower is undefined for negative values other than EOF,
        // which a plain char can hold.
        drive.letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // The label is asked for only when the drive is ready; otherwise the drive is still
        // listed, with an empty label.
        drive.label = drives.ready(letter) ? drives.label(letter) : std::string{};
        result.push_back(drive);
    }
    return result;
}

char MachineFileAccess::current_drive()
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(machine_.files().current_drive())));
}

std::string MachineFileAccess::current_directory(char drive_letter)
{
    return machine_.files().cur_dir(static_cast<char>(std::toupper(static_cast<unsigned char>(drive_letter))));
}

std::string MachineFileAccess::resolve_directory(const std::string& path)
{
    auto full = machine_.files().directory_path(path);
    if (!full)
        throw platform::Error(76, path);
    return *full;
}

std::vector<std::string> MachineFileAccess::subdirectories(const std::string& directory)
{
    return machine_.files().list_directories(directory);
}

std::vector<std::string> MachineFileAccess::files(const std::string& directory)
{
    return machine_.files().list_files(directory, "*.*");
}

toolkit::FileAccess::Listing MachineFileAccess::open_directory(const std::string& path, Entries entries)
{
    auto contents = machine_.files().directory_contents(path);
    if (!contents)
        throw platform::Error(76, path);
    // Picks one of the two lists by reference. It refers into entries, not into the path that is
    // moved out below, so that move leaves it intact.
    const auto& names = entries == Entries::Subdirectories ? contents->entries->directories : contents->entries->files;
    return Listing{std::move(contents->path), names};
}

std::string MachineFileAccess::read_file(const std::string& path) { return machine_.files().read_bytes(path); }

void MachineFileAccess::write_file(const std::string& path, const std::string& bytes)
{
    machine_.files().write_bytes(path, bytes);
}

} // namespace common
