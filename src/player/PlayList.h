#pragma once

#include <string>

namespace player {

class PlayerWindow;

// The play list: full paths of .MID files, in the order they were added, held twice (the player
// window's `Play_List` and the control panel window's hidden `Play_List_Mirror`, always changed
// together) and kept in "Playlist.ini" in the program directory, one path a line. The engine plays
// the entry at `Play_Index` and takes it out when it moves on, so the list works as a queue.

// The path of a file of the browser: its folder, a backslash and the file's name; a root folder
// already ends in a backslash and gets no second one.
std::string browser_file_path(const std::string& folder, const std::string& name);

// A click on a file of the browser adds it.
void File1_Click(PlayerWindow& window);
// "Add all .MID to playlist": every file the browser lists, in its order.
void Command1_Click(PlayerWindow& window);
// "Remove all .MID from playlist". A song that plays goes on.
void Command3_Click(PlayerWindow& window);

// Writes "Playlist.ini" whole from `Play_List`. A file that cannot be written is passed over.
void Save_Playlist(PlayerWindow& window);
// Appends the lines of "Playlist.ini" to both lists. A missing or unreadable file ends it silently;
// the entries read until then stay.
void Load_Playlist(PlayerWindow& window);

// The path of "Playlist.ini": the program directory and "\Playlist.ini".
std::string playlist_path(PlayerWindow& window);

} // namespace player
