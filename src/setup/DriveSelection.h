#pragma once

#include "common/Context.h"
#include "toolkit/CommandButton.h"
#include "toolkit/DirListBox.h"
#include "toolkit/DriveListBox.h"
#include "toolkit/Form.h"
#include "toolkit/Line.h"
#include "toolkit/TextBox.h"

#include <string_view>

namespace setup {

class Splashscreen;

// The directory chooser of the first run, shown modally by the bank copy. Its caption tells the mode:
// in copy mode the user picks where the bank goes, in update mode where it comes from (the old files'
// directory is the target then). `Chosen_Dir` shows the directory opened last. OK is the only way
// out, and it refuses to close while no directory has been opened, so the copy never gets an empty
// target or source; a drive that cannot be read or a directory that cannot be made is reported and
// the chooser stays as it was.
class Drive_Selection : public toolkit::Form {
public:
    static constexpr std::string_view copy_caption = "Which directory to copy soundbank to?";
    static constexpr std::string_view update_caption = "Copy soundbank from Where?";

    enum class Mode { Copy, Update };

    Drive_Selection(common::Context& context, Splashscreen& splash);

    Mode mode() const;

    toolkit::DriveListBox Drive1{*this, "Drive1"};
    toolkit::DirListBox Dir1{*this, "Dir1"};
    toolkit::CommandButton Command1{*this, "Command1"};  // "Make directory"
    toolkit::CommandButton Command2{*this, "Command2"};  // "OK"
    toolkit::Line Line1{*this, "Line1"};
    toolkit::TextBox Chosen_Dir{*this, "Chosen_Dir"};

    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();
    void Command2_Click();

private:
    void design();

    common::Context& context_;
    Splashscreen& splash_;
};

} // namespace setup
