#pragma once

#include "common/Context.h"
#include "toolkit/CommandButton.h"
#include "toolkit/DirListBox.h"
#include "toolkit/DriveListBox.h"
#include "toolkit/FileListBox.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "toolkit/MediaControl.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/StatusBar.h"

namespace panel {
class Main;
}

namespace player {

// The player window: a browser for .MID files, the play list, the media bar that drives the player
// engine, a progress bar and a status bar. It takes the control panel window's place while player mode
// is "On". It has no timers of its own: the engine runs on the control panel window's timers and writes
// into this window's list and bars, so songs go on while it is hidden.
//
// It is loaded once, at its first showing, and from then on only hidden and shown.
class PlayerWindow : public toolkit::Form {
public:
    PlayerWindow(common::Context& context, panel::Main& main);

    common::Context& context;
    panel::Main& main;

    // Drawn first, behind everything else: a raised background.
    toolkit::CommandButton Background_Panel{*this, "Background_Panel"};

    toolkit::DriveListBox Drive1{*this, "Drive1"};
    toolkit::DirListBox Dir1{*this, "Dir1"};
    toolkit::FileListBox File1{*this, "File1"};
    toolkit::ListBox Play_List{*this, "List1"};
    toolkit::MediaControl MediaBar{*this, "MediaBar"};
    toolkit::CommandButton Command1{*this, "Command1"}; // "Add all .MID to playlist"
    toolkit::CommandButton Command3{*this, "Command3"}; // "Remove all .MID from playlist"
    toolkit::CommandButton Command4{*this, "Command4"}; // "Hide player"
    toolkit::CommandButton Command5{*this, "Command5"}; // "Minimize"
    toolkit::CommandButton Command6{*this, "Command6"}; // "Quit"
    toolkit::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    toolkit::StatusBar StatusBar1{*this, "StatusBar1"};

    void Form_Load();
    void Form_Unload();
    void Dir1_Click();
    void Drive1_Change();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void List1_Click();

private:
    void design();
    void wire_events();
    // The browser steps of the load; asks about a folder that cannot be opened. False when the user
    // gave the folder up.
    bool open_browser();
    bool try_open_browser();
    void fall_back_to_drive_c();
    void enable_play_for_entries();
};

} // namespace player
