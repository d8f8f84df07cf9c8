#include "common/FullCopyPass.h"

#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using common::full_copy_pass;
using common::FullCopyStep;
using common::IwIniInserts;
using common::lines_with_inserts;
using Lines = std::vector<std::string>;

// In order: lines put after [patch descriptions], lines put after [vendors], and lines put before
// [patch editor]. The groups differ in content, so a misplaced one shows. The empty last line
// comes out as a blank line ahead of the editor header.
const IwIniInserts inserts{{"d1", "d2"}, {"v1"}, {"[vendor x]", "f=D:\\", ""}};

struct HeaderCase {
    const char* name;
    Lines iw_ini;
    Lines expected;
};

// GoogleTest finds this overload by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class HeaderRules : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderRules, InsertsWhereTheHeadersStand)
{
    EXPECT_EQ(lines_with_inserts(GetParam().iw_ini, inserts), GetParam().expected);
}

// A header counts only when the whole line matches, letter case and blanks included. The line
// right after a header that got its inserts is tested only against headers later in the order
// descriptions, vendors, editor. So [vendors] directly followed by [vendors] gives v1 once, but
// with "a" between them v1 comes twice; likewise [patch descriptions] directly after [vendors]
// gets nothing. The lambda turns each name into a test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    FullCopyPass, HeaderRules,
    testing::Values(
        HeaderCase{"AllThree",
                   {"[patch descriptions]", "a=A", "[vendors]", "a=a.fff", "default=a", "[patch editor]", "x=1"},
                   {"[patch descriptions]", "d1", "d2", "a=A", "[vendors]", "v1", "a=a.fff", "default=a",
                    "[vendor x]", "f=D:\\", "", "[patch editor]", "x=1"}},
        HeaderCase{"NoHeaders", {"effects=on", "", "x"}, {"effects=on", "", "x"}},
        HeaderCase{"OtherCaseAndBlanksAreNoHeaders",
                   {"[Patch Descriptions]", " [vendors]", "[patch editor] ", "[VENDORS]"},
                   {"[Patch Descriptions]", " [vendors]", "[patch editor] ", "[VENDORS]"}},
        HeaderCase{"HeaderTwiceGetsItsInsertsTwice",
                   {"[vendors]", "a", "[vendors]", "b"},
                   {"[vendors]", "v1", "a", "[vendors]", "v1", "b"}},
        HeaderCase{"VendorsRightAfterDescriptionsStillGetsItsLines",
                   {"[patch descriptions]", "[vendors]", "a"},
                   {"[patch descriptions]", "d1", "d2", "[vendors]", "v1", "a"}},
        HeaderCase{"DescriptionsRightAfterVendorsIsTestedOnlyAsEditor",
                   {"[vendors]", "[patch descriptions]", "a"},
                   {"[vendors]", "v1", "[patch descriptions]", "a"}},
        HeaderCase{"VendorsRightAfterVendorsGetsNothing",
                   {"[vendors]", "[vendors]", "a"},
                   {"[vendors]", "v1", "[vendors]", "a"}},
        HeaderCase{"EditorRightAfterVendorsGetsItsSections",
                   {"[vendors]", "[patch editor]"},
                   {"[vendors]", "v1", "[vendor x]", "f=D:\\", "", "[patch editor]"}},
        HeaderCase{"DescriptionsOnTheLastLine",
                   {"x", "[patch descriptions]"},
                   {"x", "[patch descriptions]", "d1", "d2"}},
        HeaderCase{"VendorsOnTheLastLine",
                   {"[patch descriptions]", "[vendors]"},
                   {"[patch descriptions]", "d1", "d2", "[vendors]", "v1"}},
        HeaderCase{"Empty", {}, {}}),
    [](const testing::TestParamInfo<HeaderCase>& param_info) { return std::string(param_info.param.name); });

class FullCopyPassOnMachine : public testing::Test {
protected:
    // Sets the standard four-line IW.INI and then opens the machine. Tests that need other
    // contents call builder.open themselves.
    std::unique_ptr<platform::Machine> open()
    {
        builder.iw_ini({"[patch descriptions]", "[vendors]", "default=x", "[patch editor]"});
        return builder.open(scheduler);
    }
    // A missing file gives "<missing>", which keeps it apart from an empty one in the comparisons.
    std::string iw_ini_bytes() { return builder.bytes("C:\\IWAVE\\IW.INI").value_or("<missing>"); }

    support::ManualScheduler scheduler;
    support::MachineBuilder builder;
};

TEST_F(FullCopyPassOnMachine, RewritesIwIniWithCrLfAndRemovesTheTemporaryCopy)
{
    // A stale temporary copy must neither stop the pass nor leak into the result, and it has to be
    // gone afterwards.
    builder.file("C:\\vornal.ini", "left over from an earlier run");
    auto machine = open();

    auto result = full_copy_pass(machine->files(), "C:\\IWAVE\\IW.INI", inserts);

    EXPECT_TRUE(result.ok());
    // Each line ends in CR LF. The empty insert shows as the second \r\n in a row before [patch
    // editor].
    EXPECT_EQ(iw_ini_bytes(), "[patch descriptions]\r\nd1\r\nd2\r\n[vendors]\r\nv1\r\ndefault=x\r\n"
                              "[vendor x]\r\nf=D:\\\r\n\r\n[patch editor]\r\n");
    EXPECT_FALSE(builder.exists("C:\\vornal.ini"));
}

// Every copied line keeps its bytes and its own end; an inserted line takes IW.INI's own end; the file
// ends as it ended.
TEST_F(FullCopyPassOnMachine, KeepsEachLinesEndAndGivesInsertedLinesTheFilesOwn)
{
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    const std::string lines[] = {"[patch descriptions]", "a=A", "[vendors]", "default=a", "[patch editor]", "x=1"};
    auto joined = [&](const std::string& end) {
        std::string out;
        for (const auto& line : lines)
            out += line + end;
        return out;
    };
    auto expected = [](const std::string& end) {
        std::string out;
        for (const char* line : {"[patch descriptions]", "d1", "d2", "a=A", "[vendors]", "v1", "default=a", "[vendor x]",
                                 "f=D:\\", "", "[patch editor]", "x=1"})
            out += line + end;
        return out;
    };
    const Case cases[] = {
        {"CR LF", joined("\r\n"), expected("\r\n")},
        {"LF", joined("\n"), expected("\n")},
        {"lone CR", joined("\r"), expected("\r")},
        {"mixed", "[patch descriptions]\r\na=A\n[vendors]\ndefault=a\r[patch editor]\nx=1\n",
         "[patch descriptions]\r\nd1\nd2\na=A\n[vendors]\nv1\ndefault=a\r[vendor x]\nf=D:\\\n\n[patch editor]\nx=1\n"},
        {"no final line end", joined("\n").substr(0, joined("\n").size() - 1), expected("\n").substr(0, expected("\n").size() - 1)},
        {"a bare CR and no final end", "[vendors]\rdefault=x", "[vendors]\rv1\rdefault=x"},
        {"the editor header last without an end", "[vendors]\r\ndefault=a\r\n[patch editor]",
         "[vendors]\r\nv1\r\ndefault=a\r\n[vendor x]\r\nf=D:\\\r\n\r\n[patch editor]"},
        {"the vendors header last without an end", "[patch descriptions]\n[vendors]",
         "[patch descriptions]\nd1\nd2\n[vendors]\nv1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder local;
        local.iw_ini({});
        local.file("C:\\IWAVE\\IW.INI", c.before);
        auto machine = local.open(scheduler);
        ASSERT_TRUE(full_copy_pass(machine->files(), "C:\\IWAVE\\IW.INI", inserts).ok());
        EXPECT_EQ(local.bytes("C:\\IWAVE\\IW.INI"), c.after);
        EXPECT_FALSE(local.exists("C:\\vornal.ini"));
    }
}

// Enable!'s route: one line changed, every other byte as it was.
TEST_F(FullCopyPassOnMachine, ARewriteThroughTheTemporaryKeepsEveryOtherByte)
{
    const std::string before = "[vendors]\nvornal_full_mono=vorn_im.fff, vorn_dm.fff\r\ndefault=vornal_full_mono\n"
                               "[languages]\rdefault=english";
    builder.iw_ini({});
    builder.file("C:\\IWAVE\\IW.INI", before);
    auto machine = builder.open(scheduler);
    auto result = common::rewrite_through_temporary(machine->files(), "C:\\IWAVE\\IW.INI", [](const Lines& lines) {
        Lines out = lines;
        out[2] = "default=MYSET";
        return out;
    });
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(iw_ini_bytes(), "[vendors]\nvornal_full_mono=vorn_im.fff, vorn_dm.fff\r\ndefault=MYSET\n"
                              "[languages]\rdefault=english");
}

// IW.INI at the temporary's own path, in any letter case: the pass takes another temporary, so IW.INI
// is not copied onto itself and then deleted.
TEST_F(FullCopyPassOnMachine, AnIwIniThatIsTheTemporaryFileIsRewrittenNotDeleted)
{
    struct Case {
        const char* stored;
        const char* path;
    };
    const Case cases[] = {
        {"C:\\vornal.ini", "C:\\vornal.ini"},
        {"C:\\VORNAL.INI", "C:\\VORNAL.INI"},
        {"C:\\Vornal.Ini", "c:\\VORNAL.ini"},
        {"C:\\VORNAL.INI", "C:\\IWAVE\\..\\vornal.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        support::MachineBuilder local;
        local.file(c.stored, "[patch descriptions]\r\n[vendors]\r\ndefault=x\r\n[patch editor]\r\n");
        local.env("INTERWAVE", c.path);
        auto machine = local.open(scheduler);

        auto result = full_copy_pass(machine->files(), c.path, inserts);
        EXPECT_TRUE(result.ok()) << common::full_copy_failure_text(result);
        EXPECT_EQ(local.bytes(c.stored), "[patch descriptions]\r\nd1\r\nd2\r\n[vendors]\r\nv1\r\ndefault=x\r\n"
                                         "[vendor x]\r\nf=D:\\\r\n\r\n[patch editor]\r\n");
        EXPECT_EQ(machine->files().list_files("C:\\", "*.ini"), std::vector<std::string>{std::string(c.stored).substr(3)});

        result = common::rewrite_through_temporary(machine->files(), c.path, [](const Lines& lines) {
            Lines out = lines;
            out.back() = "[PATCH EDITOR]";
            return out;
        });
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(local.lines(c.stored).back(), "[PATCH EDITOR]");
        EXPECT_EQ(machine->files().list_files("C:\\", "*.ini"), std::vector<std::string>{std::string(c.stored).substr(3)});
    }
}

// The programs run as root: IW.INI held read-only by the host is refused by its mode bits and stays
// as it was; a rewritten IW.INI keeps its mode.
TEST_F(FullCopyPassOnMachine, IwIniKeepsItsHostModeAndAReadOnlyOneIsRefused)
{
    using std::filesystem::perms;
    auto machine = open();
    const auto host = machine->files().host_path("C:\\IWAVE\\IW.INI");
    const std::string before = iw_ini_bytes();

    std::filesystem::permissions(host, perms::owner_read | perms::group_read | perms::others_read);
    auto result = full_copy_pass(machine->files(), "C:\\IWAVE\\IW.INI", inserts);
    EXPECT_EQ(result.failed, FullCopyStep::ReplaceIwIni);
    EXPECT_EQ(result.error, 70);
    EXPECT_EQ(iw_ini_bytes(), before);
    EXPECT_EQ(std::filesystem::status(host).permissions() & perms::mask,
              perms::owner_read | perms::group_read | perms::others_read);
    EXPECT_FALSE(builder.exists("C:\\vornal.ini"));

    std::filesystem::permissions(host, perms::owner_read | perms::owner_write | perms::group_read);
    ASSERT_TRUE(full_copy_pass(machine->files(), "C:\\IWAVE\\IW.INI", inserts).ok());
    EXPECT_NE(iw_ini_bytes(), before);
    EXPECT_EQ(std::filesystem::status(host).permissions() & perms::mask,
              perms::owner_read | perms::owner_write | perms::group_read);
}

TEST_F(FullCopyPassOnMachine, EmptyIwIniIsLeftAlone)
{
    // With no lines to copy the pass still succeeds; the file stays at zero bytes and no temporary
    // copy remains.
    builder.file("C:\\IWAVE\\IW.INI", "");
    auto machine = builder.open(scheduler);

    EXPECT_TRUE(full_copy_pass(machine->files(), "C:\\IWAVE\\IW.INI", inserts).ok());
    EXPECT_EQ(iw_ini_bytes(), "");
    EXPECT_FALSE(builder.exists("C:\\vornal.ini"));
}

struct FailureCase {
    const char* name;
    // Called on the builder before the machine opens. A plain function pointer is enough because
    // the lambdas below capture nothing.
    void (*arrange)(support::MachineBuilder&);
    const char* iw_ini_path;
    FullCopyStep step;
    int error;
    // Differs from iw_ini_path when the temporary copy is the file that failed.
    const char* failed_path;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FullCopyPassFailures : public FullCopyPassOnMachine, public testing::WithParamInterface<FailureCase> {};

TEST_P(FullCopyPassFailures, LeaveIwIniByteForByteAndSayWhatFailed)
{
    const FailureCase& c = GetParam();
    c.arrange(builder);
    auto machine = open();
    // Read after opening and before the pass, so it holds exactly what the pass meets.
    const std::string before = iw_ini_bytes();

    auto result = full_copy_pass(machine->files(), c.iw_ini_path, inserts);

    EXPECT_EQ(result.failed, c.step);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.path, c.failed_path);
    EXPECT_EQ(iw_ini_bytes(), before);
    std::string text = common::full_copy_failure_text(result);
    EXPECT_NE(text.find(c.failed_path), std::string::npos) << text;
    EXPECT_NE(text.find(platform::Error::text_of(c.error)), std::string::npos) << text;
    // A failed write is left out because a copy may legitimately be there: TemporaryCopyReadOnly
    // starts with an old one.
    if (c.step != FullCopyStep::WriteTemporary) {
        EXPECT_FALSE(builder.exists("C:\\vornal.ini"));
    }
}

// The cases follow the pass from reading through the temporary copy to writing back. A locked
// IW.INI already fails on reading, while a read-only one can be read and fails only on
// replacement. Both give 70, so the step tells them apart.
INSTANTIATE_TEST_SUITE_P(
    FullCopyPass, FullCopyPassFailures,
    testing::Values(
        FailureCase{"IwIniMissing", [](support::MachineBuilder&) {}, "C:\\IWAVE\\NONE.INI",
                    FullCopyStep::ReadIwIni, 53, "C:\\IWAVE\\NONE.INI"},
        FailureCase{"IwIniPathEmpty", [](support::MachineBuilder&) {}, "", FullCopyStep::ReadIwIni, 52, ""},
        FailureCase{"IwIniLocked",
                    [](support::MachineBuilder& b) { b.fault("C:\\IWAVE\\IW.INI", platform::FaultKind::Locked); },
                    "C:\\IWAVE\\IW.INI", FullCopyStep::ReadIwIni, 70, "C:\\IWAVE\\IW.INI"},
        FailureCase{"TemporaryCopyReadOnly",
                    [](support::MachineBuilder& b) {
                        b.file("C:\\vornal.ini", "old");
                        b.fault("C:\\vornal.ini", platform::FaultKind::ReadOnly);
                    },
                    "C:\\IWAVE\\IW.INI", FullCopyStep::WriteTemporary, 70, "C:\\vornal.ini"},
        FailureCase{"DriveCFull", [](support::MachineBuilder& b) { b.free_space('C', 0); }, "C:\\IWAVE\\IW.INI",
                    FullCopyStep::WriteTemporary, 61, "C:\\vornal.ini"},
        FailureCase{"CopyBackRefused",
                    [](support::MachineBuilder& b) { b.fault("C:\\IWAVE\\IW.INI", platform::FaultKind::ReadOnly); },
                    "C:\\IWAVE\\IW.INI", FullCopyStep::ReplaceIwIni, 70, "C:\\IWAVE\\IW.INI"}),
    [](const testing::TestParamInfo<FailureCase>& param_info) { return std::string(param_info.param.name); });

} // namespace
