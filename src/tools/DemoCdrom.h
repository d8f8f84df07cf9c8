#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class MachineLayout;
}

namespace tools {

// The soundbank CD-ROM of the demo machine, in drive D:
//   D:\ZADEZIR   the eleven bank files: eight .FFF patch directories and three .DAT sample files
//   D:\KVX       the control panel's directory as it ships (add_program_directory)
//   D:\Digests   Digest2.txt to Digest34.txt, read by the keep-awake
// Everything is made here; the .FFF files come from FffWriter and point into the .DAT files.
class DemoCdrom {
public:
    static constexpr char drive = 'D';
    static constexpr std::string_view bank_directory = "D:\\ZADEZIR";
    static constexpr std::string_view program_directory = "D:\\KVX";
    static constexpr std::string_view digests_directory = "D:\\Digests";

    // The bank files in their copy order.
    static const std::vector<std::string>& bank_files();
    // The bytes of one bank file (upper-case name as in bank_files()); empty for any other name.
    static std::string bank_file_bytes(std::string_view name);

    static std::string readme_text();
    static std::string digest_text(int number);

    // Adds all of it to the layout; the base world has already added the empty drive D.
    static void add_to(platform::MachineLayout& layout);
};

} // namespace tools
