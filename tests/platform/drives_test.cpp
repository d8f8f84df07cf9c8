/*
 * Checks drive types, letters, labels and free space on a machine with drives C, D, E, G and M,
 * and what happens when a drive's folder is missing or leads outside the machine's root. SetUp
 * adds the drives before open(), because the machine is made from what the builder holds at that
 * moment. Later changes go through set_ready() on the open machine.
 */
#include "PlatformFixture.h"

using namespace platform;

class DrivesTest : public PlatformTest {
protected:
    void SetUp() override
    {
        builder.drive('D', DriveSpec{DriveType::CdRom, "D", false, {}, {}, "VORNAL"})
            .drive('E', DriveSpec{DriveType::Fixed, "E", true, 130000000, 500000000, "DATA"})
            .drive('G', DriveSpec{DriveType::Removable, "G", true, 3000000000ULL, {}, {}})
            .drive('M', DriveSpec{DriveType::Fixed, "M", true, {}, {}, {}});
        open();
    }
    Drives& drives() { return machine().drives(); }
};

TEST_F(DrivesTest, TypesAsGetDriveTypeReportsThem)
{
    struct Case {
        const char* root;
        int type;
    };
    // A root needs a letter and a colon: an empty text, a lone backslash and CD give 0. A letter
    // without a drive gives 1, both inside the range (F) and beyond it (Z).
    const Case cases[] = {{"C:\\", 3}, {"c:", 3}, {"d:\\", 5}, {"E:\\DATA", 3}, {"G:\\", 2}, {"F:\\", 1},
                          {"L:\\", 1}, {"M:\\", 3}, {"Z:\\", 1}, {"", 0}, {"\\", 0}, {"CD", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(drives().drive_type(c.root)), c.type) << c.root;
    // letters() runs without gaps from C to the highest drive, M; present_letters() leaves out
    // those without a drive.
    EXPECT_EQ(drives().letters(), (std::vector<char>{'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M'}));
    EXPECT_EQ(drives().present_letters(), (std::vector<char>{'C', 'D', 'E', 'G', 'M'}));
    EXPECT_EQ(drives().label('d'), "VORNAL");
    EXPECT_TRUE(drives().read_only('D'));
    EXPECT_FALSE(drives().read_only('C'));
}

TEST_F(DrivesTest, DiskFreeSpace)
{
    // Not ready or absent: all counts 0, so DiskFree gives 0.
    for (const char* root : {"D:\\", "F:\\", "Z:\\", ""}) {
        SCOPED_TRACE(root);
        auto space = drives().disk_free_space(root);
        EXPECT_FALSE(space.ok);
        EXPECT_EQ(space.sectors_per_cluster, 0u);
        EXPECT_EQ(space.bytes_per_sector, 0u);
        EXPECT_EQ(space.free_clusters, 0u);
        EXPECT_EQ(space.total_clusters, 0u);
    }
    // A fixed figure comes out to the byte.
    auto fixed = drives().disk_free_space("E:\\");
    EXPECT_TRUE(fixed.ok);
    // Widened to 64 bits before multiplying, so the product cannot wrap in 32 bits.
    EXPECT_EQ(std::uint64_t{fixed.sectors_per_cluster} * fixed.bytes_per_sector * fixed.free_clusters, 130000000u);
    EXPECT_EQ(std::uint64_t{fixed.sectors_per_cluster} * fixed.bytes_per_sector * fixed.total_clusters, 500000000u);
    // Beyond 32 bits the figure is still given, for the caller's overflow.
    auto big = drives().disk_free_space("g:\\");
    EXPECT_EQ(std::uint64_t{big.sectors_per_cluster} * big.bytes_per_sector * big.free_clusters, 3000000000u);
    // A measured drive gives whole clusters.
    auto measured = drives().disk_free_space("C:\\");
    EXPECT_TRUE(measured.ok);
    EXPECT_EQ(measured.sectors_per_cluster * measured.bytes_per_sector, 32768u);
    EXPECT_GE(measured.total_clusters, measured.free_clusters);

    drives().set_ready('D', true);
    EXPECT_TRUE(drives().disk_free_space("D:\\").ok);
    // A drive that is no longer ready reports 0 free bytes even though a figure was fixed for it,
    // and listing it fails with 71.
    drives().set_ready('E', false);
    EXPECT_FALSE(drives().disk_free_space("E:\\").ok);
    EXPECT_EQ(drives().free_bytes('E'), 0u);
    EXPECT_EQ(error_of([&] { files().list_files("E:\\"); }), 71);
}

TEST(DrivesSetup, FolderOutsideTheRootOrMissingIsRefused)
{
    support::MachineBuilder builder;
    support::ManualScheduler scheduler;
    builder.drive('D', DriveSpec{DriveType::Fixed, "D", true, {}, {}, {}});
    builder.write();
    std::filesystem::remove_all(builder.root() / "D");
    EXPECT_EQ(error_of([&] { builder.open(scheduler); }), 0) << "write() makes the folder again";
    std::filesystem::remove_all(builder.root() / "D");
    // Opening the root directly skips the builder's writing, so the folder stays missing.
    EXPECT_EQ(error_of([&] { platform::Machine::open(builder.root(), scheduler); }), 76);
    // The link does lead to an existing directory, but outside the root, so it is refused with the
    // same code as a missing folder.
    std::filesystem::create_symlink("/", builder.root() / "D");
    EXPECT_EQ(error_of([&] { platform::Machine::open(builder.root(), scheduler); }), 76);
}
