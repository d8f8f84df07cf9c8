/*
 * Opens a MIDI file to learn its length and keeps a play position for it, worked out from the
 * scheduler's clock whenever it is asked for. The position is a stored base plus, while playing,
 * the clock time since the last play or seek. A session keeps a reference to the scheduler, which
 * must outlive it.
 */
#include "common/MachineSequencer.h"

#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/MidiFile.h"
#include "platform/Scheduler.h"

#include <algorithm>

namespace common {

namespace {

// Position runs with the clock while playing and stops at the end of the song.
class Session final : public toolkit::SequencerSession {
public:
    Session(platform::Scheduler& clock, std::int64_t length) : clock_(clock), length_(length) {}

    std::int64_t length_ms() const override { return length_; }
    std::int64_t position_ms() const override
    {
        std::int64_t at = base_;
        if (playing_)
            at += clock_.now_ms() - since_;
        // With base_ 2000 and play begun at clock 5000, asking at 6500 gives 3500. Past the end
        // the clamp holds the answer at length_.
        return std::clamp<std::int64_t>(at, 0, length_);
    }
    void play() override
    {
        // A second play must not move since_: the time run so far is not yet in base_ and would be
        // lost.
        if (playing_)
            return;
        if (base_ >= length_)
            base_ = 0;
        since_ = clock_.now_ms();
        playing_ = true;
    }
    void pause() override { hold(); }
    void stop() override { hold(); }
    void seek_ms(std::int64_t position) override
    {
        base_ = std::clamp<std::int64_t>(position, 0, length_);
        since_ = clock_.now_ms();
    }

private:
    void hold()
    {
        // The position must be taken while playing_ is still set, or the time run since since_
        // would be left out.
        base_ = position_ms();
        playing_ = false;
    }

    platform::Scheduler& clock_;
    std::int64_t length_;
    std::int64_t base_ = 0;
    std::int64_t since_ = 0;
    bool playing_ = false;
};

} // namespace

std::unique_ptr<toolkit::SequencerSession> MachineSequencer::open(const std::string& path)
{
    platform::MidiSong song = platform::read_midi_file(machine_.files().read_bytes(path));
    return std::make_unique<Session>(machine_.scheduler(), song.length_ms);
}

} // namespace common
