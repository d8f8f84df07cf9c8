#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace toolkit {

// One opened song on the MIDI sequencer device.
class SequencerSession {
public:
    virtual ~SequencerSession() = default;
    virtual std::int64_t length_ms() const = 0;
    virtual std::int64_t position_ms() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek_ms(std::int64_t position) = 0;
};

// The system's MIDI sequencer as the media control uses it. A bridge implements it over the machine;
// a failure to open (no such file, not a MIDI file) is thrown by the implementation and reaches the
// program's handler untouched.
class Sequencer {
public:
    virtual ~Sequencer() = default;
    virtual std::unique_ptr<SequencerSession> open(const std::string& path) = 0;
};

} // namespace toolkit
