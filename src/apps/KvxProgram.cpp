#include "apps/KvxProgram.h"

#include "panel/AboutBox.h"
#include "panel/Help.h"
#include "panel/Main.h"
#include "panel/Options.h"
#include "player/MidAssociation.h"
#include "setup/Installer.h"
#include "setup/Splashscreen.h"
#include "toolkit/Application.h"

namespace apps {

// The first-run installer with its chooser, and the Options, Help and About windows; the player window
// joins them later.
struct KvxProgram::Windows {
    Windows(common::Context& context, setup::Splashscreen& splash, panel::Main& main)
        : installer(context, splash), options(context), help(context), about(context, main)
    {
    }
    setup::Installer installer;
    panel::Options options;
    panel::Help help;
    panel::AboutBox about;
};

KvxProgram::KvxProgram(common::Context& context)
    : context_(context),
      main_(std::make_unique<panel::Main>(context)),
      splash_(std::make_unique<setup::Splashscreen>(context, *main_)),
      more_(std::make_unique<Windows>(context, *splash_, *main_))
{
    main_->show_options = [this] { more_->options.show_over(*main_); };
    main_->show_help = [this] { more_->help.show_modal(); };
    main_->show_about = [this] { more_->about.show_modal(); };
    player::wire_mid_association(*main_);
    context_.app.finish_design();
}

KvxProgram::~KvxProgram() = default;

setup::Installer& KvxProgram::installer() { return more_->installer; }
panel::Options& KvxProgram::options() { return more_->options; }
panel::Help& KvxProgram::help() { return more_->help; }
panel::AboutBox& KvxProgram::about() { return more_->about; }

void KvxProgram::start()
{
    context_.app.dispatch([this] { splash_->show(); });
}

} // namespace apps
