/*
 * Checks how the digest path is derived from the installation directory, then runs the timer that
 * steps through the digest files. Label13 switches Timer12 on and off and saves the choice; each
 * tick of 7000 ms moves Digest_Counter on, whether or not a file could be read. The fixture
 * supplies a CD drive D with all the digests and starts with the feature off.
 */
#include "ControlPanelFixture.h"

#include "common/SettingsKeys.h"
#include "panel/KeepAwake.h"
#include "platform/Drives.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the drive letter is used, in the case it was written, and the rest of the directory is
// dropped. "C:\OLD;D:\NEW" holds two roots and yields D. A directory without an accepted root
// gives a path without a drive.
TEST(DigestPath, TheLastDriveRootInTheDirectoryGivesTheDrive)
{
    struct Case {
        const char* directory;
        const char* path;
    };
    const Case cases[] = {
        {"D:\\ZADEZIROZ", "D:\\Digests\\Digest7.txt"},
        {"e:\\bank", "e:\\Digests\\Digest7.txt"},
        {"C:\\OLD;D:\\NEW", "D:\\Digests\\Digest7.txt"},
        {"D:\\A and d:\\B", "d:\\Digests\\Digest7.txt"},
        {"L:\\BANK", "Digests\\Digest7.txt"},
        {"\\\\SERVER\\BANK", "Digests\\Digest7.txt"},
        {"", "Digests\\Digest7.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(panel::digest_path(c.directory, "7"), c.path) << c.directory;
}

class KeepAwakeTest : public panel_test::ControlPanelTest {
protected:
    KeepAwakeTest()
    {
        builder.cdrom('D');
        for (int n = 1; n <= 34; ++n)
            builder.file("D:\\Digests\\Digest" + std::to_string(n) + ".txt", "digest " + std::to_string(n));
        builder.setting("Vornal Zadeziroz", "Zadeziroz", "Directory Installed to:", "D:\\ZADEZIROZ");
        // Saved as off, so Timer12 stands still until a test clicks the label.
        builder.setting("Vornal Zadeziroz", "Control Panel", "Compensate", "False");
    }

    std::string saved() { return builder.read_setting("Vornal Zadeziroz", "Control Panel", "Compensate").value_or(""); }
};

TEST_F(KeepAwakeTest, TheLabelSwitchesTheTimerRestartsTheSequenceAndSavesTheSetting)
{
    show_and_settle();
    EXPECT_FALSE(main->Timer12.running());
    EXPECT_EQ(main->Digest_Counter.text(), "1");

    user().click(main->Label13);
    EXPECT_TRUE(panel::is_highlighted(main->Label13));
    EXPECT_EQ(main->Compensate_Flag.text(), "Enabled");
    EXPECT_TRUE(main->Timer12.running());
    // Switching on moves the counter from 1 to 5 at once, before any tick.
    EXPECT_EQ(main->Digest_Counter.text(), "5");
    EXPECT_EQ(saved(), "True");
    // Stops one millisecond short of the interval to pin it at exactly 7000 ms.
    user().run_for(6999);
    EXPECT_EQ(main->Digest_Counter.text(), "5");
    user().run_for(1);
    EXPECT_EQ(main->Digest_Counter.text(), "6");
    user().run_for(7000);
    EXPECT_EQ(main->Digest_Counter.text(), "7");

    user().click(main->Label13);
    EXPECT_FALSE(panel::is_highlighted(main->Label13));
    EXPECT_EQ(main->Compensate_Flag.text(), "Disabled");
    EXPECT_FALSE(main->Timer12.running());
    EXPECT_EQ(saved(), "False");

    user().click(main->Label13);
    user().run_for(7000);
    // Switched on again, the sequence restarts at 5, so one tick gives 6; resuming from 7 would
    // have given 8.
    EXPECT_EQ(main->Digest_Counter.text(), "6");
}

TEST_F(KeepAwakeTest, TheSequenceRunsFromTwoToThirtyFourAndLeavesNoCopyBehind)
{
    show_and_settle();
    user().click(main->Label13);
    // Jumps close to the end instead of waiting through the ticks in between. After 34 the counter
    // wraps to 2, not 1.
    user().act([&] { main->Digest_Counter.set_text("33"); });
    user().run_for(7000);
    EXPECT_EQ(main->Digest_Counter.text(), "34");
    EXPECT_FALSE(builder.exists("C:\\Temp.CD"));
    user().run_for(7000);
    EXPECT_EQ(main->Digest_Counter.text(), "2");
    EXPECT_FALSE(builder.exists("C:\\Temp.CD"));
}

TEST_F(KeepAwakeTest, AMissingDiscOrFileIsIgnoredAndTheNextTickGoesOn)
{
    // With no directory the path has no drive, so this tick finds no file; the later one meets a
    // drive that is not ready.
    builder.setting("Vornal Zadeziroz", "Zadeziroz", "Directory Installed to:", "");
    show_and_settle();
    user().click(main->Label13);
    user().run_for(7000);
    EXPECT_EQ(main->Digest_Counter.text(), "6");

    user().act([&] {
        common::settings::save(machine(), common::settings::directory_installed_to, "D:\\ZADEZIROZ");
        machine().files().drives().set_ready('D', false);
    });
    user().run_for(7000);
    EXPECT_EQ(main->Digest_Counter.text(), "7");
    EXPECT_FALSE(builder.exists("C:\\Temp.CD"));
    EXPECT_TRUE(user().dialogs().boxes().empty());
    EXPECT_TRUE(main->Timer12.running());
}

} // namespace
