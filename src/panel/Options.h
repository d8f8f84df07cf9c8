#pragma once

#include "common/Context.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/PictureButton.h"

#include <optional>
#include <string>
#include <vector>

namespace panel {

// What a removal did in a drive's root, where only the bank's own files are deleted.
struct RootRemoval {
    std::string root;                  // "D:\"
    std::vector<std::string> deleted;  // names as they were stored
    std::vector<std::string> stuck;    // bank files that could not be deleted
    std::vector<std::string> others;   // the root's other .Dat and .Fff files, left alone
};

// The control panel's Options window: puts back the IW.INI the driver had before the soundbank came,
// removes the soundbank from the disk, the Windows directory and the settings store, quits, or closes.
// The restore and the removal both end the program; after either the next start installs again.
class Options : public toolkit::Form {
public:
    explicit Options(common::Context& context);

    common::Context& context;

    toolkit::Image Image1{*this, "Image1"}; // background
    toolkit::Image Image2{*this, "Image2"}; // above the buttons
    toolkit::PictureButton Command1{*this, "Command1"}; // restore IW.INI
    toolkit::PictureButton Command2{*this, "Command2"}; // remove the soundbank
    toolkit::PictureButton Command3{*this, "Command3"}; // quit
    toolkit::PictureButton Command4{*this, "Command4"}; // close (default button)

    // Shown modally, centred over `owner`.
    void show_over(const toolkit::Form& owner);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

private:
    void design();
    // Deletes the bank files of the directory a setting names; a drive root's own result, if any.
    std::optional<RootRemoval> delete_bank_files(const std::string& directory_setting);
    RootRemoval delete_bank_files_in_root(const std::string& root);
    void show_removed(const std::vector<RootRemoval>& roots);
};

// The directory that a removal may delete files in: a full path with a drive letter that names an
// existing directory below the drive's root, in its stored form. None for an empty or relative
// setting, a drive root (however it is written) or a path the machine cannot resolve.
std::optional<std::string> removable_directory(platform::Machine& machine, const std::string& path);

// A full path with a drive letter that comes to a drive's root ("D:\", "D:\BANK\.."), as "D:\".
// None for anything else.
std::optional<std::string> drive_root(platform::Machine& machine, const std::string& path);

} // namespace panel
