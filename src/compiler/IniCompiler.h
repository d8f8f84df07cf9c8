#pragma once

#include "common/Context.h"
#include "compiler/ConfigEntryList.h"
#include "toolkit/CommandButton.h"
#include "toolkit/DirListBox.h"
#include "toolkit/DriveListBox.h"
#include "toolkit/FileListBox.h"
#include "toolkit/Form.h"
#include "toolkit/Frame.h"
#include "toolkit/HScrollBar.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/PictureButton.h"
#include "toolkit/TextBox.h"

#include <functional>
#include <string>

namespace compiler {

// Bankwright's .INI compiler: builds a gIPC configuration from .PAT files picked in its browser, each
// added as an instrument or a drum with a bank, a patch number and an exclusion group, and writes it
// into the browsed directory. "<-- Back" only hides it, so its lists live until the program ends.
class Ini : public toolkit::Form {
public:
    explicit Ini(common::Context& context);

    common::Context& context;

    // The date in the head of a written file; the system's short date by default.
    std::function<std::string()> short_date;
    // "<-- Back": gives the focus to the menu once the window is hidden.
    std::function<void()> focus_menu;

    toolkit::Frame Frame1{*this, "Frame1"}; // "Patches avaliable for use"
    toolkit::DriveListBox Drive1{*this, "Drive1"};
    toolkit::DirListBox Dir1{*this, "Dir1"};
    toolkit::FileListBox File1{*this, "File1"};

    toolkit::Label Label1{*this, "Label1"}; // "Instruments"
    toolkit::ListBox List1{*this, "List1"};
    toolkit::Label Label2{*this, "Label2"}; // "Drums"
    toolkit::ListBox List2{*this, "List2"};

    toolkit::Label Label3{*this, "Label3"}; // the picked file's name
    toolkit::Label Label4{*this, "Label4"}; // its size in bytes
    toolkit::TextBox Picked_Patch_Name{*this, "Picked_Patch_Name"};
    // "inst" or "drum": the list the sliders and the trash act on.
    toolkit::TextBox Current_Kind{*this, "Current_Kind"};

    toolkit::Label Label5{*this, "Label5"}; // "Bank number"
    toolkit::HScrollBar HScroll1{*this, "HScroll1"};
    toolkit::Label Label7{*this, "Label7"};
    toolkit::Label Label6{*this, "Label6"}; // "Patch number"
    toolkit::HScrollBar HScroll2{*this, "HScroll2"};
    toolkit::Label Label8{*this, "Label8"};
    toolkit::Label Label9{*this, "Label9"}; // "Exclusion group"
    toolkit::HScrollBar HScroll3{*this, "HScroll3"};
    toolkit::Label Label10{*this, "Label10"};

    toolkit::Label Label11{*this, "Label11"}; // ".INI filename -->"
    toolkit::TextBox Text2{*this, "Text2"};

    toolkit::CommandButton Command3{*this, "Command3"}; // "Add instrument"
    toolkit::CommandButton Command4{*this, "Command4"}; // "Add drum"
    toolkit::PictureButton Command7{*this, "Command7"}; // the trash can
    toolkit::CommandButton Command5{*this, "Command5"}; // "Clear i. list"
    toolkit::CommandButton Command6{*this, "Command6"}; // "Clear d. list"
    toolkit::CommandButton Command2{*this, "Command2"}; // "Compile"
    toolkit::CommandButton Command1{*this, "Command1"}; // "<-- Back"

    ConfigEntryList instruments{List1};
    ConfigEntryList drums{List2};

    void File1_Click();
    void Command3_Click();
    void Command4_Click();
    void List1_Click();
    void List2_Click();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void Command7_Click();
    void Command5_Click();
    void Command6_Click();
    void Command2_Click();
    void Command1_Click();
    void Drive1_Change();
    void Dir1_Change();

private:
    void design();
    void design_lists();
    void design_sliders();
    void design_buttons();
    void wire_events();
    void add_entry(ConfigEntryList& list, const char* kind, int first_number);
    void pick_entry(ConfigEntryList& list, const char* kind);
    void slider_changed(toolkit::HScrollBar& slider, toolkit::Label& value_label, std::string Config_Entry::*field);
    ConfigEntryList* current_list();
    // Writes the configuration; false when the file could not be written.
    bool write_configuration();
};

} // namespace compiler
