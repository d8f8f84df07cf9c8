#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace setup {

class Drive_Selection;
class Splashscreen;

// The first run's search for the soundbank: drives C to L in turn, each walked depth-first through
// the start-up window's hidden drive, directory and file lists, until a drive holds "VORNAL_I.DAT" or
// "VORNAL_D.DAT"; on the way it notes the first directory that holds the program file. It then asks
// how to install and runs the installer steps, or ends the program when the user cancels or no drive
// holds the bank.
//
// The files lying in a drive's root count as found in the root: after the walk the pass scans the
// root itself, recorded with the root's path. Each directory is read once on the way in; going back
// up does not read the parent again (the walk keeps each level's list), so the cost grows with the
// tree and not with the square of a directory's width.
class Search {
public:
    // The steps after a find; they default to the real ones and tests may replace them.
    struct Steps {
        std::function<void()> start_cdrom_install;
        std::function<void()> xcopy_files;
        std::function<void()> iwinit_update;
        std::function<void()> save_settings;
    };

    Search(Splashscreen& splash, Drive_Selection& chooser);

    void Search_For_Files();
    // One pass over the drive of pass 1 (C) to 10 (L).
    void VornalDirectory(int pass, const std::string& data_name_1, const std::string& data_name_2,
                         const std::string& program_name_1, const std::string& program_name_2);
    void Dir();
    void CdUp(const std::string& path);
    void CdDown();
    void FileList();

    Steps steps;

private:
    void ask_and_install(int pass);
    void copy_branch(int pass);
    void in_place_branch();

    Splashscreen& splash_;
    Drive_Selection& chooser_;
    // The directories the walk has entered and not yet left, outermost first.
    std::vector<std::string> entered_;
};

} // namespace setup
