/*
 * Checks an emulated Windows file layer by driving it through files() against drives that the
 * fixture's builder lays out as real folders on the host. A test first describes files, drives and
 * faults to builder, then calls open(), and from then on works through files(). Results are
 * checked from two sides: what files() reports, and the raw bytes or modes read through builder or
 * the host path. Refusals are compared as error numbers taken by error_of, where 0 means that the
 * call went through. Wildcard matching is a plain function and is tested without any drive.
 */
#include "PlatformFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace platform;

TEST(Wildcards, MatchAsWindowsDoes)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.*", "IW.INI", true}, {"*.*", "README", true}, {"*.exe", "KVX.EXE", true},
        {"*.EXE", "kvx.exe", true}, {"*.exe", "KVX.EXE.BAK", false}, {"iw*.*", "iwinit.log", true},
        {"iwinit.*", "iwinit", true}, {"?.dat", "V.DAT", true}, {"?.dat", "V8.DAT", false},
        {"*.", "README", true}, {"*.", "IW.INI", false}, {"temp??.mid", "tempxx.mid", true},
        {"temp??.mid", "tempxxx.mid", false}, {"*", "anything.at.all", true}, {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

// The letter case of the names is mixed on purpose, so that tests can tell case-blind lookup from
// the spelling that is kept and given back.
class FilesTest : public PlatformTest {
protected:
    void SetUp() override
    {
        // This just describes the tree; nothing may be asked of files() until the test calls
        // open(), which leaves each test room to add its own files and drives first. The 100 bytes
        // on D: serve as a known length and as a file too large for a small drive.
        builder.file("C:\\IWAVE\\IW.INI", "[vendors]\r\ndefault=x\r\n")
            .file("C:\\IWAVE\\IWINIT.EXE", "exe")
            .file("C:\\IWAVE\\iwcfgpnl.exe", "exe")
            .file("C:\\IWAVE\\Winmixer.Exe", "exe")
            .file("C:\\IWAVE\\iwinit.log", "log")
            .file("C:\\IWAVE\\iwinit.bat", "bat")
            .file("C:\\IWAVE\\PATCHES\\A.PAT", "p")
            .directory("C:\\IWAVE\\EMPTY")
            .cdrom('D')
            .file("D:\\VORN_IS.FFF", std::string(100, 'f'));
    }
};

TEST_F(FilesTest, ListsSortedCaseBlindWithPatterns)
{
    open();
    // Both patterns match the same three files, yet each name comes back once, spelled as stored.
    EXPECT_EQ(files().list_files("C:\\IWAVE", "*.exe;*.EXE"),
              (std::vector<std::string>{"iwcfgpnl.exe", "IWINIT.EXE", "Winmixer.Exe"}));
    // Sorting ignores case, so iwinit.bat, IWINIT.EXE and iwinit.log stand together; IW.INI comes
    // before iwcfgpnl.exe because "." sorts before "c". The folders EMPTY and PATCHES are left out
    // even though "*.*" would match them.
    EXPECT_EQ(files().list_files("C:\\IWAVE", "*.*"),
              (std::vector<std::string>{"IW.INI", "iwcfgpnl.exe", "iwinit.bat", "IWINIT.EXE", "iwinit.log", "Winmixer.Exe"}));
    // The blank after the semicolon is not part of the second pattern; kept, it would match no log
    // file.
    EXPECT_EQ(files().list_files("c:\\iwave", "*.ini; *.log"), (std::vector<std::string>{"IW.INI", "iwinit.log"}));
    EXPECT_EQ(files().list_directories("C:\\IWAVE"), (std::vector<std::string>{"EMPTY", "PATCHES"}));
    EXPECT_TRUE(files().list_files("C:\\IWAVE\\EMPTY").empty());
    // An empty folder gives an empty list, but a missing one is an error, so callers can tell the
    // two apart.
    EXPECT_EQ(error_of([&] { files().list_files("C:\\NOWHERE"); }), 76);
}

TEST_F(FilesTest, SequentialReaderStopsWithInputPastEnd)
{
    // A lone CR must end a line, and the last line has no end at all.
    builder.file("C:\\T.TXT", "one\rtwo");
    open();
    TextReader reader = files().open_text("c:\\t.txt");
    EXPECT_FALSE(reader.eof());
    EXPECT_EQ(reader.read_line(), "one");
    EXPECT_EQ(reader.read_line(), "two");
    // eof() turns true as soon as the last text is taken, without an extra empty line; one more
    // read is then an error instead of an empty string.
    EXPECT_TRUE(reader.eof());
    EXPECT_EQ(error_of([&] { reader.read_line(); }), 62);
    // Three failures are kept apart: 53 for a missing file in a folder that exists, 76 when the
    // folder itself is missing, and 75 when the path names a folder.
    EXPECT_EQ(error_of([&] { files().open_text("C:\\MISSING.TXT"); }), 53);
    EXPECT_EQ(error_of([&] { files().open_text("C:\\NODIR\\MISSING.TXT"); }), 76);
    EXPECT_EQ(error_of([&] { files().open_text("C:\\IWAVE"); }), 75);
}

TEST_F(FilesTest, WritesEndLinesWithCrLfAndAppendAndPatchBytes)
{
    open();
    files().write_lines("C:\\NEW.TXT", {"a", "b"});
    files().append_lines("C:\\NEW.TXT", {"c"});
    files().append_bytes("C:\\LOG.TXT", "x");  // append makes a missing file
    EXPECT_EQ(*builder.bytes("C:\\NEW.TXT"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(*builder.bytes("C:\\LOG.TXT"), "x");

    // The offset counts from 0 and the bytes are overwritten, not inserted: "XY" lands on the CR
    // and LF after "a", so the first two lines run together and the length stays 9.
    files().write_bytes_at("C:\\NEW.TXT", 1, "XY");
    EXPECT_EQ(files().read_bytes("C:\\NEW.TXT"), "aXYb\r\nc\r\n");
    // Patching past the end makes the missing file and fills the gap, here offsets 0 to 2, with
    // zero bytes.
    files().write_bytes_at("C:\\BIN.DAT", 3, "z");
    // The length 4 must be given, since a string built from the literal alone would stop at the
    // first zero byte.
    EXPECT_EQ(files().read_bytes("C:\\BIN.DAT"), std::string("\0\0\0z", 4));
    // A read that asks for too much is cut at the end of the file: from offset 4 there are 5 bytes
    // left, not 100. A start beyond the end gives an empty string and no error.
    EXPECT_EQ(files().read_bytes("C:\\NEW.TXT", 4, 100), "\r\nc\r\n");
    EXPECT_EQ(files().read_bytes("C:\\NEW.TXT", 100, 5), "");
    EXPECT_EQ(error_of([&] { files().write_bytes("C:\\NODIR\\X.TXT", "x"); }), 76);
    EXPECT_EQ(error_of([&] { files().write_bytes("C:\\IWAVE", "x"); }), 75);
    // No temporary copy is left behind or listed.
    for (const auto& entry : std::filesystem::directory_iterator(builder.root() / "C"))
        EXPECT_EQ(entry.path().filename().string().find(".~vornal"), std::string::npos) << entry.path();
}

TEST_F(FilesTest, RefusedWritesLeaveTheFileAsItWas)
{
    // The faults are named in differing case and must still find their files. SMALL.TXT holds 5
    // bytes, so a rewrite to 16 needs 11 more, which is over the drive's 10 even if all of it were
    // free.
    builder.fault("C:\\IWAVE\\IW.INI", FaultKind::ReadOnly)
        .fault("c:\\iwave\\iwinit.log", FaultKind::Locked)
        .drive('F', DriveSpec{DriveType::Fixed, "F", true, 10, {}, {}})
        .file("F:\\SMALL.TXT", "12345");
    open();
    const std::string iw = "[vendors]\r\ndefault=x\r\n";
    // The path to check is separate from the call, because the file that must survive is not
    // always the one that causes the refusal.
    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
        const char* path;
        std::string bytes;  // what the file still holds
    };
    // No case may change the tree, since the later ones rely on the same contents. In the wildcard
    // delete the locked file is iwinit.log, but the bytes checked are those of iwinit.bat: one
    // locked match must stop the whole delete before any other match is gone. The CD-ROM refuses
    // with 75, where a read-only or locked file gives 70.
    const Case cases[] = {
        {"rewrite read-only", [&] { files().write_lines("C:\\IWAVE\\IW.INI", {"gone"}); }, 70, "C:\\IWAVE\\IW.INI", iw},
        {"append read-only", [&] { files().append_bytes("C:\\IWAVE\\IW.INI", "more"); }, 70, "C:\\IWAVE\\IW.INI", iw},
        {"patch read-only", [&] { files().write_bytes_at("C:\\IWAVE\\IW.INI", 0, "X"); }, 70, "C:\\IWAVE\\IW.INI", iw},
        {"copy onto read-only", [&] { files().copy_file("C:\\IWAVE\\IWINIT.EXE", "C:\\IWAVE\\IW.INI"); }, 70, "C:\\IWAVE\\IW.INI", iw},
        {"delete read-only", [&] { files().kill("C:\\IWAVE\\IW.INI"); }, 70, "C:\\IWAVE\\IW.INI", iw},
        {"rename read-only", [&] { files().rename("C:\\IWAVE\\IW.INI", "C:\\IWAVE\\OLD.INI"); }, 70, "C:\\IWAVE\\IW.INI", iw},
        {"read locked", [&] { files().read_bytes("C:\\IWAVE\\IWINIT.LOG"); }, 70, "C:\\IWAVE\\iwinit.log", "log"},
        {"copy from locked", [&] { files().copy_file("C:\\IWAVE\\iwinit.log", "C:\\COPY.LOG"); }, 70, "C:\\IWAVE\\iwinit.log", "log"},
        {"write locked", [&] { files().write_bytes("C:\\IWAVE\\iwinit.log", "x"); }, 70, "C:\\IWAVE\\iwinit.log", "log"},
        {"wildcard delete with a locked match", [&] { files().kill("C:\\IWAVE\\iwinit.*"); }, 70, "C:\\IWAVE\\iwinit.bat", "bat"},
        {"write to CD-ROM", [&] { files().write_bytes("D:\\VORN_IS.FFF", "x"); }, 75, "D:\\VORN_IS.FFF", std::string(100, 'f')},
        {"delete on CD-ROM", [&] { files().kill("D:\\*.FFF"); }, 75, "D:\\VORN_IS.FFF", std::string(100, 'f')},
        {"too big for the drive", [&] { files().write_bytes("F:\\SMALL.TXT", std::string(16, 'x')); }, 61, "F:\\SMALL.TXT", "12345"},
        {"copy too big for the drive", [&] { files().copy_file("D:\\VORN_IS.FFF", "F:\\SMALL.TXT"); }, 61, "F:\\SMALL.TXT", "12345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(error_of(c.call), c.error);
        // The result is compared without dereferencing it, so a file that has vanished shows up as
        // a failed check.
        EXPECT_EQ(builder.bytes(c.path), c.bytes);
    }
    // The copy from the locked file must fail without leaving an empty or partial target.
    EXPECT_FALSE(builder.exists("C:\\COPY.LOG"));
    EXPECT_FALSE(builder.exists("D:\\X"));
    // Reading a read-only file, and asking the size of a locked one, still work.
    EXPECT_EQ(files().read_bytes("C:\\IWAVE\\IW.INI"), iw);
    EXPECT_EQ(files().file_length("C:\\IWAVE\\IWINIT.LOG"), 3u);
    // A fault can be lifted while the machine is open; the write that was refused above then
    // succeeds on the same file, which shows that the refusal came from the fault alone.
    files().set_fault("C:\\IWAVE\\IW.INI", std::nullopt);
    files().write_lines("C:\\IWAVE\\IW.INI", {"ok"});
    EXPECT_EQ(*builder.bytes("C:\\IWAVE\\IW.INI"), "ok\r\n");
}

TEST_F(FilesTest, LineWritesKeepTheLineEndsTheFileHas)
{
    builder.file("C:\\LF.TXT", "a\nb\n").file("C:\\MIXED.TXT", "a\r\nb\nc\rd").file("C:\\OPEN.TXT", "a\nb");
    open();
    files().write_lines("C:\\LF.TXT", {"a", "x", "b"});
    // The lines a, b and d are kept with their own ends, d with none. "C" is new and takes the
    // file's usual end; CR LF, LF and CR occur once each, so the first seen, CR LF, wins.
    files().write_lines("C:\\MIXED.TXT", {"a", "b", "C", "d"});
    // The last line has no end, so one must be put in before the new line, or the file would read
    // "a", "bc". The appended line is then ended with LF as well, like the rest of the file.
    files().append_lines("C:\\OPEN.TXT", {"c"});
    files().append_lines("C:\\LF.TXT", {"y"});
    // With no earlier contents to follow, a new file gets CR LF.
    files().write_lines("C:\\NEW.TXT", {"a"});
    EXPECT_EQ(*builder.bytes("C:\\LF.TXT"), "a\nx\nb\ny\n");
    EXPECT_EQ(*builder.bytes("C:\\MIXED.TXT"), "a\r\nb\nC\r\nd");
    EXPECT_EQ(*builder.bytes("C:\\OPEN.TXT"), "a\nb\nc\n");
    EXPECT_EQ(*builder.bytes("C:\\NEW.TXT"), "a\r\n");
    EXPECT_EQ(files().read_lines("C:\\LF.TXT"), (std::vector<std::string>{"a", "x", "b", "y"}));
}

namespace {

// Masks the status down to the permission bits, so that the result can be compared directly with
// the value that was set.
std::filesystem::perms mode_of(const std::filesystem::path& file)
{
    return std::filesystem::status(file).permissions() & std::filesystem::perms::mask;
}

} // namespace

// The programs run as root, to whom access() grants every write: what the host holds read-only is
// told by the mode bits alone.
TEST_F(FilesTest, AFileTheHostHoldsReadOnlyStaysByteForByteAndKeepsItsMode)
{
    using std::filesystem::perms;
    open();
    const std::string iw = "[vendors]\r\ndefault=x\r\n";
    // The mode is changed on the host file itself and not through set_fault, so the layer has to
    // find out from the host that the file is read-only.
    const auto host = files().host_path("C:\\IWAVE\\IW.INI");
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    // These are the ways a file can be changed, replaced or removed. Each must be refused on its
    // own account, since a copy, delete or rename on the host depends on the folder's permissions
    // and not on those of the file.
    const Case cases[] = {
        {"write", [&] { files().write_bytes("C:\\IWAVE\\IW.INI", "gone"); }},
        {"write lines", [&] { files().write_lines("c:\\iwave\\iw.ini", {"gone"}); }},
        {"append", [&] { files().append_bytes("C:\\IWAVE\\IW.INI", "more"); }},
        {"append lines", [&] { files().append_lines("C:\\IWAVE\\IW.INI", {"more"}); }},
        {"patch", [&] { files().write_bytes_at("C:\\IWAVE\\IW.INI", 0, "X"); }},
        {"copy onto", [&] { files().copy_file("C:\\IWAVE\\IWINIT.EXE", "C:\\IWAVE\\IW.INI"); }},
        {"delete", [&] { files().kill("C:\\IWAVE\\IW.INI"); }},
        {"delete by pattern", [&] { files().kill("C:\\IWAVE\\*.INI"); }},
        {"rename", [&] { files().rename("C:\\IWAVE\\IW.INI", "C:\\IWAVE\\OLD.INI"); }},
    };
    // The modes are 0444, 0400 and 0550. None has a write bit, and each lets the owner read, which
    // the byte check needs when the tests do not run as root.
    for (perms mode : {perms::owner_read | perms::group_read | perms::others_read, perms::owner_read,
                       perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec}) {
        std::filesystem::permissions(host, mode);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(error_of(c.call), 70);
            EXPECT_EQ(builder.bytes("C:\\IWAVE\\IW.INI"), iw);
            // The mode is checked after each call, so a call that makes the file writable and then
            // fails is caught at once, before it could let the next case through.
            EXPECT_EQ(mode_of(host), mode);
        }
    }
    EXPECT_EQ(files().read_bytes("C:\\IWAVE\\IW.INI"), iw);
    // After all the refused deletes and renames the file is still listed under its old name, with
    // no second .INI file beside it.
    EXPECT_EQ(files().list_files("C:\\IWAVE", "*.INI"), std::vector<std::string>{"IW.INI"});
}

// A write that puts a new file in place of the old one would normally give it the default mode;
// the old mode has to be carried over on each of these routes.
TEST_F(FilesTest, EveryReplacementKeepsTheModeOfTheFileItReplaces)
{
    using std::filesystem::perms;
    open();
    const auto host = files().host_path("C:\\IWAVE\\IW.INI");
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"write", [&] { files().write_bytes("C:\\IWAVE\\IW.INI", "new"); }},
        {"write lines", [&] { files().write_lines("C:\\IWAVE\\IW.INI", {"new"}); }},
        {"append", [&] { files().append_bytes("C:\\IWAVE\\IW.INI", "more"); }},
        {"patch", [&] { files().write_bytes_at("C:\\IWAVE\\IW.INI", 0, "X"); }},
        {"copy onto", [&] { files().copy_file("C:\\IWAVE\\IWINIT.EXE", "C:\\IWAVE\\IW.INI"); }},
    };
    // 0764 includes group write, which a common umask such as 022 strips from new files, so a mode
    // that is merely left to the default would show.
    const perms modes[] = {
        perms::owner_read | perms::owner_write | perms::group_read,  // 0640
        perms::owner_read | perms::owner_write,                      // 0600
        perms::owner_all | perms::group_read | perms::group_write | perms::others_read,  // 0764
    };
    for (perms mode : modes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Set again before each case, so that one call that loses the mode does not make the
            // following ones fail too.
            std::filesystem::permissions(host, mode);
            EXPECT_EQ(error_of(c.call), 0);
            EXPECT_EQ(mode_of(host), mode);
        }
    }
    // A new file is made as before.
    files().write_bytes("C:\\NEW.TXT", "x");
    // Just the owner's write bit is checked, as the other bits of a new file depend on the umask
    // of the process.
    EXPECT_EQ(mode_of(files().host_path("C:\\NEW.TXT")) & perms::owner_write, perms::owner_write);
}

TEST_F(FilesTest, FixedFreeSpaceFollowsWritesAndDeletes)
{
    // The arithmetic below starts from 100 free bytes on an empty drive.
    builder.drive('F', DriveSpec{DriveType::Fixed, "F", true, 100, {}, {}});
    open();
    files().write_bytes("F:\\A", std::string(60, 'a'));
    EXPECT_EQ(machine().drives().free_bytes('F'), 40u);
    files().write_bytes("F:\\A", std::string(20, 'a'));  // a rewrite counts only the difference
    EXPECT_EQ(machine().drives().free_bytes('F'), 80u);
    // 80 bytes are free, so 81 is one too many. The refused write must not leave an empty file B
    // behind.
    EXPECT_EQ(error_of([&] { files().write_bytes("F:\\B", std::string(81, 'b')); }), 61);
    EXPECT_FALSE(files().exists("F:\\B"));
    files().write_bytes("F:\\B", std::string(80, 'b'));  // exactly what is left fits
    EXPECT_EQ(machine().drives().free_bytes('F'), 0u);
    // Neither A nor B has a dot, yet "*.*" takes both, and their 20 and 80 bytes are given back.
    files().kill("F:\\*.*");
    EXPECT_EQ(machine().drives().free_bytes('F'), 100u);
}

TEST_F(FilesTest, CopyReplacesTheTargetWhole)
{
    open();
    // The 22 bytes of the old file are replaced by 100, with nothing of the old text left, while
    // the target keeps its stored name.
    files().copy_file("D:\\vorn_is.fff", "C:\\IWAVE\\IW.INI");
    EXPECT_EQ(*builder.bytes("C:\\IWAVE\\IW.INI"), std::string(100, 'f'));
    EXPECT_EQ(files().list_files("C:\\IWAVE", "*.ini"), std::vector<std::string>{"IW.INI"});
    files().copy_file("D:\\VORN_IS.FFF", "C:\\IWAVE\\PATCHES\\vorn_is.fff");
    EXPECT_EQ(files().file_length("C:\\IWAVE\\PATCHES\\VORN_IS.FFF"), 100u);
    // 53 speaks of the missing source and 76 of the missing target folder; in neither case is a
    // target made.
    EXPECT_EQ(error_of([&] { files().copy_file("D:\\MISSING.FFF", "C:\\X.FFF"); }), 53);
    EXPECT_EQ(error_of([&] { files().copy_file("D:\\VORN_IS.FFF", "C:\\NODIR\\X.FFF"); }), 76);
    EXPECT_FALSE(files().exists("C:\\X.FFF"));
}

TEST_F(FilesTest, DeleteWithWildcards)
{
    open();
    // The pattern takes the .EXE, .log and .bat files whatever their case, and leaves IW.INI and
    // iwcfgpnl.exe alone.
    files().kill("C:\\IWAVE\\iwinit.*");
    EXPECT_EQ(files().list_files("C:\\IWAVE", "iwinit.*"), std::vector<std::string>{});
    EXPECT_TRUE(files().exists("C:\\IWAVE\\IW.INI"));
    EXPECT_TRUE(files().exists("C:\\IWAVE\\iwcfgpnl.exe"));
    // A pattern without a match is an error, just like a plain name that is missing, so a second
    // identical delete fails.
    EXPECT_EQ(error_of([&] { files().kill("C:\\IWAVE\\iwinit.*"); }), 53);  // nothing left to match
    EXPECT_EQ(error_of([&] { files().kill("C:\\IWAVE\\NONE.TXT"); }), 53);
    EXPECT_EQ(error_of([&] { files().kill("C:\\IWAVE\\PATCHES"); }), 53);    // not a file
    EXPECT_EQ(error_of([&] { files().kill("C:\\NODIR\\*.*"); }), 76);
    // Emptying a folder by pattern removes its files but not the folder itself.
    files().kill("c:\\iwave\\patches\\*.*");
    EXPECT_TRUE(files().list_files("C:\\IWAVE\\PATCHES").empty());
    EXPECT_TRUE(files().directory_exists("C:\\IWAVE\\PATCHES"));
}

TEST_F(FilesTest, DirectoriesAndRenames)
{
    open();
    files().make_directory("C:\\Vornal");
    // The new folder keeps the spelling it was given but is sorted without regard to case. WINDOWS
    // is not made in SetUp above; it comes with the base fixture.
    EXPECT_EQ(files().list_directories("C:\\"), (std::vector<std::string>{"IWAVE", "Vornal", "WINDOWS"}));
    EXPECT_EQ(error_of([&] { files().make_directory("C:\\VORNAL"); }), 75);
    EXPECT_EQ(error_of([&] { files().make_directory("C:\\IWAVE\\IW.INI"); }), 75);
    // Missing parents are not made along the way: A does not exist, so B fails with 76.
    EXPECT_EQ(error_of([&] { files().make_directory("C:\\A\\B"); }), 76);
    EXPECT_EQ(error_of([&] { files().make_directory("D:\\NEW"); }), 75);
    EXPECT_EQ(error_of([&] { files().remove_directory("C:\\IWAVE"); }), 75);  // not empty
    EXPECT_EQ(error_of([&] { files().remove_directory("C:\\NONE"); }), 76);
    // The current folder counts as in use and cannot be removed, even when empty; the test has to
    // step out of it before the removal can work.
    files().ch_dir("C:\\VORNAL");
    EXPECT_EQ(error_of([&] { files().remove_directory("C:\\VORNAL"); }), 75);  // in use
    files().ch_dir("C:\\");
    files().remove_directory("c:\\vornal");
    EXPECT_FALSE(files().exists("C:\\VORNAL"));

    files().rename("C:\\IWAVE\\iwinit.log", "C:\\IWAVE\\OLD.LOG");
    EXPECT_EQ(files().read_bytes("C:\\IWAVE\\old.log"), "log");
    // Looked up without regard to case, the target already exists, but it is the file being
    // renamed. This must pass, while a target that is another file gives 58.
    files().rename("C:\\IWAVE\\OLD.LOG", "C:\\IWAVE\\old.log");  // only the case changes
    EXPECT_EQ(files().list_files("C:\\IWAVE", "*.log"), std::vector<std::string>{"old.log"});
    EXPECT_EQ(error_of([&] { files().rename("C:\\IWAVE\\NONE", "C:\\X"); }), 53);
    EXPECT_EQ(error_of([&] { files().rename("C:\\IWAVE\\old.log", "C:\\IWAVE\\IW.INI"); }), 58);
    // A rename does not turn into a copy between drives. The differing drive is reported with 74,
    // ahead of the 75 that writing to the CD-ROM would give.
    EXPECT_EQ(error_of([&] { files().rename("C:\\IWAVE\\old.log", "D:\\old.log"); }), 74);
}

TEST_F(FilesTest, LengthsAndFindFirstSize)
{
    open();
    EXPECT_EQ(files().file_length("D:\\VORN_IS.FFF"), 100u);
    EXPECT_EQ(files().find_first_size("d:\\vorn_is.fff"), 100u);
    EXPECT_EQ(error_of([&] { files().file_length("C:\\NONE.PAT"); }), 53);
    // Unlike opening or writing, asking for the length gives 53 even when the folder is missing
    // too.
    EXPECT_EQ(error_of([&] { files().file_length("C:\\NODIR\\NONE.PAT"); }), 53);
    // This call reports failure as 0 and raises no error: a missing file, a pattern and a folder
    // all give 0, so the result cannot tell them from an empty file.
    EXPECT_EQ(files().find_first_size("C:\\NONE.PAT"), 0u);
    EXPECT_EQ(files().find_first_size("C:\\IWAVE\\*.EXE"), 0u);  // an exact path only
    EXPECT_EQ(files().find_first_size("C:\\IWAVE"), 0u);
    EXPECT_TRUE(files().file_exists("C:\\IWAVE\\IW.INI"));
    EXPECT_FALSE(files().file_exists("C:\\IWAVE"));
    EXPECT_TRUE(files().directory_exists("C:\\IWAVE"));
    EXPECT_FALSE(files().exists("C:\\NODIR\\X"));
}

// A listing read once may be given out again; each change, made here or by another program on the
// host, must show in the next listing. The folder's time is set back before each read, so the read
// is one that may be kept.
TEST_F(FilesTest, ListingsShowEveryChangeMadeSinceTheLastRead)
{
    open();
    namespace fs = std::filesystem;
    const fs::path host = files().host_path("C:\\IWAVE");
    using Names = std::vector<std::string>;
    struct Case {
        const char* change;
        std::function<void()> make;
        Names directories;
        Names names;
    };
    // The cases build on each other and must stay in this order: NEW.TXT, made by the first, is
    // still listed in the next two and is renamed by the fourth. Changes through files() come
    // first, then changes made on the host behind its back.
    const Case cases[] = {
        {"write", [&] { files().write_bytes("C:\\IWAVE\\NEW.TXT", "x"); },
         {"EMPTY", "PATCHES"},
         {"IW.INI", "iwcfgpnl.exe", "iwinit.bat", "IWINIT.EXE", "iwinit.log", "NEW.TXT", "Winmixer.Exe"}},
        {"copy", [&] { files().copy_file("C:\\IWAVE\\IW.INI", "C:\\IWAVE\\COPY.INI"); },
         {"EMPTY", "PATCHES"},
         {"COPY.INI", "IW.INI", "iwcfgpnl.exe", "iwinit.bat", "IWINIT.EXE", "iwinit.log", "NEW.TXT", "Winmixer.Exe"}},
        {"kill", [&] { files().kill("C:\\IWAVE\\*.exe"); },
         {"EMPTY", "PATCHES"},
         {"COPY.INI", "IW.INI", "iwinit.bat", "iwinit.log", "NEW.TXT"}},
        {"rename", [&] { files().rename("C:\\IWAVE\\NEW.TXT", "C:\\IWAVE\\RENAMED.TXT"); },
         {"EMPTY", "PATCHES"},
         {"COPY.INI", "IW.INI", "iwinit.bat", "iwinit.log", "RENAMED.TXT"}},
        {"move away", [&] { files().rename("C:\\IWAVE\\iwinit.bat", "C:\\IWAVE\\PATCHES\\iwinit.bat"); },
         {"EMPTY", "PATCHES"},
         {"COPY.INI", "IW.INI", "iwinit.log", "RENAMED.TXT"}},
        {"mkdir", [&] { files().make_directory("C:\\IWAVE\\MADE"); },
         {"EMPTY", "MADE", "PATCHES"},
         {"COPY.INI", "IW.INI", "iwinit.log", "RENAMED.TXT"}},
        {"rmdir", [&] { files().remove_directory("C:\\IWAVE\\EMPTY"); },
         {"MADE", "PATCHES"},
         {"COPY.INI", "IW.INI", "iwinit.log", "RENAMED.TXT"}},
        {"host file made", [&] { std::ofstream(host / "HOST.TXT") << "h"; },
         {"MADE", "PATCHES"},
         {"COPY.INI", "HOST.TXT", "IW.INI", "iwinit.log", "RENAMED.TXT"}},
        {"host file removed", [&] { fs::remove(host / "HOST.TXT"); },
         {"MADE", "PATCHES"},
         {"COPY.INI", "IW.INI", "iwinit.log", "RENAMED.TXT"}},
        {"host directory made", [&] { fs::create_directory(host / "HOSTDIR"); },
         {"HOSTDIR", "MADE", "PATCHES"},
         {"COPY.INI", "IW.INI", "iwinit.log", "RENAMED.TXT"}},
        {"host directory made a file", [&] {
             // The name stays the same and just its kind changes, so it must move from the folders
             // to the files. A check on names alone would miss this.
             fs::remove(host / "HOSTDIR");
             // The stream is a temporary, closed at the end of the statement, so the file is
             // complete before the listing is read.
             std::ofstream(host / "HOSTDIR") << "h";
         },
         {"MADE", "PATCHES"},
         {"COPY.INI", "HOSTDIR", "IW.INI", "iwinit.log", "RENAMED.TXT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Two changes close together can leave a folder with the same time stamp. An hour's
        // distance makes sure that the change made next moves the time visibly.
        fs::last_write_time(host, fs::file_time_type::clock::now() - std::chrono::hours(1));
        // The results are dropped on purpose: these reads give the layer a listing it might keep,
        // which the change then makes stale.
        files().list_directories("C:\\IWAVE");
        files().list_files("C:\\IWAVE");
        c.make();
        // Asked in another case than the read before, the path must still reach the same folder
        // and its current contents.
        EXPECT_EQ(files().list_directories("c:\\iwave"), c.directories);
        EXPECT_EQ(files().list_files("C:\\IWAVE", "*.*"), c.names);
        auto contents = files().directory_contents("C:\\iwave");
        // Stops here if nothing came back, since the lines below dereference the result.
        ASSERT_TRUE(contents);
        // The path comes back in its stored spelling, not as it was asked for.
        EXPECT_EQ(contents->path, "C:\\IWAVE");
        EXPECT_EQ(contents->entries->directories, c.directories);
        EXPECT_EQ(contents->entries->files, c.names);
    }
}

TEST_F(FilesTest, DirectoryContentsOnlyForAnExistingDirectory)
{
    open();
    // A file, a missing folder and a missing parent all give an empty result without an error. A
    // drive that does not exist and a character not allowed in a name do raise one.
    EXPECT_FALSE(files().directory_contents("C:\\IWAVE\\IW.INI"));
    EXPECT_FALSE(files().directory_contents("C:\\NOWHERE"));
    EXPECT_FALSE(files().directory_contents("C:\\NOWHERE\\DEEPER"));
    EXPECT_EQ(error_of([&] { files().directory_contents("Q:\\"); }), 68);
    EXPECT_EQ(error_of([&] { files().directory_contents("C:\\a|b"); }), 52);
    // A bare drive letter is completed to the root, backslash included.
    auto root = files().directory_contents("D:");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->path, "D:\\");
    EXPECT_EQ(root->entries->files, std::vector<std::string>{"VORN_IS.FFF"});
}
