/*
 * Checks how DOS-style paths map onto a host folder tree in which the drive C: is the folder C
 * under the builder's root. SetUp writes the tree, adds host links to it and only then opens the
 * machine; the tests work through files() and compare error codes. Malformed names give 52, paths
 * that leave the drive or lead to no folder give 76, device names and absent drives give 68, and a
 * drive that is not ready gives 71. Links are judged by where they lead at the time of the call,
 * not by what an earlier listing saw.
 */
#include "PlatformFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace platform;

class PathsTest : public PlatformTest {
protected:
    void SetUp() override
    {
        // D and E differ only in the third field of DriveSpec: with true the disc can be read,
        // with false each access gives 71. F and Z are not declared at all, which gives 68
        // instead.
        builder.file("C:\\IWAVE\\IW.INI", "[vendors]\r\n")
            .file("C:\\SOUNDS\\VORNAL_I.DAT", "data")
            .drive('D', DriveSpec{DriveType::CdRom, "D", true, {}, {}, {}})
            .drive('E', DriveSpec{DriveType::CdRom, "E", false, {}, {}, {}})
            .file("D:\\BANK\\V8_I.DAT", "cd");
        // The tree has to be on disk before the lines below add to it, since create_symlink throws
        // when the folder that is to hold the link is missing.
        builder.write();
        // Host files outside the drive that no path may reach.
        std::ofstream(builder.root() / "secret.txt") << "outside";
        std::ofstream(builder.root() / "machine-D-sibling.txt") << "outside";
        // A real host folder with this name makes sure that "C:\\..." is refused for its name and
        // not because nothing is there.
        std::filesystem::create_directories(builder.root() / "C" / "..." );
        std::filesystem::create_symlink(builder.root(), builder.root() / "C" / "UP");
        std::filesystem::create_symlink(builder.root() / "secret.txt", builder.root() / "C" / "SECRET.TXT");
        std::filesystem::create_symlink(builder.root() / "C" / "IWAVE", builder.root() / "C" / "INSIDE");
        open();
    }
};

// Each path is tried by reading, writing and a size search. Reading and writing must fail with the
// same code, while the search raises nothing and answers 0.
TEST_F(PathsTest, NoPathReachesOutsideItsDrive)
{
    struct Case {
        const char* path;
        int error;
    };
    // A device name counts in any folder, with any extension, in either case and even as a folder
    // within a path. "C:\\IWAVE\\..\\..\\secret.txt" goes down one level and up two, so it climbs
    // above the root and gives 76 instead of stopping there. In "C:\\tab\there" the \t is a C++
    // escape, so the path holds a real tab character.
    const Case cases[] = {
        {"..\\secret.txt", 76},
        {"C:\\..\\secret.txt", 76},
        {"C:\\..\\..\\..\\secret.txt", 76},
        {"C:\\IWAVE\\..\\..\\secret.txt", 76},
        {"C:..\\secret.txt", 76},
        {"C:\\UP\\secret.txt", 76},        // a link to the machine root
        {"C:\\UP", 76},
        {"C:\\SECRET.TXT", 76},            // a link to a file outside
        {"\\\\host\\share\\x", 52},
        {"//host/share/x", 52},
        {"", 52},
        {"C:\\IWAVE\\IW?.INI", 52},
        {"C:\\a|b", 52},
        {"C:\\a<b", 52},
        {"C:\\tab\there", 52},
        {"C:\\...", 52},
        {"1:\\x", 52},
        {"C:\\x:y", 52},
        {"CON", 68},
        {"C:\\NUL", 68},
        {"C:\\IWAVE\\con.txt", 68},
        {"C:\\PRN.ini", 68},
        {"C:\\aux", 68},
        {"C:\\COM1", 68},
        {"C:\\lpt9.log", 68},
        {"C:\\CLOCK$", 68},
        {"C:\\NUL\\x", 68},
        {"F:\\x", 68},                     // absent
        {"Z:\\x", 68},
        {"E:\\x", 71},                     // not ready
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(error_of([&] { files().read_bytes(c.path); }), c.error);
        EXPECT_EQ(error_of([&] { files().write_bytes(c.path, "x"); }), c.error);
        EXPECT_EQ(files().find_first_size(c.path), 0u);
    }
    // The loop tried to write "x" through several routes to this file, so its old text shows that
    // none of the writes got through before the error was raised.
    std::string outside;
    std::ifstream(builder.root() / "secret.txt") >> outside;
    EXPECT_EQ(outside, "outside");
}

TEST_F(PathsTest, DotsAndRepeatedSeparatorsStayInside)
{
    EXPECT_EQ(files().read_bytes("C:\\\\IWAVE\\\\\\IW.INI"), "[vendors]\r\n");
    EXPECT_EQ(files().read_bytes("C:/IWAVE//IW.INI"), "[vendors]\r\n");
    // SOUNDS is entered, the single dot stays there, the double dot returns to the root, and IWAVE
    // is entered from the root.
    EXPECT_EQ(files().read_bytes("C:\\SOUNDS\\.\\..\\IWAVE\\IW.INI"), "[vendors]\r\n");
    EXPECT_EQ(files().read_bytes("C:\\IWAVE\\IW.INI."), "[vendors]\r\n");  // trailing dots drop
    // The result takes the case stored on disk, not the case that was typed.
    EXPECT_EQ(files().full_path("c:\\sounds\\..\\iwave\\.\\iw.ini"), "C:\\IWAVE\\IW.INI");
    EXPECT_EQ(files().full_path("C:\\INSIDE\\IW.INI"), "C:\\INSIDE\\IW.INI");  // a link within the drive is fine
    EXPECT_EQ(files().read_bytes("C:\\INSIDE\\IW.INI"), "[vendors]\r\n");
}

// Listings show links that stay in the drive and leave out those that lead outside or nowhere, also
// when where a link leads changes while the listed folder itself stays as it was.
TEST_F(PathsTest, ListingsLeaveOutLinksThatLeadOutside)
{
    namespace fs = std::filesystem;
    const fs::path c = builder.root() / "C";
    // UP leads to the machine root and is left out, as is the "..." folder, whose name no path can
    // use. INSIDE is a link too but stays in the drive.
    EXPECT_EQ(files().list_directories("C:\\"), (std::vector<std::string>{"INSIDE", "IWAVE", "SOUNDS", "WINDOWS"}));
    EXPECT_TRUE(files().list_files("C:\\").empty());

    // Builds a chain of two links: SUB\VIA leads to HOP, and HOP leads to IWAVE. The target of VIA
    // is relative and is resolved from SUB, the folder that holds it.
    fs::create_symlink(c / "IWAVE", c / "HOP");
    fs::create_directories(c / "SUB");
    fs::create_symlink(fs::path("..") / "HOP", c / "SUB" / "VIA");
    // Creating VIA has just changed the time of SUB, so it is set back afterwards. The folder then
    // looks long settled, and a listing remembered by folder time alone would be taken as still
    // good.
    fs::last_write_time(c / "SUB", fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(files().list_files("C:\\SUB\\VIA"), std::vector<std::string>{"IW.INI"});
    EXPECT_EQ(files().list_directories("C:\\SUB"), std::vector<std::string>{"VIA"});

    // Only the second link of the chain is swapped. VIA now ends at the machine root, yet nothing
    // in SUB has changed, neither its entries nor its time.
    fs::remove(c / "HOP");
    fs::create_symlink(builder.root(), c / "HOP");
    EXPECT_TRUE(files().list_directories("C:\\SUB").empty());
    EXPECT_TRUE(files().directory_contents("C:\\SUB")->entries->directories.empty());
    EXPECT_EQ(error_of([&] { files().list_files("C:\\SUB\\VIA"); }), 76);

    // A link that leads nowhere yet shows once its target is made.
    fs::create_symlink(fs::path("..") / "LATER", c / "SUB" / "SOON");
    fs::last_write_time(c / "SUB", fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_TRUE(files().list_directories("C:\\SUB").empty());
    // The target is made in C, so SUB is again untouched. VIA still leads outside, which leaves
    // SOON alone in the listing.
    fs::create_directory(c / "LATER");
    EXPECT_EQ(files().list_directories("C:\\SUB"), std::vector<std::string>{"SOON"});
}

TEST_F(PathsTest, LookupIgnoresCaseAndListingsKeepIt)
{
    EXPECT_EQ(files().read_bytes("c:\\sounds\\vornal_i.dat"), "data");
    EXPECT_EQ(files().full_path("c:\\sounds\\vornal_i.dat"), "C:\\SOUNDS\\VORNAL_I.DAT");
    EXPECT_EQ(files().list_files("c:\\sounds"), std::vector<std::string>{"VORNAL_I.DAT"});

    // A new file keeps the case it is made with; rewriting a file keeps its stored name.
    files().write_bytes("C:\\SOUNDS\\Vornal_D.dat", "drums");
    files().write_bytes("C:\\SOUNDS\\VORNAL_I.dat", "new");
    // The order ignores case: D comes before I. By plain byte values "VORNAL_I.DAT" would come
    // first, because a capital O sorts before a small one.
    EXPECT_EQ(files().list_files("C:\\SOUNDS"), (std::vector<std::string>{"Vornal_D.dat", "VORNAL_I.DAT"}));
    EXPECT_EQ(files().read_bytes("C:\\sounds\\vornal_i.dat"), "new");
    EXPECT_TRUE(std::filesystem::exists(builder.root() / "C" / "SOUNDS" / "Vornal_D.dat"));
}

TEST_F(PathsTest, CurrentDirectoryPerDriveAndOneCurrentDrive)
{
    EXPECT_EQ(files().cur_dir(), "C:\\");
    files().ch_dir("c:\\iwave");
    EXPECT_EQ(files().cur_dir(), "C:\\IWAVE");
    EXPECT_EQ(files().read_bytes("IW.INI"), "[vendors]\r\n");
    EXPECT_EQ(files().full_path("..\\SOUNDS"), "C:\\SOUNDS");
    EXPECT_EQ(files().full_path("\\SOUNDS"), "C:\\SOUNDS");

    // ChDir on another drive changes that drive's directory, not the current drive.
    files().ch_dir("D:\\BANK");
    EXPECT_EQ(files().current_drive(), 'C');
    EXPECT_EQ(files().cur_dir('D'), "D:\\BANK");
    // With a drive letter but no backslash the path starts from that drive's own directory, here
    // D:\BANK, though C is still the current drive.
    EXPECT_EQ(files().read_bytes("D:V8_I.DAT"), "cd");
    files().ch_drive("d:");
    EXPECT_EQ(files().cur_dir(), "D:\\BANK");
    EXPECT_EQ(files().read_bytes("V8_I.DAT"), "cd");
    // C keeps its directory after D has become current, so "C:IW.INI" still starts from C:\IWAVE.
    EXPECT_EQ(files().full_path("C:IW.INI"), "C:\\IWAVE\\IW.INI");

    // A file is no more a directory than a missing name is, so both give 76. None of these failed
    // calls may move the current drive, which the last line checks.
    EXPECT_EQ(error_of([&] { files().ch_dir("C:\\NOWHERE"); }), 76);
    EXPECT_EQ(error_of([&] { files().ch_dir("C:\\IWAVE\\IW.INI"); }), 76);
    EXPECT_EQ(error_of([&] { files().ch_drive("F"); }), 68);
    EXPECT_EQ(error_of([&] { files().ch_drive("E"); }), 71);
    EXPECT_EQ(error_of([&] { files().ch_drive(""); }), 5);
    EXPECT_EQ(files().current_drive(), 'D');
}
