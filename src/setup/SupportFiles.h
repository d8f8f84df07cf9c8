#pragma once

#include <array>
#include <string_view>

namespace setup {

class Splashscreen;

// A support file as it ships in the program's directory and the name it is installed under in the
// Windows directory.
struct SupportFile {
    std::string_view shipped;
    std::string_view installed;
};

// DATA1.PAK to DATA8.PAK in their copy order.
const std::array<SupportFile, 8>& support_files();

// Installs the support files from `Kvx_Dir` into `Windows_Dir` and makes the first backup of IW.INI
// there, between the seventh and the eighth. The first copy that fails stops it: a "Red Alert!!" box,
// "Succesful Installation?" set to "No", and the end of the program; the copies already made stay.
void Xcopy_Files(Splashscreen& splash);

} // namespace setup
