#include "tools/DemoCdrom.h"

#include "platform/DemoMachine.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
#include "platform/Registry.h"
#include "support/ManualScheduler.h"
#include "tools/AllTools.h"
#include "tools/SupportFileContents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Shares its name with tools::DemoCdrom, which is why the tests spell out the namespace for that
// one.
class DemoCdrom : public testing::Test {
protected:
    DemoCdrom()
    {
        // The process number keeps test processes that run at the same time out of each other's
        // directories; remove_all then clears anything left under the same number.
        root = std::filesystem::path(testing::TempDir()) / ("vornal-demo-cd-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        platform::lay_out_demo_base(root, tools::demo_parts());
        machine = platform::Machine::open(root, scheduler);
    }
    ~DemoCdrom() override
    {
        // Let go of first, so the machine is gone before its files are deleted.
        machine.reset();
        std::filesystem::remove_all(root);
    }

    platform::FileSystem& files() { return machine->files(); }

    std::filesystem::path root;
    support::ManualScheduler scheduler;
    std::unique_ptr<platform::Machine> machine;
};

TEST_F(DemoCdrom, HoldsTheBankTheProgramDirectoryAndTheDigests)
{
    for (const std::string& name : tools::DemoCdrom::bank_files()) {
        const std::string path = "D:\\ZADEZIR\\" + name;
        EXPECT_GT(files().file_length(path), 1000u) << path;
        // Listed in upper case, as the search compares names exactly.
        EXPECT_EQ(files().full_path(path), path);
    }
    EXPECT_EQ(files().list_files("D:\\ZADEZIR").size(), 11u);

    EXPECT_EQ(files().list_files("D:\\KVX").size(), 11u);

    EXPECT_FALSE(files().file_exists("D:\\Digests\\Digest1.txt"));
    for (int n = 2; n <= 34; ++n)
        EXPECT_TRUE(files().file_exists("D:\\Digests\\Digest" + std::to_string(n) + ".txt")) << n;
    EXPECT_FALSE(files().file_exists("D:\\Digests\\Digest35.txt"));
}

// The CD's copy as it ships, and the one the user installed on drive C, which the search meets first.
TEST_F(DemoCdrom, TheProgramDirectoryIsInstalledOnDriveCAndShipsOnTheCd)
{
    for (const std::string dir : {"C:\\KVX", "D:\\KVX"}) {
        SCOPED_TRACE(dir);
        EXPECT_EQ(platform::ProgramRegistry::marked_name(files().read_bytes(dir + "\\KVX.EXE")), "kvx.exe");
        EXPECT_EQ(files().full_path(dir + "\\kvx.exe"), dir + "\\KVX.EXE");  // the search compares names exactly
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(files().read_bytes(dir + "\\" + tools::support_file_name(n)), tools::support_file_bytes(n)) << n;
        EXPECT_NE(files().read_bytes(dir + "\\README.TXT").find("Vornal Zadeziroz"), std::string::npos);
        EXPECT_EQ(files().read_bytes(dir + "\\SetupNT.REG"), tools::setup_nt_reg_bytes("D:\\ZADEZIR"));
    }
    EXPECT_FALSE(files().exists("C:\\ZADEZIR"));  // the bank stays on the CD
}

TEST_F(DemoCdrom, SetupNtRegIsARegistryScriptThatNamesTheBank)
{
    platform::Registry registry;
    registry.import_text(files().read_bytes("C:\\KVX\\SetupNT.REG"), "SetupNT.REG");

    EXPECT_EQ(registry.get_string(tools::setup_nt_key, "Bank directory"), "D:\\ZADEZIR");
    EXPECT_EQ(registry.get_string("HKEY_CLASSES_ROOT\\.mid", ""), "midfile");
}

TEST_F(DemoCdrom, TheDriverToolsAndNotepadAreProgramFiles)
{
    EXPECT_EQ(platform::ProgramRegistry::marked_name(files().read_bytes("C:\\WINDOWS\\NOTEPAD.EXE")), "notepad.exe");
    EXPECT_EQ(platform::ProgramRegistry::marked_name(files().read_bytes("C:\\IWAVE\\IWCFGPNL.EXE")), "iwcfgpnl.exe");
}

} // namespace
