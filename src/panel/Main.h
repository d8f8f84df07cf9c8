#pragma once

#include "common/Context.h"
#include "toolkit/CheckBox.h"
#include "toolkit/CommandButton.h"
#include "toolkit/DirListBox.h"
#include "toolkit/DriveListBox.h"
#include "toolkit/FileListBox.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/MediaControl.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RichTextBox.h"
#include "toolkit/Shape.h"
#include "toolkit/StatusBar.h"
#include "toolkit/TextBox.h"
#include "toolkit/Timer.h"

#include <cstdint>
#include <functional>

namespace panel {

// The control panel window: kvx's main window and its main loop. Its timers drive the card services
// and the player engine, and its hidden text fields (the panel state) are the variables that the
// start-up window, the card services and the player share. Its controls are public on purpose: the
// other windows and services read and write them directly, as they were written to.
//
// Windows of other layers (player, Options, Help, About) are reached through the hooks below, which
// the program composition sets; an empty hook does nothing.
class Main : public toolkit::Form {
public:
    explicit Main(common::Context& context);

    common::Context& context;

    // Reads the .MID association (once per run, while `Player` is "UnChecked").
    std::function<void()> current_player;
    // Shows the player window modeless (player mode).
    std::function<void()> show_player_window;
    // Hides the player window (player mode "Off").
    std::function<void()> hide_player_window;
    // The Options, Help and About windows, each shown modally.
    std::function<void()> show_options;
    std::function<void()> show_help;
    std::function<void()> show_about;

    // Background, drawn first.
    toolkit::Image Image1{*this, "Image1"};

    // The four picture check boxes and the caption-less labels above them that carry their tooltips.
    toolkit::CheckBox MidiPlayer{*this, "MidiPlayer"};
    toolkit::CheckBox Instruments{*this, "Instruments"};
    toolkit::CheckBox Effects{*this, "Effects"};
    toolkit::CheckBox Drums{*this, "Drums"};
    toolkit::Label Label1{*this, "Label1"};
    toolkit::Label Label2{*this, "Label2"};
    toolkit::Label Label3{*this, "Label3"};
    toolkit::Label Label4{*this, "Label4"};

    // Captioned option labels.
    toolkit::Label Label5{*this, "Label5"};   // "MIDI player"
    toolkit::Label Label6{*this, "Label6"};   // "Economy"
    toolkit::Label Label9{*this, "Label9"};   // "Extra bank"
    toolkit::Label Label10{*this, "Label10"}; // "Reset card"
    toolkit::Label Label11{*this, "Label11"}; // "UnCache"
    toolkit::Label Label12{*this, "Label12"}; // "Mixer"
    toolkit::Label Label13{*this, "Label13"}; // "Compensate"
    toolkit::Label Label14{*this, "Label14"}; // "Effects notice"

    // Caption-less areas over the background picture: help, options, the makers' logo.
    toolkit::Label Label8{*this, "Label8"};
    toolkit::Label About{*this, "About"};
    toolkit::Label Kelvane{*this, "Kelvane"};

    toolkit::StatusBar StatusBar1{*this, "StatusBar1"};

    // The caching and Hubi panel, hidden until "UnCache" opens it.
    toolkit::Label Label15{*this, "Label15"}; // "Drums"
    toolkit::Label Label16{*this, "Label16"}; // "Instru."
    toolkit::Label Label17{*this, "Label17"}; // "Both"
    toolkit::Label Label18{*this, "Label18"}; // "Cacheing"
    toolkit::Label Label19{*this, "Label19"}; // "Hubi"
    toolkit::Label Label20{*this, "Label20"}; // "Hubi Init."
    // Mode selectors (Drums, Instruments, Both), Hubi periods (1, 10, 30 minutes), cache frequencies.
    toolkit::Image Image2{*this, "Image2"};
    toolkit::Image Image3{*this, "Image3"};
    toolkit::Image Image4{*this, "Image4"};
    toolkit::Image Image5{*this, "Image5"};
    toolkit::Image Image6{*this, "Image6"};
    toolkit::Image Image7{*this, "Image7"};
    toolkit::Image Image8{*this, "Image8"};
    toolkit::Image Image9{*this, "Image9"};
    toolkit::Image Image10{*this, "Image10"};
    toolkit::Image Image11{*this, "Image11"};
    toolkit::Image Image12{*this, "Image12"};
    // Indicator lights: Both, Instruments, Drums; the three Hubi periods; the five frequencies.
    toolkit::Shape Shape1{*this, "Shape1"};
    toolkit::Shape Shape2{*this, "Shape2"};
    toolkit::Shape Shape3{*this, "Shape3"};
    toolkit::Shape Shape4{*this, "Shape4"};
    toolkit::Shape Shape5{*this, "Shape5"};
    toolkit::Shape Shape6{*this, "Shape6"};
    toolkit::Shape Shape7{*this, "Shape7"};
    toolkit::Shape Shape8{*this, "Shape8"};
    toolkit::Shape Shape9{*this, "Shape9"};
    toolkit::Shape Shape10{*this, "Shape10"};
    toolkit::Shape Shape11{*this, "Shape11"};

    // The player area, outside the visible part of the window and hidden.
    toolkit::DriveListBox Drive1{*this, "Drive1"};
    toolkit::DirListBox Dir1{*this, "Dir1"};
    toolkit::FileListBox File1{*this, "File1"};
    toolkit::Label Label7{*this, "Label7"};         // "Playlist"
    toolkit::CommandButton Command1{*this, "Command1"}; // "*.mid->"
    toolkit::CommandButton Command2{*this, "Command2"}; // "*.mid->"
    toolkit::CommandButton PReCache{*this, "PReCache"}; // "Pre-Cache"
    toolkit::CommandButton ResetRAM{*this, "ResetRAM"}; // "Reset Gus RAM"
    toolkit::ListBox Play_List_Mirror{*this, "List1"};
    toolkit::MediaControl MediaBar{*this, "MediaBar"};
    toolkit::ProgressBar ProgressBar1{*this, "ProgressBar1"};

    // Panel state: hidden fields holding text; a design text means "not set".
    toolkit::TextBox Play_Index{*this, "Play_Index"};
    toolkit::TextBox Bytes_Needed{*this, "Bytes_Needed"};
    toolkit::TextBox Play_State{*this, "Play_State"};
    toolkit::TextBox Economy_Mode{*this, "Economy_Mode"};
    toolkit::TextBox Extra_Bank{*this, "Extra_Bank"};
    toolkit::TextBox Reset_Requested{*this, "Reset_Requested"};
    toolkit::TextBox Compensate_Flag{*this, "Compensate_Flag"};
    toolkit::TextBox Effects_Notice_Flag{*this, "Effects_Notice_Flag"};
    toolkit::TextBox Digest_Counter{*this, "Digest_Counter"};
    toolkit::TextBox OS_Kind{*this, "OS_Kind"};
    toolkit::TextBox Hubi_Scratch{*this, "Hubi_Scratch"};
    toolkit::TextBox Hubi_Title{*this, "Hubi_Title"};
    toolkit::TextBox Hubi_Minutes{*this, "Hubi_Minutes"};
    toolkit::TextBox Hubi_Period{*this, "Hubi_Period"};
    toolkit::TextBox Synth_Device{*this, "Synth_Device"};
    toolkit::TextBox Cache_Interval{*this, "Cache_Interval"};
    toolkit::TextBox MIDI_Player{*this, "MIDI_Player"};
    toolkit::TextBox Player{*this, "Player"};
    toolkit::TextBox GusRAM_Installed{*this, "GusRAM_Installed"};
    toolkit::TextBox Check_For_Patchchange{*this, "Check_For_Patchchange"};
    toolkit::TextBox Scroll_Text{*this, "Scroll_Text"};
    // Buffer for rewriting IW.INI in place.
    toolkit::RichTextBox Editor{*this, "Editor"};

    toolkit::Timer Timer1{*this, "Timer1"};   // caption scroller, minimised start
    toolkit::Timer Timer2{*this, "Timer2"};   // busy check of a re-initialisation
    toolkit::Timer Timer3{*this, "Timer3"};   // clean-up of a re-initialisation
    toolkit::Timer Timer4{*this, "Timer4"};   // reads the .MID association export
    toolkit::Timer Timer5{*this, "Timer5"};   // deletes the export
    toolkit::Timer Timer6{*this, "Timer6"};   // reads the memory probe's log
    toolkit::Timer Timer7{*this, "Timer7"};   // caption typing
    toolkit::Timer Timer8{*this, "Timer8"};   // song download phase
    toolkit::Timer Timer9{*this, "Timer9"};   // song phase
    toolkit::Timer Timer10{*this, "Timer10"}; // next entry
    toolkit::Timer Timer11{*this, "Timer11"}; // cache pass
    toolkit::Timer Timer12{*this, "Timer12"}; // CD-ROM keep-awake
    toolkit::Timer Timer13{*this, "Timer13"}; // "Cacheing" flash
    toolkit::Timer Timer14{*this, "Timer14"}; // Hubi minutes
    toolkit::Timer Timer15{*this, "Timer15"}; // ten-minute caching
    toolkit::Timer valid_midi{*this, "valid_midi"}; // song check

    // Ticks of `Timer1` counted by the caption scroller.
    std::int16_t Scroll_Ticks = 0;

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void Timer7_Timer();

    void About_Click();
    void Label8_Click();
    void Kelvane_Click();

    // Hover: captioned labels turn red, the three areas get a border, until the mouse moves over the
    // background picture or the bare window.
    void Label5_MouseMove();
    void Label6_MouseMove();
    void Label9_MouseMove();
    void Label10_MouseMove();
    void Label11_MouseMove();
    void Label12_MouseMove();
    void Label13_MouseMove();
    void Label14_MouseMove();
    void Label19_MouseMove();
    void Label8_MouseMove();
    void About_MouseMove();
    void Kelvane_MouseMove();
    void Image1_MouseMove();
    void Form_MouseMove();

private:
    void design();
    void design_visible_controls();
    void design_panel_controls();
    void design_player_area();
    void design_panel_state();
    void design_timers();
    void wire_events();
    void reset_hover();
};

// An option label is on when its background is opaque in the tooltip-text colour, off when its
// background is transparent.
void highlight(toolkit::Label& label);
void make_plain(toolkit::Label& label);
bool is_highlighted(const toolkit::Label& label);

} // namespace panel
