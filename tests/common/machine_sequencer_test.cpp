/*
 * Plays a MIDI song on a machine whose clock moves only when the test advances the scheduler, so
 * positions can be compared to the exact millisecond. SetUp provides a song of 4000 ms and a file
 * that is no song.
 */
#include "common/MachineSequencer.h"

#include "platform/Error.h"
#include "platform/Machine.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"
#include "tools/MidiSongWriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MachineSequencerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        builder.file("C:\\MIDI\\SONG.MID", tools::midi_song({0}, {36}, 4000)).file("C:\\MIDI\\BAD.MID", "not a song");
        machine = builder.open(scheduler);
        sequencer = std::make_unique<common::MachineSequencer>(*machine);
    }

    support::MachineBuilder builder;
    support::ManualScheduler scheduler;
    std::unique_ptr<platform::Machine> machine;
    std::unique_ptr<common::MachineSequencer> sequencer;
};

TEST_F(MachineSequencerTest, ASongPlaysOnTheMachinesClockUntilItsEnd)
{
    // The path is matched without regard to letter case.
    auto song = sequencer->open("c:\\midi\\song.mid");
    EXPECT_EQ(song->length_ms(), 4000);
    scheduler.advance(500);
    EXPECT_EQ(song->position_ms(), 0) << "nothing moves before Play";
    song->play();
    scheduler.advance(1500);
    EXPECT_EQ(song->position_ms(), 1500);
    song->pause();
    scheduler.advance(1000);
    EXPECT_EQ(song->position_ms(), 1500) << "a pause holds the place";
    song->play();
    // 1500 plus 9000 would be 10500, so the position is held at the length of 4000.
    scheduler.advance(9000);
    EXPECT_EQ(song->position_ms(), 4000) << "the place stops at the end";
    song->stop();
    song->play();
    EXPECT_EQ(song->position_ms(), 0) << "Play at the end starts again";
    // The song is still playing, so it runs on from the new place without another play: 3000 plus
    // 250.
    song->seek_ms(3000);
    scheduler.advance(250);
    EXPECT_EQ(song->position_ms(), 3250);
}

TEST_F(MachineSequencerTest, AMissingOrBrokenFileDoesNotOpen)
{
    try {
        sequencer->open("C:\\MIDI\\NONE.MID");
        ADD_FAILURE() << "a missing file opened";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.code(), 53);
    }
    EXPECT_THROW(sequencer->open("C:\\MIDI\\BAD.MID"), platform::Error);
}

} // namespace
