/*
 * Lays out the demo machine's drives in a temporary directory, opens a machine on it and checks
 * that the expected files are there with the right contents. The tests reach them through the
 * machine's own file system by drive path, so the mapping from those paths to the directory is
 * exercised too. The layout has to be finished before the machine is opened, and the machine
 * closed before the directory is removed.
 */
#include "tools/DemoCdrom.h"

#include "platform/DemoMachine.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/ProgramRegistry.h"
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

    // The program name is read from the file's bytes and comes back in small letters, whatever the
    // case of the path.
    EXPECT_EQ(platform::ProgramRegistry::marked_name(files().read_bytes("D:\\KVX\\KVX.EXE")), "kvx.exe");
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(files().read_bytes("D:\\KVX\\" + tools::support_file_name(n)), tools::support_file_bytes(n)) << n;
    EXPECT_NE(files().read_bytes("D:\\KVX\\README.TXT").find("Vornal Zadeziroz"), std::string::npos);

    // The digests run from 2 to 34, so the numbers just outside both ends are checked as absent.
    EXPECT_FALSE(files().file_exists("D:\\Digests\\Digest1.txt"));
    for (int n = 2; n <= 34; ++n)
        EXPECT_TRUE(files().file_exists("D:\\Digests\\Digest" + std::to_string(n) + ".txt")) << n;
    EXPECT_FALSE(files().file_exists("D:\\Digests\\Digest35.txt"));
}

TEST_F(DemoCdrom, TheDriverToolsAndNotepadAreProgramFiles)
{
    EXPECT_EQ(platform::ProgramRegistry::marked_name(files().read_bytes("C:\\WINDOWS\\NOTEPAD.EXE")), "notepad.exe");
    EXPECT_EQ(platform::ProgramRegistry::marked_name(files().read_bytes("C:\\IWAVE\\IWCFGPNL.EXE")), "iwcfgpnl.exe");
}

} // namespace
