#pragma once

#include "bankedit/PatchEntry.h"
#include "common/Context.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/Frame.h"
#include "toolkit/HScrollBar.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/PictureButton.h"

#include <functional>
#include <string>

namespace bankedit {

class PatchRows;

// Bankwright's layer editor: layers up to ten other patches of the loaded configuration onto the entry
// selected in the compile window, each with its own pan, attenuation and velocity range. Layer k of the
// view is layer slot k of the selected entry; slots fill from 0 upward and empty from the last one.
//
// The window works on the compile window's patch rows, given by attach(): its candidate list follows
// the patch list, and follow_selection() rebuilds the view whenever an entry is selected there.
class Layers : public toolkit::Form {
public:
    static constexpr int max_layers = 10;

    explicit Layers(common::Context& context);

    common::Context& context;

    // The compile window's rows and its patch directory. Keeps the candidate list in step with the
    // patch list from now on.
    void attach(PatchRows& rows, std::function<std::string()> patch_dir);
    // After an entry is selected in the compile window: its file, size and layers.
    void follow_selection();
    // Empties the candidates, the view and its value lists.
    void clear_lists();

    toolkit::Frame Frame1{*this, "Frame1"}; // "Layer selected patch with..."
    toolkit::Label Label1{*this, "Label1"}; // "Selected patch -->"
    toolkit::Label Label2{*this, "Label2"};
    toolkit::Label& Selected_Patch_File = Label2;
    toolkit::Label Label3{*this, "Label3"}; // "Layer with..  -->"
    toolkit::ListBox List1{*this, "List1"};
    toolkit::ListBox& Layer_Candidates = List1;
    toolkit::Label Label4{*this, "Label4"};
    toolkit::Label& Picked_Patch_Size = Label4;
    toolkit::ListBox List2{*this, "List2"};
    toolkit::ListBox& Layer_View = List2;
    // Beside the view, row for row: pan, attenuation, velocity start, velocity end.
    toolkit::ListBox List3{*this, "List3"};
    toolkit::ListBox List4{*this, "List4"};
    toolkit::ListBox List5{*this, "List5"};
    toolkit::ListBox List6{*this, "List6"};
    toolkit::PictureButton Command3{*this, "Command3"}; // add
    toolkit::PictureButton Command2{*this, "Command2"}; // remove

    toolkit::Frame Frame2{*this, "Frame2"}; // "Selected layer options"
    toolkit::Label Label7{*this, "Label7"}; // "Pan", clickable
    toolkit::HScrollBar HScroll1{*this, "HScroll1"};
    toolkit::Label Label8{*this, "Label8"}; // "Attenuate / Volume"
    toolkit::HScrollBar HScroll2{*this, "HScroll2"};
    toolkit::Label Label9{*this, "Label9"}; // "Velocity start range"
    toolkit::HScrollBar HScroll3{*this, "HScroll3"};
    toolkit::Label Label10{*this, "Label10"};
    toolkit::Label Label11{*this, "Label11"}; // "Velocity end range"
    toolkit::HScrollBar HScroll4{*this, "HScroll4"};
    toolkit::Label Label12{*this, "Label12"};
    toolkit::CommandButton Command1{*this, "Command1"}; // "<-- Back"

    void List1_Click();
    void List1_DblClick();
    void Command3_Click();
    void List2_Click();
    void List2_DblClick();
    void Command2_Click();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    void Label7_Click();
    void Command1_Click();

    void Show_picked_patch_size();
    void Show_patch_size();
    void Check_layers();

private:
    void design();
    void design_lists();
    void design_options();
    void wire_events();

    void add_layer();
    void remove_layer();
    void store(toolkit::ListBox& values, std::string Layer_Slot::*field, const toolkit::HScrollBar& slider);
    Patch_Entry* selected_entry() const;
    std::string patch_dir() const;

    PatchRows* rows_ = nullptr;
    std::function<std::string()> patch_dir_;
    // The patch file of the candidate picked last ("piano.pat"), empty before the first pick.
    std::string picked_file_;
};

} // namespace bankedit
