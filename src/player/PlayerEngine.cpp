#include "player/PlayerEngine.h"

#include "player/PlayerWindow.h"

namespace player {

void MediaBar_PlayClick(PlayerWindow&) {}
void MediaBar_StopClick(PlayerWindow&) {}
void MediaBar_NextClick(PlayerWindow&) {}
void MediaBar_PauseClick(PlayerWindow&) {}
// Back has no action of its own.
void MediaBar_BackClick(PlayerWindow&) {}
void MediaBar_PrevClick(PlayerWindow&) {}

} // namespace player
