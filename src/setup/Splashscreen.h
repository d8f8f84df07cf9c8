#pragma once

#include "common/Context.h"
#include "toolkit/ControlArray.h"
#include "toolkit/DirListBox.h"
#include "toolkit/DriveListBox.h"
#include "toolkit/FileListBox.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"
#include "toolkit/Shape.h"
#include "toolkit/TextBox.h"
#include "toolkit/Timer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace panel {
class Main;
}

namespace setup {

// The start-up window, the first window of kvx. Its load measures the system font and checks the
// operating system (on Windows NT it hands a registry file to Regedit and ends the program); its first
// timer tick records the Windows directory and, unless the soundbank is installed, runs the first-run
// search and installer inside that tick; its second timer hides it and shows the control panel, after
// which it stays loaded and hidden. It owns the progress bar and the busy pointer the search advances,
// and the hidden fields the search and the installer steps keep their results in.
class Splashscreen : public toolkit::Form {
public:
    Splashscreen(common::Context& context, panel::Main& main);

    common::Context& context;
    panel::Main& main;

    // The first-run search and installer steps; set by the installer. Returns after a completed first
    // run, or ends the program.
    std::function<void()> search_for_files;

    toolkit::Image Image3{*this, "Image3"}; // background
    toolkit::Label Label4{*this, "Label4"}; // operating-system line
    toolkit::Label Label1{*this, "Label1"}; // "Please Standby .  .   ."
    toolkit::Shape Init_bar{*this, "Init_bar"};
    toolkit::Line Line1{*this, "Line1"};
    toolkit::Line Line2{*this, "Line2"};
    toolkit::Line Line3{*this, "Line3"};
    toolkit::Line Line4{*this, "Line4"};
    // Busy-pointer frames; 0 to 16 are used.
    toolkit::ControlArray<toolkit::Image> Image1{*this, "Image1", 18};
    toolkit::TextBox Cursor_Frame{*this, "Cursor_Frame"};
    toolkit::TextBox Windows_Dir{*this, "Windows_Dir"};
    toolkit::Timer Timer1{*this, "Timer1"};
    toolkit::Timer Timer6{*this, "Timer6"};

    // The search's state (hidden).
    toolkit::DriveListBox Drives{*this, "Drives"};
    toolkit::DirListBox Directories{*this, "Directories"};
    toolkit::FileListBox Files{*this, "Files"};
    toolkit::TextBox Walk_Dir{*this, "Walk_Dir"};
    toolkit::TextBox Data_Name_1{*this, "Data_Name_1"};
    toolkit::TextBox Data_Name_2{*this, "Data_Name_2"};
    toolkit::TextBox Program_Name_1{*this, "Program_Name_1"};
    toolkit::TextBox Program_Name_2{*this, "Program_Name_2"};
    toolkit::TextBox Dat_Dir{*this, "Dat_Dir"};
    toolkit::TextBox Kvx_Dir{*this, "Kvx_Dir"};
    toolkit::TextBox Kvx_Found{*this, "Kvx_Found"};
    toolkit::TextBox CDROM_INSTALL{*this, "CDROM_INSTALL"};
    toolkit::TextBox Direct_Use{*this, "Direct_Use"};
    toolkit::TextBox Copy_Drive{*this, "Copy_Drive"};
    toolkit::TextBox Copy_Target{*this, "Copy_Target"};

    void Form_Load();
    // "Small" or "Large".
    std::string CheckFontSize();
    void LargeFont_Resize();
    // "Windows 95"; on Windows NT it ends the program.
    std::string CheckOS();
    void Timer1_Timer();
    void Startup_init();
    void VornalDir();
    void Startup_Delay();
    void Timer6_Timer();
    // Widens the progress bar by `percent` of 3000 twips.
    void Timebar(std::int16_t percent);
    // The next busy-pointer frame.
    void Still_working();

private:
    void design();
    void place_main_boxes();
};

} // namespace setup
