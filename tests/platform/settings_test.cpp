/*
 * Checks a store of application settings that keeps its values as strings in a Registry, under one
 * key for the application and one below it for the section. Reading something absent gives the
 * caller's default, while deleting something absent raises error 5. Each test has its own
 * Registry, which is made first because the store works on it.
 */
#include "PlatformFixture.h"

#include "platform/Registry.h"
#include "platform/SettingsStore.h"

using namespace platform;

namespace {
const char* app = "Vornal Zadeziroz";
}

TEST(SettingsStore, AbsentReadsAsTheDefault)
{
    Registry registry;
    SettingsStore settings(registry);
    // Without a default argument an absent value reads as the empty string.
    EXPECT_EQ(settings.get(app, "Control Panel", "Succesful Installation?"), "");
    EXPECT_EQ(settings.get(app, "Control Panel", "Compensate", "True"), "True");
    // This save creates the application and the section, so the next three reads each miss at a
    // different level: the key, the section and the application.
    settings.save(app, "Control Panel", "Effects Notice", "True");
    EXPECT_EQ(settings.get(app, "Control Panel", "Compensate", "False"), "False");  // key absent
    EXPECT_EQ(settings.get(app, "Zadeziroz", "Economy mode", "Text5"), "Text5");   // section absent
    EXPECT_EQ(settings.get("Other", "Control Panel", "Effects Notice", "d"), "d");  // app absent
    EXPECT_EQ(settings.get(app, "Control Panel", "Effects Notice", "x"), "True");
    EXPECT_EQ(registry.get_string("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Vornal Zadeziroz\\Control Panel",
                                  "Effects Notice"),
              "True");
    settings.save(app, "Control Panel", "Effects Notice", "");
    EXPECT_EQ(settings.get(app, "Control Panel", "Effects Notice", "x"), "");  // stored empty is not absent
}

TEST(SettingsStore, DeletingWhatIsAbsentIsError5)
{
    Registry registry;
    SettingsStore settings(registry);
    settings.save(app, "Control Panel", "Directory", "D:\\KVX");
    // A second section, so that delete_app below has to remove more than one.
    settings.save(app, "Bankwright", "gIPC directory", "C:\\GIPC");
    EXPECT_EQ(error_of([&] { settings.delete_key(app, "Control Panel", "None"); }), 5);
    EXPECT_EQ(error_of([&] { settings.delete_section(app, "Zadeziroz"); }), 5);
    EXPECT_EQ(error_of([&] { settings.delete_app("Other"); }), 5);

    settings.delete_key(app, "Control Panel", "Directory");
    EXPECT_EQ(settings.get(app, "Control Panel", "Directory", "-"), "-");
    settings.delete_app(app);
    EXPECT_EQ(settings.get(app, "Bankwright", "gIPC directory"), "");
    // The sections went with the application.
    EXPECT_EQ(error_of([&] { settings.delete_section(app, "Control Panel"); }), 5);
    EXPECT_EQ(error_of([&] { settings.delete_section(app, "Bankwright"); }), 5);
    // Deleting the application twice fails, as its own key went the first time.
    EXPECT_EQ(error_of([&] { settings.delete_app(app); }), 5);
}

// Application and section names become parts of a registry path, where a backslash would lead to a
// different key. It is therefore refused with error 5, as is an empty application or key name.
TEST(SettingsStore, NamesCannotAddressOtherKeys)
{
    Registry registry;
    SettingsStore settings(registry);
    EXPECT_EQ(error_of([&] { settings.save("A\\..", "S", "k", "v"); }), 5);
    EXPECT_EQ(error_of([&] { settings.save("", "S", "k", "v"); }), 5);
    EXPECT_EQ(error_of([&] { settings.save("A", "S\\T", "k", "v"); }), 5);
    EXPECT_EQ(error_of([&] { settings.save("A", "S", "", "v"); }), 5);
}
