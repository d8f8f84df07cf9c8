/*
 * Checks environment variables and system facts read from a Description, including how values pass
 * through a buffer of limited size. Environment and System are built from the description and then
 * changed through their own setters. get() gives no value for an unset name, where
 * get_environment_variable() gives an empty text.
 */
#include "platform/Description.h"
#include "platform/Environment.h"
#include "platform/System.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Environment, NamesAreCaseBlind)
{
    Description d;
    d.set_environment("INTERWAVE", "C:\\IWAVE\\IW.INI");
    Environment env(d);
    EXPECT_EQ(env.get("Interwave"), "C:\\IWAVE\\IW.INI");
    EXPECT_EQ(env.get_environment_variable("interwave"), "C:\\IWAVE\\IW.INI");
    EXPECT_FALSE(env.get("IWDIR"));
    EXPECT_EQ(env.get_environment_variable("IWDIR"), "");
    env.set("iwdir", "C:\\IWAVE");
    // Replaces the value set just above, since the names differ only in case; with INTERWAVE that
    // leaves two variables.
    env.set("IWDIR", "D:\\IW");
    EXPECT_EQ(env.variables().size(), 2u);
    EXPECT_EQ(env.get("IwDir"), "D:\\IW");
    env.unset("INTERWAVE");
    EXPECT_FALSE(env.get("interwave"));
}

TEST(Environment, ValueThroughA145CharacterBuffer)
{
    struct Case {
        std::size_t length;
        bool fits;
    };
    // The buffer also holds the closing NUL: 144 characters fit in 145, while 145 do not, and then
    // the result is empty, not cut short.
    const Case cases[] = {{0, true}, {1, true}, {144, true}, {145, false}, {400, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Environment env;
        std::string value(c.length, 'x');
        env.set("LONG", value);
        EXPECT_EQ(env.get_environment_variable("LONG"), c.fits ? value : "");

        Description d;
        d.system().windows_directory = "C:\\" + std::string(c.length > 3 ? c.length - 3 : 0, 'w');
        System system(d);
        bool dir_fits = d.system().windows_directory.size() < 145;
        EXPECT_EQ(system.get_windows_directory(), dir_fits ? d.system().windows_directory : "");
    }
    Environment env;
    env.set("SHORT", "abc");
    EXPECT_EQ(env.get_environment_variable("SHORT", 3), "");
    EXPECT_EQ(env.get_environment_variable("SHORT", 4), "abc");
    // The length 5 is given, since a plain literal would end at the NUL.
    env.set("NUL", std::string("ab\0cd", 5));
    EXPECT_EQ(env.get_environment_variable("NUL"), "ab");  // read up to the first NUL
}

TEST(System, FactsAndRecordedRestarts)
{
    Description d;
    d.system().platform = PlatformId::WindowsNT;
    d.system().font_height.reset();
    d.system().restart_refused = 1314;
    System system(d);
    EXPECT_EQ(system.platform_id(), PlatformId::WindowsNT);
    EXPECT_EQ(static_cast<int>(system.platform_id()), 2);
    EXPECT_FALSE(system.font_height());
    EXPECT_EQ(system.windows_directory(), "C:\\WINDOWS");

    std::vector<unsigned> heard;
    system.on_exit_windows = [&](unsigned flags) { heard.push_back(flags); };
    auto refused = system.exit_windows(2);
    // A refused restart is still counted and announced: both flags, 2 and 0x42, show up below.
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, 1314);
    system.set_restart_refused(std::nullopt);
    auto done = system.exit_windows(0x42);
    EXPECT_TRUE(done.ok);
    EXPECT_EQ(system.restart_count(), 2);
    EXPECT_EQ(system.restart_flags(), (std::vector<unsigned>{2, 0x42}));
    EXPECT_EQ(heard, system.restart_flags());
}
