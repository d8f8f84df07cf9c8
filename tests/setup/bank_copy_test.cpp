/*
 * Runs the soundbank copy step on a made-up machine and checks what reaches the target directory,
 * the setup form and the user. A test lays out drives and files through builder, opens the
 * program, writes the search's result into the form with found_in(), queues the chooser's clicks
 * and any expected box, and then calls copy(). The queue has to be filled before copy(), because
 * the chooser and the boxes come up inside that call. Update mode is not an argument: tests switch
 * it on by giving the chooser its update caption, which turns the picked directory from target
 * into source.
 */
#include "FirstRunFixture.h"

#include "setup/BankCopy.h"
#include "setup/DriveSelection.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using toolkit::MsgAnswer;

// Sixty-four bytes is well over the ten that still leave the progress bar short in the file cases
// below, so a file with this content counts as fully arrived.
const std::string big(64, 'x');

class BankCopy : public FirstRunFixture {
protected:
    // C:\VORNAL starts out empty, so a bank file that exists there after copy() shows that the
    // copy wrote it.
    BankCopy()
    {
        builder.cdrom('D');
        for (const auto& file : setup::zadeziroz_file_set())
            builder.file("D:\\ZADEZIR\\" + std::string(file.name), big);
        builder.directory("C:\\VORNAL");
    }

    // The search's hand-over: the bank found in `found`.
    void found_in(const std::string& found)
    {
        act([&] {
            // Both fields take the full path. Tests that check Copy_Drive afterwards expect it cut
            // down to the drive, so D:\ZADEZIR has become D: by the end of the copy.
            s().Dat_Dir.set_text(found);
            s().Copy_Drive.set_text(found);
        });
    }

    // In the chooser: opens `path` (a drive's directory list entry or a subdirectory), then OK.
    void choose(const std::string& path)
    {
        // Nothing is clicked yet: the lambda waits until the chooser is modal, which happens
        // inside copy(). It therefore holds its own copy of path, as the caller's string may be
        // gone by then.
        user->when_modal(chooser(), [this, path] {
            auto& dir = chooser().Dir1;
            // The drive is changed only when its letter differs from the open one. Case is ignored
            // on both sides, and the casts are needed because toupper and tolower are undefined
            // for negative char values.
            if (std::toupper(static_cast<unsigned char>(path[0])) != std::toupper(static_cast<unsigned char>(dir.path()[0]))) {
                for (int i = 0; i < chooser().Drive1.list_count(); ++i)
                    if (std::tolower(static_cast<unsigned char>(chooser().Drive1.list(i)[0])) == std::tolower(static_cast<unsigned char>(path[0])))
                        user->select(chooser().Drive1, i);
            }
            // Read after the drive change, so that the entries are those of the new drive. Entries
            // are full paths and are compared as such.
            for (int i = 0; i < dir.list_count(); ++i)
                if (dir.list(i) == path)
                    user->open(dir, i);
            // A failed ASSERT returns from this lambda alone, so OK is not clicked on a wrong
            // directory.
            ASSERT_EQ(dir.path(), path);
            user->click(chooser().Command2);
        });
    }

    void copy() { act([&] { setup::Start_CDROM_INSTALL(s(), chooser()); }); }

    // Existence is the whole test here; size and content are not looked at. A ten-byte file counts
    // as copied even though the bar does not move for it.
    bool copied(const std::string& directory, std::string_view name)
    {
        return builder.exists(directory + "\\" + std::string(name));
    }
};

TEST_F(BankCopy, CopiesTheElevenFilesIntoThePickedDirectory)
{
    builder.free_space('C', setup::copy_mode_requirement + 100000);
    open();
    found_in("D:\\ZADEZIR");
    choose("C:\\VORNAL");

    copy();

    for (const auto& file : setup::zadeziroz_file_set())
        EXPECT_TRUE(copied("C:\\VORNAL", file.name)) << file.name;
    EXPECT_EQ(s().Copy_Target.text(), "C:\\VORNAL");
    EXPECT_EQ(s().Copy_Drive.text(), "D:");
    EXPECT_EQ(s().Direct_Use.text(), "False");
    // The full width, reached when each file has added its share. The cases of BankCopyFiles show
    // two of the shares: 600 for V8_I.DAT and 60 for VORN_IX.FFF.
    EXPECT_EQ(s().Init_bar.width(), 3380);
    EXPECT_FALSE(chooser().visible());
}

struct SpaceCase {
    const char* name;
    bool update;
    // Sixty-four bits wide, since the large-drive case holds 5,000,000,000, more than an unsigned
    // 32-bit number can (4,294,967,295).
    std::int64_t free;
    MsgAnswer answer;  // Ok: no box expected
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const SpaceCase& c, std::ostream* os) { *os << c.name; }

class BankCopySpace : public BankCopy, public testing::WithParamInterface<SpaceCase> {};

TEST_P(BankCopySpace, TooLittleRoomAsksToUseTheBankWhereItLies)
{
    const SpaceCase& c = GetParam();
    // Each mode has its own limit, and the box must quote the one in force; the expected text is
    // built from this value.
    const std::int64_t requirement = c.update ? setup::update_mode_requirement : setup::copy_mode_requirement;
    builder.free_space('C', static_cast<std::uint64_t>(c.free));
    open();
    // Update mode: the old files are the target, the picked CD directory the source.
    found_in(c.update ? "C:\\VORNAL" : "D:\\ZADEZIR");
    // The caption has to be set after open(), when the window exists, and before copy(), which
    // goes by it to tell the two modes apart.
    if (c.update)
        act([&] { chooser().set_caption(std::string(setup::Drive_Selection::update_caption)); });
    choose(c.update ? "D:\\ZADEZIR" : "C:\\VORNAL");
    // With Ok no box is queued, so the copy has to get through without asking anything.
    if (c.answer != MsgAnswer::Ok)
        user->expect(support::ExpectedBox{
            "More avaliable bytes are needed, use patchset off CDROM?", c.answer,
            "The patchset requires " + std::to_string(requirement) + " bytes free on your C:.  You currently only have "
                + std::to_string(c.free)
                + " bytes left.  Please free some more, or use the patchset directly off the Vornal Zadeziroz CD-ROM.  "
                  "If you choose to use the patchset directly off the CDROM, KVX will compensate for typical "
                  "powersaving features found on many fast CD-ROM drives by constantly accessing your Vornal CDROM "
                  "while KVX is running in background, to ensure fluid patchcacheing.",
            toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Critical});

    copy();

    const bool goes_ahead = c.answer == MsgAnswer::Ok;
    EXPECT_EQ(user->program_ended(), c.answer == MsgAnswer::No);
    // C:\VORNAL is the target in both modes and empty at first, so one check serves all the cases.
    // Yes and No alike leave it without the file; they differ in whether the program ends.
    EXPECT_EQ(copied("C:\\VORNAL", "VORNAL_I.DAT"), goes_ahead);
    if (c.answer == MsgAnswer::Yes) {
        EXPECT_EQ(s().Direct_Use.text(), "True");
        EXPECT_EQ(s().Init_bar.width(), 500);
    }
}

// The limit itself is enough and one byte less is not: in update mode 1,000,000 free bytes pass
// and 999,999 bring up the box. The copy cases pin the same edge from both sides.
INSTANTIATE_TEST_SUITE_P(
    BankCopy, BankCopySpace,
    testing::Values(SpaceCase{"CopyEqualPasses", false, setup::copy_mode_requirement, MsgAnswer::Ok},
                    SpaceCase{"CopyOneByteShortYes", false, setup::copy_mode_requirement - 1, MsgAnswer::Yes},
                    SpaceCase{"CopyOneByteShortNo", false, setup::copy_mode_requirement - 1, MsgAnswer::No},
                    SpaceCase{"LargeDrivePasses", false, 5000000000LL, MsgAnswer::Ok},
                    SpaceCase{"UpdateEqualPasses", true, setup::update_mode_requirement, MsgAnswer::Ok},
                    SpaceCase{"UpdateShortYes", true, 999999, MsgAnswer::Yes}),
    [](const testing::TestParamInfo<SpaceCase>& param_info) { return std::string(param_info.param.name); });

struct FileCase {
    const char* name;
    const char* file;
    const char* bytes;  // nullptr: missing from the CD
    bool arrives;
    // Width of Init_bar after the copy: 3380 less the share of the file that did not count.
    int bar;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class BankCopyFiles : public BankCopy, public testing::WithParamInterface<FileCase> {};

TEST_P(BankCopyFiles, AFileThatDoesNotArriveIsSkippedAndTheBarStaysShort)
{
    const FileCase& c = GetParam();
    // Overwrites the 64-byte file the fixture has already put on the CD.
    if (c.bytes)
        builder.file(std::string("D:\\ZADEZIR\\") + c.file, c.bytes);
    builder.free_space('C', setup::copy_mode_requirement);
    open();
    // With no bytes given, the fixture's file is still there at this point, so it is deleted
    // through its path on the host once the program is open.
    if (!c.bytes)  // gone from the CD
        std::filesystem::remove(builder.layout().host_path(std::string("D:\\ZADEZIR\\") + c.file));
    found_in("D:\\ZADEZIR");
    choose("C:\\VORNAL");

    copy();

    EXPECT_EQ(copied("C:\\VORNAL", c.file), c.arrives);
    // One missing or short file must not stop the others.
    EXPECT_TRUE(copied("C:\\VORNAL", "VORNAL_I.DAT"));
    EXPECT_EQ(s().Init_bar.width(), c.bar);
}

// The file has to be longer than ten bytes to count. Ten bytes arrive but leave the bar at 3380 -
// 60 = 3320, eleven bring it to 3380, and the missing V8_I.DAT leaves it at 3380 - 600 = 2780.
INSTANTIATE_TEST_SUITE_P(
    BankCopy, BankCopyFiles,
    testing::Values(FileCase{"MissingSource", "V8_I.DAT", nullptr, false, 3380 - 600},
                    FileCase{"TenBytesDoNotCount", "VORN_IX.FFF", "0123456789", true, 3380 - 60},
                    FileCase{"ElevenBytesCount", "VORN_IX.FFF", "0123456789A", true, 3380}),
    [](const testing::TestParamInfo<FileCase>& param_info) { return std::string(param_info.param.name); });

// The whole wording is compared, so a change to the box's text in the setup code has to be made
// here too. In update mode target is the old directory and source the picked one.
std::string shortfall_box_text(const std::string& list, const std::string& target, const std::string& source)
{
    return "These soundbank files did not arrive whole in " + target + ":  " + list
        + ".  The soundbank has not been installed there.  Press Yes to use the soundbank where it lies, in " + source
        + ", or No to quit; the installation will then run again at the next start.";
}

struct ShortfallCase {
    const char* name;
    std::vector<std::string> read_only;  // target files that refuse writes
    MsgAnswer answer;
};

void PrintTo(const ShortfallCase& c, std::ostream* os) { *os << c.name; }

class BankCopyShortfall : public BankCopy, public testing::WithParamInterface<ShortfallCase> {};

// A target that refuses writes must not pass for a copy: the box names every file that did not
// arrive, Yes turns back to the bank where it lies, No ends the program before anything is recorded.
TEST_P(BankCopyShortfall, FilesThatDidNotArriveAreNamedAndTheCopyIsNotUsed)
{
    const ShortfallCase& c = GetParam();
    // The faults are tied to paths, not to existing files: none of these is in C:\VORNAL yet.
    for (const auto& name : c.read_only)
        builder.fault("C:\\VORNAL\\" + name, platform::FaultKind::ReadOnly);
    builder.free_space('C', setup::copy_mode_requirement);
    open();
    found_in("D:\\ZADEZIR");
    choose("C:\\VORNAL");
    std::string list;
    // Two names give "VORN_DS.FFF (Permission denied), VORNAL_I.DAT (Permission denied)". The
    // order is that of read_only, so a new case must list its files in the order in which the copy
    // reports them.
    for (const auto& name : c.read_only)
        list += (list.empty() ? "" : ", ") + name + " (Permission denied)";
    user->expect(support::ExpectedBox{"Soundbank copy incomplete!", c.answer,
                                      shortfall_box_text(list, "C:\\VORNAL", "D:\\ZADEZIR"),
                                      toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Critical});

    copy();

    EXPECT_EQ(user->program_ended(), c.answer == MsgAnswer::No);
    if (c.answer == MsgAnswer::Yes) {
        EXPECT_EQ(s().Direct_Use.text(), "True");  // the bank is used where it lies
    }
    // Holds for both answers: files that did arrive stay in the target, and No does not take them
    // back out.
    for (const auto& file : setup::zadeziroz_file_set()) {
        bool refused = std::find(c.read_only.begin(), c.read_only.end(), std::string(file.name)) != c.read_only.end();
        EXPECT_EQ(copied("C:\\VORNAL", file.name), !refused) << file.name;
    }
}

// Keeps the order of the file set, which the box's list of names depends on.
std::vector<std::string> all_bank_files()
{
    std::vector<std::string> names;
    for (const auto& file : setup::zadeziroz_file_set())
        names.emplace_back(file.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    BankCopy, BankCopyShortfall,
    testing::Values(ShortfallCase{"OneReadOnlyFileYes", {"V8_IS.FFF"}, MsgAnswer::Yes},
                    ShortfallCase{"OneReadOnlyFileNo", {"V8_IS.FFF"}, MsgAnswer::No},
                    ShortfallCase{"TwoReadOnlyFiles", {"VORN_DS.FFF", "VORNAL_I.DAT"}, MsgAnswer::Yes},
                    ShortfallCase{"WholeTargetReadOnly", all_bank_files(), MsgAnswer::No}),
    [](const testing::TestParamInfo<ShortfallCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(BankCopy, AFullDriveInUpdateModeNamesTheFileThatDidNotFitAndKeepsTheOldOne)
{
    // 1,000,000 bytes free pass the update's check; the new instrument data does not fit.
    const std::string new_data(1200000, 'n');
    // Replaces the fixture's small file, so 1,200,000 bytes have to go where 1,000,000 are free.
    builder.file("D:\\ZADEZIR\\VORNAL_I.DAT", new_data);
    builder.file("C:\\OLD\\VORNAL_I.DAT", "old data, long enough");
    builder.free_space('C', setup::update_mode_requirement);
    open();
    found_in("C:\\OLD");
    // Sets up by hand what update mode starts from: the old directory as target, no pick yet, and
    // the caption that selects the mode.
    act([&] {
        s().Copy_Target.set_text("C:\\OLD");
        chooser().Chosen_Dir.set_text("");
        chooser().set_caption(std::string(setup::Drive_Selection::update_caption));
    });
    choose("D:\\ZADEZIR");
    user->expect(support::ExpectedBox{"Soundbank copy incomplete!", MsgAnswer::Yes,
                                      shortfall_box_text("VORNAL_I.DAT (Disk full)", "C:\\OLD", "D:\\ZADEZIR"),
                                      toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Critical});

    copy();

    // The old file must survive whole, not cut short or emptied by the write that failed.
    EXPECT_EQ(builder.bytes("C:\\OLD\\VORNAL_I.DAT"), "old data, long enough");
    // The 64-byte files still fit, so they are copied although the large one was refused.
    EXPECT_EQ(builder.bytes("C:\\OLD\\VORN_DS.FFF"), big);
    EXPECT_EQ(s().Direct_Use.text(), "True");
    EXPECT_EQ(s().Dat_Dir.text(), "D:\\ZADEZIR");
}

TEST_F(BankCopy, UpdateModeCopiesFromThePickedSourceOverTheOldFiles)
{
    builder.file("C:\\OLD\\VORNAL_I.DAT", "old data, long enough");
    builder.free_space('C', setup::update_mode_requirement);
    open();
    found_in("C:\\OLD");
    act([&] {
        s().Copy_Target.set_text("C:\\OLD");
        chooser().Chosen_Dir.set_text("");
        chooser().set_caption(std::string(setup::Drive_Selection::update_caption));
    });
    choose("D:\\ZADEZIR");

    copy();

    // The pick and the old directory have changed places: Dat_Dir now names the source and
    // Chosen_Dir the target.
    EXPECT_EQ(s().Dat_Dir.text(), "D:\\ZADEZIR");
    EXPECT_EQ(chooser().Chosen_Dir.text(), "C:\\OLD");
    EXPECT_EQ(s().Copy_Target.text(), "C:\\OLD");
    EXPECT_EQ(s().Copy_Drive.text(), "D:");
    EXPECT_EQ(builder.bytes("C:\\OLD\\VORNAL_I.DAT"), big);
    EXPECT_TRUE(copied("C:\\OLD", "VORN_DS.FFF"));
}

// Source and target share drive C here, and no CD directory is involved in the copy.
TEST_F(BankCopy, SourceOnAnyDriveIsCopied)
{
    for (const auto& file : setup::zadeziroz_file_set())
        builder.file("C:\\BANK\\" + std::string(file.name), big);
    builder.free_space('C', setup::copy_mode_requirement);
    open();
    found_in("C:\\BANK");
    choose("C:\\VORNAL");

    copy();

    EXPECT_TRUE(copied("C:\\VORNAL", "VORNAL_I.DAT"));
    EXPECT_EQ(s().Init_bar.width(), 3380);
}

} // namespace
