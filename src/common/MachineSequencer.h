#pragma once

#include "toolkit/Sequencer.h"

namespace platform {
class Machine;
}

namespace common {

// The system's MIDI sequencer over the machine: it opens a .MID file of the machine and plays it on
// the machine's clock. The length comes from the file itself; a file that is missing or not a MIDI
// file cannot be opened (platform::Error).
class MachineSequencer final : public toolkit::Sequencer {
public:
    explicit MachineSequencer(platform::Machine& machine) : machine_(machine) {}

    std::unique_ptr<toolkit::SequencerSession> open(const std::string& path) override;

private:
    platform::Machine& machine_;
};

} // namespace common
