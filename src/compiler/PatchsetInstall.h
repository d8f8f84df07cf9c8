#pragma once

#include "common/Context.h"
#include "common/FullCopyPass.h"
#include "toolkit/CommandButton.h"
#include "toolkit/DirListBox.h"
#include "toolkit/DriveListBox.h"
#include "toolkit/FileListBox.h"
#include "toolkit/Form.h"
#include "toolkit/Frame.h"
#include "toolkit/Label.h"
#include "toolkit/TextBox.h"
#include "toolkit/Timer.h"

#include <optional>
#include <string>
#include <vector>

namespace compiler {

// The patch-set installer. "Install!" enters a set of one to three .FFF files into IW.INI through the
// full-copy pass: a description line, a file-list line and a vendor section named by the section name.
// "Enable!" makes that set the default of IW.INI's "[vendors]" section and re-initialises the card;
// `Timer1` reads the card's answer 4000 ms later. IW.INI is only ever replaced whole, so a failed step
// leaves it as it was; every failure is told in a box and the form keeps its contents.
class PatchsetInstall : public toolkit::Form {
public:
    static constexpr const char* fff_pattern = "*.fff;*.FFF;*.Fff;*.fFF;*.FFf;*.ffF";

    PatchsetInstall(common::Context& context, toolkit::Form& menu);

    struct Fff_Slot {
        toolkit::TextBox& file;       // shown, disabled
        toolkit::TextBox& directory;  // hidden
        bool empty() const { return file.text().empty(); }
    };
    // First, Second and Third, 0-based.
    Fff_Slot slot(int index);

    // The lines "Install!" enters into IW.INI for the form as it is now.
    common::IwIniInserts inserts();

    toolkit::Frame Frame1{*this, "Frame1"}; // "Patchsets/.FFFs avaliable for use"
    toolkit::DriveListBox Drive1{*this, "Drive1"};
    toolkit::DirListBox Dir1{*this, "Dir1"};
    toolkit::FileListBox File1{*this, "File1"};
    toolkit::CommandButton Command2{*this, "Command2"}; // "Add"

    toolkit::Frame Frame2{*this, "Frame2"}; // "New Patchset"
    toolkit::Label Label1{*this, "Label1"};
    toolkit::TextBox Patchset_Description{*this, "Text1"};
    toolkit::Label Label2{*this, "Label2"};
    toolkit::TextBox Section_Name{*this, "Text8"};
    toolkit::Label Label3{*this, "Label3"};
    toolkit::TextBox Text2{*this, "Text2"};
    toolkit::TextBox Text5{*this, "Text5"};
    toolkit::Label Label4{*this, "Label4"};
    toolkit::TextBox Text3{*this, "Text3"};
    toolkit::TextBox Text6{*this, "Text6"};
    toolkit::Label Label5{*this, "Label5"};
    toolkit::TextBox Text4{*this, "Text4"};
    toolkit::TextBox Text7{*this, "Text7"};
    toolkit::CommandButton Command1{*this, "Command1"}; // "Install!"
    toolkit::CommandButton Command4{*this, "Command4"}; // "Remove all"
    toolkit::CommandButton Command5{*this, "Command5"}; // "Enable!"

    toolkit::CommandButton Command3{*this, "Command3"}; // "<-- Back"
    toolkit::Timer Timer1{*this, "Timer1"};             // the card's answer

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Timer1_Timer();
    void Text8_KeyPress(int& key_ascii);
    void Text8_Change();
    void Drive1_Change();
    void Dir1_Click();
    void Dir1_Change();

private:
    void design();
    void design_browser();
    void design_new_patchset();
    void empty_form();
    // A box for a failure of this window, with the error icon.
    void tell(const std::string& text, const std::string& title);
    // Names and descriptions that would break IW.INI's lines are refused before anything is written.
    bool entry_is_safe();
    // "default" names no set: refused with its box.
    bool name_is_usable();
    // A set is installed once, with at least one .FFF file; false (after its box) otherwise.
    bool has_files();
    bool set_is_new(const std::string& iw_ini);
    // Rewrites IW.INI's "[vendors]" default line; false (after its box) when that failed.
    bool make_default(const std::string& iw_ini);
    bool start_reinitialisation();

    common::Context& context_;
    toolkit::Form& menu_;
};

} // namespace compiler
