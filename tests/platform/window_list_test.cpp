/*
 * Checks how the window list finds, raises, types into and closes windows, with a manual scheduler
 * so that the test decides when posted work runs. A window enters the list when it is constructed
 * and leaves it when it is closed or destroyed, and the topmost one is active. Typed keys reach
 * their window during the send_keys call, while a posted message waits for run_due. The event
 * record lets a test compare what was sent with what the handlers received.
 */
#include "platform/BasicWindow.h"
#include "platform/Error.h"
#include "platform/EventRecord.h"
#include "platform/WindowList.h"
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Activation;
using platform::BasicWindow;
using platform::Key;
using platform::KeyCode;

namespace {

class WindowListTest : public ::testing::Test {
protected:
    // The order of these members matters: the record is built from the scheduler and the list from
    // both.
    support::ManualScheduler scheduler;
    platform::EventRecord record{scheduler};
    platform::WindowList windows{scheduler, record};

    std::unique_ptr<BasicWindow> open(const char* title, Activation activation = Activation::Activate)
    {
        return std::make_unique<BasicWindow>(windows, title, activation);
    }
};

TEST_F(WindowListTest, FindTakesTheWholeTitleOnlyActivateAlsoAPrefix)
{
    auto player = open("MIDIPLAY - PLAY");
    auto mixer = open("UltraSound Mixer");
    // Opened last, this window lies on top, so a search by prefix alone would meet it before the
    // exact "UltraSound Mixer".
    auto help = open("UltraSound Mixer Help");

    EXPECT_EQ(windows.find("MIDIPLAY - PLAY"), player->handle());
    EXPECT_EQ(windows.find("midiplay - play"), player->handle());
    EXPECT_EQ(windows.find("MIDIPLAY"), 0u);
    EXPECT_EQ(windows.find(""), 0u);

    // The exact title wins over a prefix match that lies above it.
    EXPECT_EQ(windows.activate("UltraSound Mixer"), mixer->handle());
    EXPECT_EQ(windows.active(), mixer->handle());
    EXPECT_EQ(windows.activate("ultrasound"), mixer->handle());  // now topmost of the two
    EXPECT_EQ(windows.activate("MIDIPLAY"), player->handle());
    EXPECT_EQ(windows.titles().front(), "MIDIPLAY - PLAY");

    // Caught by hand because the error's code is checked as well as its type; the focus must also
    // survive the failed call.
    try {
        windows.activate("Vornal");
        ADD_FAILURE() << "no window should match";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.code(), 5);
    }
    EXPECT_EQ(windows.active(), player->handle());
}

TEST_F(WindowListTest, HandlesAreDistinctAndNonZeroAndRemovalPassesTheFocusOn)
{
    auto first = open("First");
    auto second = open("Second");
    auto quiet = open("Quiet", Activation::NoActivate);
    EXPECT_NE(first->handle(), 0u);
    EXPECT_NE(first->handle(), second->handle());
    EXPECT_EQ(windows.active(), second->handle());
    // Titles come topmost first. A window opened with NoActivate goes directly beneath the active
    // one, not to the bottom.
    EXPECT_EQ(windows.titles(), (std::vector<std::string>{"Second", "Quiet", "First"}));

    // Destroying the active window hands the focus to the next one down, even though that one was
    // opened without activation.
    second.reset();
    EXPECT_EQ(windows.active(), quiet->handle());
    quiet->close();
    EXPECT_FALSE(quiet->open());
    EXPECT_EQ(windows.active(), first->handle());
    first.reset();
    EXPECT_EQ(windows.active(), 0u);
}

TEST_F(WindowListTest, KeysGoOneByOneToTheWindowActiveAtEachKeyAndAreRecorded)
{
    auto panel = open("Vornal Control Panel");
    auto player = open("MIDIPLAY - PLAY");
    std::vector<Key> player_keys;
    std::vector<Key> panel_keys;
    // Enter ends the player's song prompt, closing its window; Esc then reaches the panel.
    player->on_key = [&](const Key& key) {
        player_keys.push_back(key);
        if (key.code == KeyCode::Enter)
            player->close();
    };
    panel->on_key = [&](const Key& key) { panel_keys.push_back(key); };

    // The tilde stands for Enter, so three keys are sent. The target is looked up again for each,
    // which is why Esc skips the window that Enter closed.
    windows.send_keys("a~{ESC}");

    EXPECT_EQ(player_keys, (std::vector<Key>{Key::of('a'), Key::of(KeyCode::Enter)}));
    EXPECT_EQ(panel_keys, (std::vector<Key>{Key::of(KeyCode::Escape)}));
    ASSERT_EQ(record.keys().size(), 3u);
    EXPECT_EQ(record.keys()[0].window_title, "MIDIPLAY - PLAY");
    EXPECT_EQ(record.keys()[2].window_title, "Vornal Control Panel");
    EXPECT_EQ(record.keys_typed_into("MIDIPLAY - PLAY"), "a{ENTER}");
}

TEST_F(WindowListTest, KeysWithNoActiveWindowAreRecordedAndGoNowhere)
{
    windows.send_keys("{TAB}");
    ASSERT_EQ(record.keys().size(), 1u);
    EXPECT_EQ(record.keys()[0].window, 0u);
    EXPECT_EQ(record.keys()[0].window_title, "");
    // An unknown key name throws and adds nothing to the record.
    EXPECT_THROW(windows.send_keys("{NOPE}"), platform::Error);
    EXPECT_EQ(record.keys().size(), 1u);
}

TEST_F(WindowListTest, PostedCloseArrivesOnTheLoopAndIsRecordedWhenPosted)
{
    auto cable = open("UltraSound MIDI In * MIDI Mapper");
    int closes = 0;
    cable->on_close = [&] { ++closes; };
    std::vector<unsigned> others;

    EXPECT_TRUE(windows.post_message("UltraSound MIDI In * MIDI Mapper", platform::wm_close));
    // Posting only queues and records the message; the handler runs in run_due.
    EXPECT_EQ(closes, 0);
    ASSERT_EQ(record.messages().size(), 1u);
    EXPECT_EQ(record.messages()[0].message, 0x10u);
    EXPECT_EQ(record.messages()[0].window_title, "UltraSound MIDI In * MIDI Mapper");
    scheduler.run_due();
    EXPECT_EQ(closes, 1);

    // A post that finds no window, by title or by handle, returns false and leaves no record.
    EXPECT_FALSE(windows.post_message("UltraSound MIDI In * No Output", platform::wm_close));
    EXPECT_FALSE(windows.post_message(platform::WindowHandle{0x7777}, platform::wm_close));
    EXPECT_EQ(record.messages().size(), 1u);
}

TEST_F(WindowListTest, CloseWithoutHandlerClosesTheWindowAndALateMessageIsDropped)
{
    auto plain = open("Plain");
    auto gone = open("Gone");
    int gone_closes = 0;
    gone->on_close = [&] { ++gone_closes; };
    // Both messages are queued while their windows are still open; closing one before run_due
    // makes its message arrive too late.
    windows.post_message(plain->handle(), platform::wm_close);
    windows.post_message(gone->handle(), platform::wm_close);
    gone->close();
    scheduler.run_due();
    EXPECT_FALSE(plain->open());
    EXPECT_EQ(gone_closes, 0);
}

} // namespace
