/*
 * Checks how a machine is found, opened and laid out on disk. The PlatformTest cases fill in a
 * builder first, then open the machine and read the same values back through its environment,
 * files, settings and system. The demo case lays out a ready-made machine in a scratch folder and
 * opens it with its own scheduler. Bad descriptions must surface as a DescriptionError that names
 * the file and line.
 */
#include "PlatformFixture.h"

#include <algorithm>

#include "platform/DemoMachine.h"
#include "platform/Environment.h"
#include "platform/MachineRoot.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"

#include <filesystem>
#include <fstream>

using namespace platform;

TEST(MachineRoot, FromTheEnvironment)
{
    EXPECT_EQ(machine_root_from("/m/x", "/data", "/home/u"), "/m/x");
    // An empty first value counts as unset, just like nullptr. The first path is used as it
    // stands, while the other two get a suffix: "/data" becomes "/data/vornal/machine".
    EXPECT_EQ(machine_root_from("", "/data", "/home/u"), "/data/vornal/machine");
    EXPECT_EQ(machine_root_from(nullptr, nullptr, "/home/u"), "/home/u/.local/share/vornal/machine");
    // A relative second path is ignored rather than resolved, so the home folder decides.
    EXPECT_EQ(machine_root_from(nullptr, "relative", "/home/u"), "/home/u/.local/share/vornal/machine");
}

TEST_F(PlatformTest, OpenWiresThePartsFromTheDescription)
{
    builder.iw_ini({"[vendors]", "default=x"})
        .setting("Vornal Zadeziroz", "Control Panel", "Succesful Installation?", "Yes");
    builder.description().system().font_height = 20;
    builder.description().system().current_drive = 'C';
    open();
    EXPECT_EQ(machine().environment().get_environment_variable("INTERWAVE"), "C:\\IWAVE\\IW.INI");
    // The variable is looked up here as "Interwave" and above as "INTERWAVE"; both must find the
    // same value, so the case of a name does not matter.
    EXPECT_EQ(machine().files().read_lines(*machine().environment().get("Interwave")),
              (std::vector<std::string>{"[vendors]", "default=x"}));
    EXPECT_EQ(machine().settings().get("Vornal Zadeziroz", "Control Panel", "Succesful Installation?"), "Yes");
    EXPECT_EQ(machine().system().font_height(), 20);
    EXPECT_EQ(machine().system().get_windows_directory(), "C:\\WINDOWS");
    EXPECT_TRUE(machine().files().directory_exists(machine().system().windows_directory() + "\\SYSTEM"));
}

TEST_F(PlatformTest, BadDescriptionStopsTheMachine)
{
    builder.write();
    std::filesystem::path file = builder.root() / "machine.ini";
    {
        // The inner block closes the stream, which flushes the appended text to disk before
        // Machine::open reads the file.
        std::ofstream out(file, std::ios::app);
        out << "\n[drive C]\n";
    }
    try {
        platform::Machine::open(builder.root(), scheduler);
        FAIL();
    } catch (const DescriptionError& e) {
        EXPECT_EQ(e.file(), file.string());
        EXPECT_GT(e.line(), 1);
    }
}

TEST(DemoMachine, LaidOutOnceAndOpens)
{
    support::MachineBuilder scratch;  // a temporary folder to put the demo in
    // The demo goes one level below the scratch folder, so that anything left beside it can be
    // seen by the directory scan at the end.
    auto root = scratch.root() / "demo";
    // The callback adds a file to the layout while it is being built. The second call returns
    // false because the root is already there.
    ASSERT_TRUE(lay_out_demo_base(root, {[](MachineLayout& layout) { layout.add_file("C:\\MIDI\\SONG.MID", "MThd"); }}));
    EXPECT_FALSE(lay_out_demo_base(root));

    support::ManualScheduler scheduler;
    auto machine = Machine::open(root, scheduler);
    auto& files = machine->files();
    auto& env = machine->environment();
    EXPECT_EQ(env.get_environment_variable("INTERWAVE"), "C:\\IWAVE\\IW.INI");
    EXPECT_EQ(env.get_environment_variable("IWDIR"), "C:\\IWAVE");

    auto iw = files.read_lines(env.get_environment_variable("INTERWAVE"));
    auto has = [&](const std::string& line) { return std::find(iw.begin(), iw.end(), line) != iw.end(); };
    for (const char* line : {"[patch descriptions]", "[vendors]", "[patch editor]", "effects=on"})
        EXPECT_TRUE(has(line)) << line;
    auto def = std::find_if(iw.begin(), iw.end(), [](const std::string& l) { return l.starts_with("default="); });
    // This must stop the test on failure, because def is dereferenced just below.
    ASSERT_NE(def, iw.end());
    // "default=" has 8 characters, so substr(8) leaves the vendor's name: a line "default=x" calls
    // for a section "[vendor x]".
    EXPECT_TRUE(has("[vendor " + def->substr(8) + "]"));
    // Both iterators point into the same vector, so the comparison is one of line order: the
    // default must stand below the [vendors] heading.
    EXPECT_GT(std::find(iw.begin(), iw.end(), *def), std::find(iw.begin(), iw.end(), "[vendors]"));

    auto win = files.read_lines(machine->system().get_windows_directory() + "\\WIN.INI");
    EXPECT_NE(std::find(win.begin(), win.end(), "[Hubi's MIDI cable]"), win.end());
    EXPECT_TRUE(files.directory_exists("C:\\WINDOWS\\SYSTEM"));
    EXPECT_TRUE(files.directory_exists("C:\\MIDI"));
    EXPECT_TRUE(files.directory_exists("C:\\PATCHES"));
    EXPECT_TRUE(files.file_exists("C:\\MIDI\\SONG.MID"));
    EXPECT_EQ(machine->drives().type('D'), DriveType::CdRom);
    EXPECT_TRUE(files.list_files("D:\\").empty());
    for (char letter = 'E'; letter <= 'L'; ++letter)
        EXPECT_FALSE(machine->drives().present(letter)) << letter;
    EXPECT_EQ(machine->system().platform_id(), PlatformId::Windows95);
    // Nothing of the build is left beside the root.
    for (const auto& entry : std::filesystem::directory_iterator(scratch.root()))
        EXPECT_EQ(entry.path().filename().string().find(".building"), std::string::npos);
}
