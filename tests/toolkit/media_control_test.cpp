/*
 * Tests the media control against a fake sequencer that knows one song and writes down the calls
 * it gets. Commands go from the control to the session that the sequencer opened, and the tests
 * compare the control's mode, length and position with that log. The fixture sets the sequencer
 * and the device type before anything is opened. Button clicks take a longer path: first the
 * program's handler, then the bar's own command.
 */
#include "FakeFiles.h"

#include "support/ScriptedUser.h"
#include "toolkit/Application.h"
#include "toolkit/Error.h"
#include "toolkit/Form.h"
#include "toolkit/MediaControl.h"
#include "toolkit/Sequencer.h"

#include <gmock/gmock.h>
#include <map>
#include <gtest/gtest.h>

using namespace toolkit;
using toolkit_test::NumberedError;
using ::testing::ElementsAre;

namespace {

struct FakeSequencer : Sequencer {
    std::vector<std::string> log;
    std::map<std::string, std::int64_t> songs{{"C:\\MIDI\\A.MID", 95000}};

    struct Session : SequencerSession {
        // The session writes to its owner's log, so the sequencer has to outlive it. In the
        // fixture it is declared before the control and is therefore destroyed after it.
        FakeSequencer& owner;
        std::int64_t length;
        // Changed only by seek_ms; playing does not advance it, so positions in the tests are
        // exact.
        std::int64_t at = 0;
        Session(FakeSequencer& o, std::int64_t l) : owner(o), length(l) {}
        std::int64_t length_ms() const override { return length; }
        std::int64_t position_ms() const override { return at; }
        void play() override { owner.log.push_back("play"); }
        void pause() override { owner.log.push_back("pause"); }
        void stop() override { owner.log.push_back("stop"); }
        void seek_ms(std::int64_t p) override { at = p; }
    };

    // An unknown path throws before anything is logged, so the log holds successful opens only.
    std::unique_ptr<SequencerSession> open(const std::string& path) override
    {
        auto it = songs.find(path);
        if (it == songs.end())
            throw NumberedError(53, "File not found: " + path);
        log.push_back("open " + path);
        return std::make_unique<Session>(*this, it->second);
    }
};

struct MediaControlTest : ::testing::Test {
    Application app{"Vornal Control Panel", ClockKind::Virtual};
    FakeSequencer sequencer;
    Form form{app, "PlayerWindow"};
    MediaControl MediaBar{form, "MediaBar"};
    support::ScriptedUser user{app};

    void SetUp() override
    {
        app.set_sequencer(&sequencer);
        MediaBar.set_device_type("Sequencer");
        app.finish_design();
        form.show();
    }
};

TEST_F(MediaControlTest, OpenedSongReportsItsLengthAndTakesCommands)
{
    MediaBar.set_file_name("C:\\MIDI\\A.MID");
    MediaBar.command(MediaCommand::Open);
    MediaBar.set_time_format(TimeFormat::Milliseconds);
    EXPECT_EQ(95000, MediaBar.length());
    MediaBar.command(MediaCommand::Play);
    EXPECT_EQ(MediaMode::Playing, MediaBar.mode());
    MediaBar.command(MediaCommand::Next);
    // Next goes to the end of the only song, from 0 to its full 95000 ms.
    EXPECT_EQ(95000, MediaBar.position());
    MediaBar.command(MediaCommand::Close);
    EXPECT_EQ(0, MediaBar.length());
    // The seek made by Next leaves no entry because seek_ms does not log, and closing does not
    // call stop() on the session first.
    EXPECT_THAT(sequencer.log, ElementsAre("open C:\\MIDI\\A.MID", "play"));
}

TEST_F(MediaControlTest, CommandsOnAClosedDeviceDoNothingAndAFailedOpenPassesThrough)
{
    MediaBar.command(MediaCommand::Stop);
    MediaBar.command(MediaCommand::Close);
    MediaBar.set_file_name("C:\\MIDI\\GONE.MID");
    try {
        MediaBar.command(MediaCommand::Open);
        // Without this line the test would pass when Open throws nothing at all.
        ADD_FAILURE() << "no error";
    } catch (const NumberedError& e) {
        // The sequencer's own exception comes through with its type and number, and the device
        // stays closed with length 0.
        EXPECT_EQ(53, e.code);
    }
    EXPECT_FALSE(MediaBar.is_open());
    EXPECT_EQ(0, MediaBar.length());
    // Open with a device type other than the one set up by the fixture is refused with an Error.
    MediaBar.set_device_type("WaveAudio");
    EXPECT_THROW(MediaBar.command(MediaCommand::Open), Error);
}

TEST_F(MediaControlTest, ButtonRunsItsHandlerThenTheBarsOwnCommand)
{
    std::vector<std::string> log;
    // Opens the song inside the handler, so the bar's own Prev command, which runs afterwards,
    // already finds an open device.
    MediaBar.on_prev_click = [&] {
        log.push_back("prev handler");
        MediaBar.set_file_name("C:\\MIDI\\A.MID");
        MediaBar.command(MediaCommand::Open);
    };
    // The flag is printed as 1 or 0. The handler does not start the song itself, so the "play" in
    // the sequencer's log can only come from the bar.
    MediaBar.on_play_click = [&] { log.push_back("play handler, open " + std::to_string(MediaBar.is_open())); };
    EXPECT_FALSE(MediaBar.user_click_button(MediaButton::Play)); // disabled at first
    MediaBar.set_button_enabled(MediaButton::Prev, true);
    MediaBar.set_button_enabled(MediaButton::Play, true);
    user.click_button(MediaBar, MediaButton::Prev);
    user.click_button(MediaBar, MediaButton::Play);
    EXPECT_THAT(log, ElementsAre("prev handler", "play handler, open 1"));
    EXPECT_THAT(sequencer.log, ElementsAre("open C:\\MIDI\\A.MID", "play"));
    EXPECT_EQ(MediaMode::Playing, MediaBar.mode());
}

} // namespace
