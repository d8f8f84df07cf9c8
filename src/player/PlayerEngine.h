#pragma once

namespace player {

class PlayerWindow;

// The handlers of the player window's media bar: they start, stop and skip the songs of the play
// list through the driver's DOS player, on the control panel window's timers.
//
// Not there yet: the engine itself. Until it is, each handler does nothing of its own; the bar still
// carries out its own command for the button on its device.
void MediaBar_PlayClick(PlayerWindow& window);
void MediaBar_StopClick(PlayerWindow& window);
void MediaBar_NextClick(PlayerWindow& window);
void MediaBar_PauseClick(PlayerWindow& window);
void MediaBar_BackClick(PlayerWindow& window);
void MediaBar_PrevClick(PlayerWindow& window);

} // namespace player
