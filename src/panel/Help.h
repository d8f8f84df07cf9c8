#pragma once

#include "common/Context.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/Frame.h"
#include "toolkit/Label.h"

namespace panel {

// The control panel's Help window: a page about the soundbank and the control panel, its makers and
// the outside tools it uses, and a button that opens the readme file of the program directory in
// Notepad.
class Help : public toolkit::Form {
public:
    explicit Help(common::Context& context);

    common::Context& context;

    toolkit::Label Label1{*this, "Label1"};   // the soundbank's name
    toolkit::Label Label2{*this, "Label2"};   // its copyright
    toolkit::Label Label3{*this, "Label3"};   // the control panel's name
    toolkit::Label Label4{*this, "Label4"};   // its copyright
    toolkit::Label Label5{*this, "Label5"};   // Play.exe
    toolkit::Label Label6{*this, "Label6"};   // LOGMIDI.EXE
    toolkit::Label Label7{*this, "Label7"};   // the notice on the bank files
    toolkit::Frame Frame1{*this, "Frame1"};
    toolkit::Label Label8{*this, "Label8"};   // updated information
    toolkit::Label Label9{*this, "Label9"};   // technical assistance
    toolkit::Label Label10{*this, "Label10"}; // the readme on the CD-ROM
    toolkit::CommandButton Command2{*this, "Command2"}; // "View Readme.Txt"
    toolkit::CommandButton Command1{*this, "Command1"}; // "Go back!"

    void Command1_Click();
    void Command2_Click();

private:
    void design();
};

} // namespace panel
