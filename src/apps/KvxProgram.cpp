#include "apps/KvxProgram.h"

#include "panel/Main.h"
#include "player/PlayerWindow.h"
#include "setup/Installer.h"
#include "setup/Splashscreen.h"
#include "toolkit/Application.h"

namespace apps {

// The first-run installer with its chooser; the player, Options, Help and About windows join it later.
struct KvxProgram::Windows {
    Windows(common::Context& context, setup::Splashscreen& splash, panel::Main& main)
        : installer(context, splash), player(context, main)
    {
    }
    setup::Installer installer;
    player::PlayerWindow player;
};

KvxProgram::KvxProgram(common::Context& context)
    : context_(context),
      main_(std::make_unique<panel::Main>(context)),
      splash_(std::make_unique<setup::Splashscreen>(context, *main_)),
      more_(std::make_unique<Windows>(context, *splash_, *main_))
{
    main_->show_player_window = [this] { more_->player.show(); };
    // Hiding must not load a window that was never shown.
    main_->hide_player_window = [this] {
        if (more_->player.is_loaded())
            more_->player.hide();
    };
    context_.app.finish_design();
}

KvxProgram::~KvxProgram() = default;

setup::Installer& KvxProgram::installer() { return more_->installer; }
player::PlayerWindow& KvxProgram::player() { return more_->player; }

void KvxProgram::start()
{
    context_.app.dispatch([this] { splash_->show(); });
}

} // namespace apps
