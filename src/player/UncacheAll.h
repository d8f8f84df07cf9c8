#pragma once

namespace platform {
class Machine;
}

namespace player {

// Has the MIDI Mapper's driver drop every cached melodic and drum patch of bank 0. Nothing is
// examined and nothing reported: a mapper that cannot be opened gets requests that fail without effect.
void Uncache_All(platform::Machine& machine);

} // namespace player
