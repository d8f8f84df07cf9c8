#include "player/PlayerWindow.h"

#include "common/Flags.h"
#include "common/SettingsKeys.h"
#include "panel/Main.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "player/PlayList.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorPolicy.h"

#include <string>

namespace player {

namespace {

constexpr const char* missing_folder_title = "Drive / location of MIDs unavaliable, try again?";
constexpr const char* missing_folder_text =
    "Please insert the CD containing the MIDs. Then press OK.  If the MIDs have been deleted off harddrive, and the "
    "old directory is no longer valid, press Cancel to drop back to C:\\.";

constexpr const char* quit_title = "Exit KVX?";
constexpr const char* quit_text = "Do you really want to quit Vornal Control Panel?";

} // namespace

PlayerWindow::PlayerWindow(common::Context& context_, panel::Main& main_)
    : toolkit::Form(context_.app, "PlayerWindow"), context(context_), main(main_)
{
    design();
    wire_events();
    end_design();
}

void PlayerWindow::wire_events()
{
    on_load = [this] { Form_Load(); };
    on_unload = [this](toolkit::Cancel&) { Form_Unload(); };

    Dir1.on_click = [this] { Dir1_Click(); };
    Drive1.on_change = [this] { Drive1_Change(); };
    File1.on_click = [this] { File1_Click(*this); };
    Play_List.on_click = [this] { List1_Click(); };
    Command1.on_click = [this] { Command1_Click(*this); };
    Command3.on_click = [this] { Command3_Click(*this); };
    Command4.on_click = [this] { Command4_Click(); };
    Command5.on_click = [this] { Command5_Click(); };
    Command6.on_click = [this] { Command6_Click(); };

}

void PlayerWindow::Form_Load()
{
    if (open_browser())
        Load_Playlist(*this);
    enable_play_for_entries();
}

bool PlayerWindow::open_browser()
{
    while (!try_open_browser()) {
        auto answer = context.app.msg_box(missing_folder_text, toolkit::MsgButtons::OkCancel,
                                          toolkit::MsgIcon::Critical, missing_folder_title);
        if (answer != toolkit::MsgAnswer::Ok) {
            fall_back_to_drive_c();
            return false;
        }
    }
    return true;
}

bool PlayerWindow::try_open_browser()
{
    return toolkit::skip_on_error([&] {
        set_enabled(true);
        auto& machine = context.machine;
        const std::string memory = common::settings::get(machine, common::settings::ram_installed);
        // Never saved yet: the lists open on the current folder of the current drive.
        const std::string folder = common::settings::get(machine, common::settings::mid_directory);
        StatusBar1.set_panel_text(1, memory + "..");
        File1.set_path(folder);
        Dir1.set_path(folder);
        File1.refresh_list();
        Dir1.refresh_list();
        Drive1.refresh_list();
    });
}

void PlayerWindow::fall_back_to_drive_c()
{
    toolkit::resume_next([&] { File1.set_path("C:\\"); });
    toolkit::resume_next([&] { Dir1.set_path(File1.path()); });
    toolkit::resume_next([&] { File1.refresh_list(); });
    toolkit::resume_next([&] { Dir1.refresh_list(); });
    toolkit::resume_next([&] { Drive1.refresh_list(); });
    // The songs are gone with their folder, and so is the list of them.
    toolkit::resume_next([&] { context.machine.files().kill(playlist_path(*this)); });
    toolkit::resume_next([&] { common::settings::save(context.machine, common::settings::mid_directory, Dir1.path()); });
}

void PlayerWindow::enable_play_for_entries()
{
    // A single stored entry can be played as well.
    if (Play_List.list_count() >= 1)
        MediaBar.set_button_enabled(toolkit::MediaButton::Play, true);
}

void PlayerWindow::Form_Unload() { hide(); }

void PlayerWindow::Dir1_Click()
{
    const bool opened = toolkit::skip_on_error([&] {
        Dir1.set_path(Dir1.list(Dir1.list_index()));
        File1.set_path(Dir1.path());
        File1.refresh_list();
        common::settings::save(context.machine, common::settings::mid_directory, Dir1.path());
    });
    if (opened)
        return;
    // The folder went away (or its disc did): back to the stored folder, asking when that fails too.
    open_browser();
    enable_play_for_entries();
}

void PlayerWindow::Drive1_Change()
{
    // The file list stays on its folder until a folder of the new drive is clicked.
    toolkit::resume_next([&] { Dir1.set_path(Drive1.drive()); });
    toolkit::resume_next([&] { Dir1.refresh_list(); });
    toolkit::resume_next([&] { File1.refresh_list(); });
}

void PlayerWindow::Command4_Click()
{
    // The engine goes on; the caching panel and its timers stay as the swap left them.
    toolkit::resume_next([&] { main.MIDI_Player.set_text(std::string(common::flag::off)); });
    toolkit::resume_next([&] { main.Label11.set_visible(true); });
    toolkit::resume_next([&] { panel::make_plain(main.Label5); });
    toolkit::resume_next([&] { hide(); });
    toolkit::resume_next([&] { main.show(); });
    toolkit::resume_next([&] { main.set_focus(); });
}

void PlayerWindow::Command5_Click()
{
    // Player mode stays "On", so restoring the control panel brings this window back. The control
    // panel is minimised before it is shown: shown in its normal state while "On", it would hand
    // straight back to this window.
    toolkit::resume_next([&] { hide(); });
    toolkit::resume_next([&] { main.set_window_state(toolkit::WindowState::Minimized); });
    toolkit::resume_next([&] { main.show(); });
}

void PlayerWindow::Command6_Click()
{
    auto answer = context.app.msg_box(quit_text, toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Question, quit_title);
    if (answer == toolkit::MsgAnswer::Yes)
        context.app.end_program();
}

// Clicking an entry only selects it; the engine removes the selected entry when it moves on.
void PlayerWindow::List1_Click() {}

} // namespace player
