/*
 * Builds the control panel, the start-up window and the remaining windows, and links them by
 * callbacks on the main panel. The later windows are grouped in one private struct that is
 * complete only here, which keeps their headers out of the program's header. After the constructor
 * has wired everything and finished the design, start() shows the start-up window.
 */
#include "apps/KvxProgram.h"

#include "panel/AboutBox.h"
#include "panel/Caching.h"
#include "panel/Help.h"
#include "panel/Main.h"
#include "panel/Options.h"
#include "player/Engine.h"
#include "player/MidAssociation.h"
#include "player/PlayList.h"
#include "player/PlayerWindow.h"
#include "setup/Installer.h"
#include "setup/Splashscreen.h"
#include "toolkit/Application.h"

namespace apps {

// The first-run installer with its chooser, the Options, Help and About windows, and the player window
// with the engine that plays its list on the control panel's timers.
struct KvxProgram::Windows {
    // The engine is given references to the player window and its controls, so the player is
    // initialised before it. Its two callbacks save the playlist and uncache the machine's
    // patches.
    Windows(common::Context& context, setup::Splashscreen& splash, panel::Main& main)
        : installer(context, splash), options(context), help(context), about(context, main), player(context, main),
          engine(main, player::PlayerFace{player, player.Play_List, player.MediaBar, player.ProgressBar1, player.StatusBar1},
                 [this] { player::Save_Playlist(player); },
                 [&context] { panel::Uncache_All(context.machine); })
    {
    }
    setup::Installer installer;
    panel::Options options;
    panel::Help help;
    panel::AboutBox about;
    player::PlayerWindow player;
    player::Engine engine;
};

// The start-up window needs the main panel, and the grouped windows need both, which fixes the
// order of construction.
KvxProgram::KvxProgram(common::Context& context)
    : context_(context),
      main_(std::make_unique<panel::Main>(context)),
      splash_(std::make_unique<setup::Splashscreen>(context, *main_)),
      more_(std::make_unique<Windows>(context, *splash_, *main_))
{
    // The callbacks reach the windows through more_ at the time of the call. Options is shown over
    // the main panel, while Help and About are shown modally.
    main_->show_options = [this] { more_->options.show_over(*main_); };
    main_->show_help = [this] { more_->help.show_modal(); };
    main_->show_about = [this] { more_->about.show_modal(); };
    player::wire_mid_association(*main_);
    main_->show_player_window = [this] { more_->player.show(); };
    // Hiding must not load a window that was never shown.
    main_->hide_player_window = [this] {
        if (more_->player.is_loaded())
            more_->player.hide();
    };
    context_.app.finish_design();
}

// The grouped windows are a complete type here, as their unique_ptr needs for deletion.
KvxProgram::~KvxProgram() = default;

// These accessors cannot be inline in the header, because the struct they reach into is defined
// above.
setup::Installer& KvxProgram::installer() { return more_->installer; }
panel::Options& KvxProgram::options() { return more_->options; }
panel::Help& KvxProgram::help() { return more_->help; }
panel::AboutBox& KvxProgram::about() { return more_->about; }
player::PlayerWindow& KvxProgram::player() { return more_->player; }

void KvxProgram::start()
{
    context_.app.dispatch([this] { splash_->show(); });
}

} // namespace apps
