#include "apps/KvxProgram.h"

#include "panel/Main.h"
#include "setup/Installer.h"
#include "setup/Splashscreen.h"
#include "toolkit/Application.h"

namespace apps {

// The first-run installer with its chooser; the player, Options, Help and About windows join it later.
struct KvxProgram::Windows {
    Windows(common::Context& context, setup::Splashscreen& splash) : installer(context, splash) {}
    setup::Installer installer;
};

KvxProgram::KvxProgram(common::Context& context)
    : context_(context),
      main_(std::make_unique<panel::Main>(context)),
      splash_(std::make_unique<setup::Splashscreen>(context, *main_)),
      more_(std::make_unique<Windows>(context, *splash_))
{
    context_.app.finish_design();
}

KvxProgram::~KvxProgram() = default;

setup::Installer& KvxProgram::installer() { return more_->installer; }

void KvxProgram::start()
{
    context_.app.dispatch([this] { splash_->show(); });
}

} // namespace apps
