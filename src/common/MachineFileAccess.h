#pragma once

#include "toolkit/FileAccess.h"

namespace platform {
class Machine;
}

namespace common {

// The drive, directory and file list boxes and the rich-text box see the machine's drives and files.
class MachineFileAccess final : public toolkit::FileAccess {
public:
    explicit MachineFileAccess(platform::Machine& machine) : machine_(machine) {}

    std::vector<Drive> drives() override;
    char current_drive() override;
    std::string current_directory(char drive_letter) override;
    std::string resolve_directory(const std::string& path) override;
    std::vector<std::string> subdirectories(const std::string& directory) override;
    std::vector<std::string> files(const std::string& directory) override;
    // One lookup of the path; the directory and the file list of one folder share one host read.
    Listing open_directory(const std::string& path, Entries entries) override;
    std::string read_file(const std::string& path) override;
    void write_file(const std::string& path, const std::string& bytes) override;

private:
    platform::Machine& machine_;
};

} // namespace common
