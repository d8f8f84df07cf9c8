/*
 * Owns one instance of each window of the program and hands out references to them, which stay
 * valid as long as the program object does. The context is borrowed from the host, so the host
 * must outlive this object. The window types are only declared here, and code that uses a window
 * has to include that window's own header.
 */
#pragma once

#include "common/Context.h"

#include <memory>

namespace compiler {
class Ini;
class Inihelp;
class Main;
class MainHelp;
class Menu;
class PatchsetInstall;
class PatchsetInstallHelp;
class Welcome;
}

namespace bankedit {
class Layers;
}

namespace apps {

// Bankwright: its windows, wired to each other, on one host. start() shows the welcome window; the menu
// opens the others.
class BankwrightProgram {
public:
    explicit BankwrightProgram(common::Context& context);
    // Defined in the source file, where the window types are complete; unique_ptr cannot delete a
    // type that is merely declared.
    ~BankwrightProgram();
    // The wired callbacks hold this object's address, so a copy would leave them pointing at the
    // original.
    BankwrightProgram(const BankwrightProgram&) = delete;
    BankwrightProgram& operator=(const BankwrightProgram&) = delete;

    void start();

    compiler::Welcome& welcome() { return *welcome_; }
    compiler::Menu& menu() { return *menu_; }
    compiler::Inihelp& ini_help() { return *ini_help_; }
    compiler::MainHelp& main_help() { return *main_help_; }
    compiler::PatchsetInstallHelp& installer_help() { return *installer_help_; }
    compiler::PatchsetInstall& installer() { return *installer_; }
    compiler::Main& compile_window() { return *compile_; }
    compiler::Ini& ini_compiler() { return *ini_; }
    bankedit::Layers& layer_editor() { return *layers_; }

    static constexpr const char* title = "Bankwright";

private:
    void wire_menu();

    common::Context& context_;
    // Declared first because members are built in declaration order and later windows refer to the
    // menu; it is also destroyed last.
    std::unique_ptr<compiler::Menu> menu_;
    std::unique_ptr<compiler::Welcome> welcome_;
    std::unique_ptr<compiler::Inihelp> ini_help_;
    std::unique_ptr<compiler::MainHelp> main_help_;
    std::unique_ptr<compiler::PatchsetInstallHelp> installer_help_;
    std::unique_ptr<compiler::PatchsetInstall> installer_;
    std::unique_ptr<compiler::Main> compile_;
    std::unique_ptr<compiler::Ini> ini_;
    std::unique_ptr<bankedit::Layers> layers_;
};

} // namespace apps
