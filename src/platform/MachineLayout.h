#pragma once

#include "platform/Description.h"
#include "platform/Registry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A machine being laid out on the host before it is opened: its description, the files of its
// drives and its registry. The demo machine and the test harness build machines this way. Paths are
// full Windows paths ("C:\IWAVE\IW.INI") taken exactly as written; their drive must have been added.
class MachineLayout {
public:
    explicit MachineLayout(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    Description& description() { return description_; }
    const Description& description() const { return description_; }
    Registry& registry() { return registry_; }

    // Adds a drive; its folder (described.path, default the letter) is made by write(). Returns *this.
    MachineLayout& add_drive(char letter, DriveSpec described);
    MachineLayout& add_directory(std::string_view path);
    MachineLayout& add_file(std::string_view path, std::string bytes);
    // A text file whose lines each end with CR LF.
    MachineLayout& add_text_file(std::string_view path, const std::vector<std::string>& lines);
    MachineLayout& set_environment(const std::string& name, const std::string& value);

    // The host location of a Windows path of the layout.
    std::filesystem::path host_path(std::string_view path) const;

    // Makes the root, the drive folders, the directories and files, machine.ini and (when the
    // registry holds anything) registry.reg. Files already there are replaced.
    void write() const;

private:
    struct File {
        std::string path;
        std::string bytes;
    };
    std::filesystem::path root_;
    Description description_;
    Registry registry_;
    std::vector<std::string> directories_;
    std::vector<File> files_;
};

} // namespace platform
