#pragma once

#include "bankedit/PatchRows.h"
#include "bankedit/PatchSettings.h"
#include "common/Context.h"
#include "toolkit/CommandButton.h"
#include "toolkit/DirListBox.h"
#include "toolkit/DriveListBox.h"
#include "toolkit/FileListBox.h"
#include "toolkit/Form.h"
#include "toolkit/Frame.h"
#include "toolkit/HScrollBar.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/Shape.h"
#include "toolkit/TextBox.h"

#include <functional>
#include <string_view>

namespace compiler {

// Bankwright's compile window. It finds gipc.exe once and remembers its directory, reads a gIPC
// configuration into the patch list with default settings per entry, totals the entries' .PAT sizes,
// starts gIPC to build the .DAT and .FFF files, and holds the .FFF file's name and copyright text.
// The per-entry settings live in `rows` and are edited through the "Patch Settings" frame
// (`settings`). Its controls are public: the layer editor and the .FFF rewrite work on them.
//
// What hangs on the window from elsewhere comes in through the hooks below; an empty hook does nothing.
class Main : public toolkit::Form {
public:
    static constexpr std::string_view gipc_caption = "Patch - Where is gIPC.EXE?";
    static constexpr std::string_view ini_caption = "Patch - Where is .INI file?";

    explicit Main(common::Context& context);

    common::Context& context;

    // "Compile": rewrites the .FFF file gIPC wrote.
    std::function<void()> compile_bank;
    // "Edit layer(s) -->": shows the layer editor.
    std::function<void()> show_layers;
    // "<-- Back": gives the focus to the menu once the window is hidden.
    std::function<void()> focus_menu;

    // The menu's button: with gipc.exe's directory known, the browser asks for a configuration; then the
    // window is shown.
    void show_from_menu();
    // The browser's caption once gipc.exe's directory is known.
    void ask_for_ini_file();

    toolkit::Frame Frame1{*this, "Frame1"};
    toolkit::DriveListBox Drive1{*this, "Drive1"};
    toolkit::DirListBox Dir1{*this, "Dir1"};
    toolkit::FileListBox File1{*this, "File1"};

    toolkit::Label Label6{*this, "Label6"}; // "Status -->"
    toolkit::Label Label7{*this, "Label7"}; // the status line
    // The progress bar: an outline and the bar inside it, hidden but while busy.
    toolkit::Shape Shape1{*this, "Shape1"};
    toolkit::Shape Shape2{*this, "Shape2"};

    toolkit::Frame Frame2{*this, "Frame2"}; // "Patchset"
    toolkit::ListBox List1{*this, "List1"};  // the patch list
    toolkit::CommandButton Command4{*this, "Command4"}; // "Write .DAT/.FFF"

    toolkit::Frame Frame3{*this, "Frame3"}; // "Patch Settings"
    toolkit::Label Label1{*this, "Label1"}; // "Reverb"
    toolkit::HScrollBar HScroll1{*this, "HScroll1"};
    toolkit::Label Label2{*this, "Label2"}; // "Chorus"
    toolkit::HScrollBar HScroll2{*this, "HScroll2"};
    toolkit::Label Label3{*this, "Label3"}; // "Attenuate"
    toolkit::HScrollBar HScroll3{*this, "HScroll3"};
    toolkit::Label Label9{*this, "Label9"}; // "Pan", clickable
    toolkit::HScrollBar HScroll4{*this, "HScroll4"};
    toolkit::Label Label11{*this, "Label11"}; // the selected entry's file name
    toolkit::CommandButton Command3{*this, "Command3"}; // "Edit layer(s) -->"

    toolkit::Frame Frame4{*this, "Frame4"}; // "Patchset Settings"
    toolkit::Label Label8{*this, "Label8"}; // "Filename"
    toolkit::TextBox Text1{*this, "Text1"};
    toolkit::Label Label10{*this, "Label10"}; // "Copyright /"
    toolkit::Label Label14{*this, "Label14"}; // "Information"
    toolkit::TextBox Text2{*this, "Text2"};

    toolkit::Frame Frame7{*this, "Frame7"};
    toolkit::Label Label12{*this, "Label12"}; // "Total patchset size"
    toolkit::Label Label13{*this, "Label13"}; // the running total in bytes

    toolkit::CommandButton Command2{*this, "Command2"}; // "Compile"
    toolkit::CommandButton Command1{*this, "Command1"}; // "<-- Back"

    // The loaded configuration's patch directory, ending in a backslash as the writer puts it.
    toolkit::TextBox Patch_Dir{*this, "Patch_Dir"};
    // The directory of gipc.exe.
    toolkit::TextBox Gipc_Dir{*this, "Gipc_Dir"};

    bankedit::PatchRows rows{List1};
    bankedit::PatchSettings settings{rows, {HScroll1, HScroll2, HScroll3, HScroll4}, Label11, Label9};

    void File1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Text1_Change();
    void Text2_Change();
    void Drive1_Change();
    void Dir1_Change();

    // The progress bar's fill, in twips.
    void show_progress(int fill_twips);
    void widen_progress();
    void hide_progress();

private:
    void design();
    void design_browser();
    void design_patchset();
    void design_patch_settings();
    void design_patchset_settings();
    void wire_events();
};

} // namespace compiler
