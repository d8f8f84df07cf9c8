#pragma once

#include "common/Context.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/PictureButton.h"

#include <functional>
#include <string>

namespace compiler {

// Bankwright's menu: a strip of eight picture buttons at the top left of the screen, without a title
// bar, that opens every other window. All of them are modeless; "Exit" is the one way out.
//
// The windows are reached through the hooks below, which the program composition sets; an empty hook
// does nothing.
class Menu : public toolkit::Form {
public:
    // The compile window's frame caption once gipc.exe is known: the next pick is a configuration.
    static constexpr const char* ini_caption = "Patch - Where is .INI file?";
    static constexpr const char* about_title = "About this tool...0.80";

    explicit Menu(common::Context& context);

    // The .INI compiler.
    std::function<void()> show_ini;
    std::function<void()> hide_ini;
    // The compile window, and its browser frame's caption.
    std::function<void()> show_compile_window;
    std::function<void()> hide_compile_window;
    std::function<void(const std::string& caption)> set_compile_frame_caption;
    // The installer and the three help windows.
    std::function<void()> show_installer;
    std::function<void()> show_ini_help;
    std::function<void()> show_compile_help;
    std::function<void()> show_installer_help;

    toolkit::PictureButton Command3{*this, "Command3"}; // ".INI Compiler"
    toolkit::PictureButton Command4{*this, "Command4"}; // its "Help!"
    toolkit::PictureButton Command1{*this, "Command1"}; // "Bankwright"
    toolkit::PictureButton Command5{*this, "Command5"}; // its "Help!"
    toolkit::PictureButton Command7{*this, "Command7"}; // "Patchset Install"
    toolkit::PictureButton Command8{*this, "Command8"}; // its "Help!"
    toolkit::PictureButton Command2{*this, "Command2"}; // "Exit"
    toolkit::PictureButton Command6{*this, "Command6"}; // "About"
    toolkit::Label Label3{*this, "Label3"};
    toolkit::Label Label4{*this, "Label4"};
    toolkit::Label Label1{*this, "Label1"};
    toolkit::Label Label5{*this, "Label5"};
    toolkit::Label Label7{*this, "Label7"};
    toolkit::Label Label8{*this, "Label8"};
    toolkit::Label Label2{*this, "Label2"};
    toolkit::Label Label6{*this, "Label6"};

    void Command1_Click();
    void Command2_Click();
    void Command6_Click();

private:
    void design();

    common::Context& context_;
};

} // namespace compiler
