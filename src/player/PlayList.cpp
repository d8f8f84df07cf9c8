#include "player/PlayList.h"

#include "common/SettingsKeys.h"
#include "panel/Main.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "player/PlayerWindow.h"
#include "toolkit/ErrorPolicy.h"

#include <array>

namespace player {

namespace {

// The buttons of the media bar that the list operations enable and disable together.
constexpr std::array<toolkit::MediaButton, 6> list_buttons{
    toolkit::MediaButton::Play,  toolkit::MediaButton::Next, toolkit::MediaButton::Prev,
    toolkit::MediaButton::Pause, toolkit::MediaButton::Stop, toolkit::MediaButton::Back,
};

void set_list_buttons(PlayerWindow& window, bool on)
{
    for (auto button : list_buttons)
        window.MediaBar.set_button_enabled(button, on);
}

void add_entry(PlayerWindow& window, const std::string& path)
{
    window.Play_List.add_item(path);
    window.main.Play_List_Mirror.add_item(path);
}

// The folder whose files the browser's file list shows: the files it adds are taken from there.
std::string listed_folder(PlayerWindow& window) { return window.File1.path(); }

} // namespace

std::string browser_file_path(const std::string& folder, const std::string& name)
{
    std::string path = folder + "\\" + name;
    if (path.find("\\\\") != std::string::npos)
        path = folder + name;
    return path;
}

std::string playlist_path(PlayerWindow& window)
{
    return common::settings::get(window.context.machine, common::settings::directory) + "\\Playlist.ini";
}

void File1_Click(PlayerWindow& window)
{
    // A click beside the names picks no file.
    const std::string name = window.File1.file_name();
    if (name.empty())
        return;
    add_entry(window, browser_file_path(listed_folder(window), name));
    set_list_buttons(window, true);
    Save_Playlist(window);
}

void Command1_Click(PlayerWindow& window)
{
    const std::string folder = listed_folder(window);
    for (int i = 0; i < window.File1.list_count(); ++i)
        add_entry(window, browser_file_path(folder, window.File1.list(i)));
    set_list_buttons(window, true);
    Save_Playlist(window);
}

void Command3_Click(PlayerWindow& window)
{
    window.Play_List.clear();
    window.main.Play_List_Mirror.clear();
    window.main.Play_Index.set_text("0");
    set_list_buttons(window, false);
    Save_Playlist(window);
}

void Save_Playlist(PlayerWindow& window)
{
    // A folder that is gone or read only keeps the list in the windows only.
    toolkit::skip_on_error(
        [&] { window.context.machine.files().write_lines(playlist_path(window), window.Play_List.items()); });
}

void Load_Playlist(PlayerWindow& window)
{
    bool any = false;
    const bool complete = toolkit::skip_on_error([&] {
        auto reader = window.context.machine.files().open_text(playlist_path(window));
        while (!reader.eof()) {
            add_entry(window, reader.read_line());
            any = true;
        }
    });
    if (complete && any)
        window.MediaBar.set_button_enabled(toolkit::MediaButton::Next, true);
}

} // namespace player
