/*
 * Builds the program's windows and joins them through callbacks, so that the windows need not know
 * each other. The menu is the hub: its requests to show, hide or recaption a window are routed to
 * the windows owned here, and the compile and INI windows hand the focus back to it. The
 * constructor creates, wires and then finishes the design; start() comes after that and shows the
 * welcome window.
 */
#include "apps/BankwrightProgram.h"

#include "bankedit/Layers.h"
#include "compiler/CompileWindow.h"
#include "compiler/ConnectBankEditor.h"
#include "compiler/IniCompiler.h"
#include "compiler/Inihelp.h"
#include "compiler/MainHelp.h"
#include "compiler/Menu.h"
#include "compiler/PatchsetInstall.h"
#include "compiler/PatchsetInstallHelp.h"
#include "compiler/Welcome.h"
#include "toolkit/Application.h"

namespace apps {

// The welcome and installer windows take a reference to the menu, so it has to exist before them.
BankwrightProgram::BankwrightProgram(common::Context& context)
    : context_(context),
      menu_(std::make_unique<compiler::Menu>(context)),
      welcome_(std::make_unique<compiler::Welcome>(context, *menu_)),
      ini_help_(std::make_unique<compiler::Inihelp>(context)),
      main_help_(std::make_unique<compiler::MainHelp>(context)),
      installer_help_(std::make_unique<compiler::PatchsetInstallHelp>(context)),
      installer_(std::make_unique<compiler::PatchsetInstall>(context, *menu_)),
      compile_(std::make_unique<compiler::Main>(context)),
      ini_(std::make_unique<compiler::Ini>(context)),
      layers_(std::make_unique<bankedit::Layers>(context))
{
    wire_menu();
    compiler::connect_bank_editor(*compile_, *layers_);
    // Comes last, once all windows exist and their callbacks are set.
    context_.app.finish_design();
}

BankwrightProgram::~BankwrightProgram() = default;

// The callbacks capture this and look the windows up when they are called, so they must not be
// used after the program object is gone.
void BankwrightProgram::wire_menu()
{
    menu_->show_installer = [this] { installer_->show(); };
    menu_->show_ini_help = [this] { ini_help_->show(); };
    menu_->show_compile_help = [this] { main_help_->show(); };
    menu_->show_installer_help = [this] { installer_help_->show(); };
    menu_->show_compile_window = [this] { compile_->show(); };
    menu_->set_compile_frame_caption = [this](const std::string& caption) { compile_->Frame1.set_caption(caption); };
    menu_->show_ini = [this] { ini_->show(); };
    // Exit hides them; a window never opened stays unloaded.
    menu_->hide_compile_window = [this] {
        if (compile_->is_loaded())
            compile_->hide();
    };
    menu_->hide_ini = [this] {
        if (ini_->is_loaded())
            ini_->hide();
    };
    compile_->focus_menu = [this] { menu_->set_focus(); };
    ini_->focus_menu = [this] { menu_->set_focus(); };
}

void BankwrightProgram::start()
{
    // The window is shown from within the application's dispatch instead of by a direct call.
    context_.app.dispatch([this] { welcome_->show(); });
}

} // namespace apps
