/*
 * Drives IwInit_Update on a simulated machine and checks the Iw.ini it leaves, the boxes it shows
 * and the programs it starts. The text from kvx_inserts() is tested first, without a machine. The
 * machine tests share one order: describe files and faults, open(), fill the form's fields, queue
 * the expected boxes, then run(), because the boxes are answered from that queue while the update
 * is running. Results are then read back from the machine's files and its record of program
 * starts. Two parameterised suites reuse the fixture for bank directories and file failures.
 */
#include "FirstRunFixture.h"

#include "setup/IwInitUpdate.h"

#include "platform/EventRecord.h"
#include "platform/Programs.h"
#include "tools/NotepadWindow.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using toolkit::MsgAnswer;
using Lines = std::vector<std::string>;

// old_set has a line in both sections, so a manual clean-up must delete two lines. [patch editor]
// comes last with one line under it, which lets a test see that the inserts went in ahead of that
// section.
const Lines old_iw_ini{"[patch descriptions]", "old_set=Old bank", "[vendors]", "old_set=old.fff",
                       "default=old_set",      "effects=on",       "[patch editor]", "x=1"};

// Position counts here: header i of the generated text is compared with entry i.
const char* const vendor_order[] = {
    "vornal_full_stereo",         "vornal_full_mono",          "vornal_full_addon",
    "vornal_drum_mono",           "vornal_inst_mono",          "vornal_inst_addon",
    "vornal_economy_full_stereo", "vornal_economy_full_mono",  "vornal_economy_full_addon",
    "vornal_economy_drum_mono",   "vornal_economy_inst_mono",  "vornal_economy_inst_addon",
};

TEST(KvxInserts, TwelveSetsWithTheirVendorSectionsInTheirOwnOrder)
{
    auto inserts = setup::kvx_inserts("D:\\BANK");

    ASSERT_EQ(inserts.after_descriptions.size(), 12u);
    EXPECT_EQ(inserts.after_descriptions.front(), "vornal_full_stereo=Vornal full stereo(16)");
    EXPECT_EQ(inserts.after_descriptions.back(), "vornal_economy_inst_addon=Vornal mono inst. addon(8)");
    ASSERT_EQ(inserts.after_vendors.size(), 12u);
    EXPECT_EQ(inserts.after_vendors[1], "vornal_full_mono=vorn_im.fff, vorn_dm.fff");

    Lines headers;
    // The space after "vendor" in the prefix keeps a plain [vendors] header out of the list.
    for (const auto& line : inserts.before_patch_editor)
        if (line.rfind("[vendor ", 0) == 0)
            headers.push_back(line);
    // This check has to be fatal, since the loop below indexes headers up to 11 and would read
    // past the end of a shorter list.
    ASSERT_EQ(headers.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(headers[i], std::string("[vendor ") + vendor_order[i] + "]");
    // Twelve headers were found above, so taking five lines cannot run past the end. They are one
    // header, three bank files and the blank line that closes the section.
    Lines first(inserts.before_patch_editor.begin(), inserts.before_patch_editor.begin() + 5);
    EXPECT_EQ(first, (Lines{"[vendor vornal_full_stereo]", "vorn_im.fff=D:\\BANK", "vorn_is.fff=D:\\BANK",
                            "vorn_ds.fff=D:\\BANK", ""}));
}

class IwInitUpdate : public FirstRunFixture {
protected:
    // Adds what the tests share before open() writes the machine to disk: the old Iw.ini and stub
    // programs for the two executables that the update may start.
    IwInitUpdate()
    {
        builder.iw_ini(old_iw_ini);
        builder.file("C:\\WINDOWS\\NOTEPAD.EXE", platform::ProgramRegistry::stub_bytes("notepad.exe"));
        builder.file("C:\\IWAVE\\IWCFGPNL.EXE", platform::ProgramRegistry::stub_bytes("iwcfgpnl.exe"));
    }

    // Sets the form state that the update reads. The two flags are the texts "True" and "False",
    // not booleans.
    void fields(const char* direct_use, const char* cdrom_install, const char* dat_dir, const char* copy_target)
    {
        act([&] {
            s().Direct_Use.set_text(direct_use);
            s().CDROM_INSTALL.set_text(cdrom_install);
            s().Dat_Dir.set_text(dat_dir);
            s().Copy_Target.set_text(copy_target);
        });
    }

    // Queues the two boxes that end a completed update. The script is matched in order, so call
    // this after queuing boxes that come earlier and before those that come later.
    void expect_closing_boxes(MsgAnswer success)
    {
        user->expect(support::ExpectedBox{"Beware of long directory names!", MsgAnswer::Ok,
                                          support::BoxText::containing("You Iw.ini may now contain long directory names"),
                                          toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation});
        user->expect(support::ExpectedBox{"Success?", success, support::BoxText::containing("Did it work properly?  "),
                                          toolkit::MsgButtons::YesNo, toolkit::MsgIcon::None});
    }

    void run(setup::CleanUp clean_up) { act([&] { setup::IwInit_Update(s(), clean_up); }); }

    // Picks starts by exact program name. The tests pass lower-case names although the files were
    // added in upper case.
    std::vector<platform::EventRecord::Start> starts_of(const std::string& program)
    {
        std::vector<platform::EventRecord::Start> out;
        for (const auto& start : machine->record().starts())
            if (start.program_name == program)
                out.push_back(start);
        return out;
    }

    // Gives the window of the last Notepad task listed, or null when none is running. The cast is
    // unchecked and relies on the task having been listed under notepad.exe.
    tools::NotepadWindow* notepad()
    {
        auto tasks = machine->programs().running_tasks("notepad.exe");
        if (tasks.empty())
            return nullptr;
        return static_cast<tools::Notepad*>(machine->programs().program(tasks.back()))->window();
    }

    // The vendor lines' directory: what follows "=" on the line after the first vendor header.
    std::string bank_directory_in_iw_ini()
    {
        Lines lines = builder.lines("C:\\IWAVE\\IW.INI");
        auto header = std::find(lines.begin(), lines.end(), "[vendor vornal_full_stereo]");
        // A marker text is returned instead of reading past the end, so a missing section shows up
        // as a readable mismatch.
        if (header == lines.end() || header + 1 == lines.end())
            return "<no vendor section>";
        // For "vorn_im.fff=D:\ZADEZIR" the "=" is at index 11, so the text from index 12 on is
        // returned. A line without "=" comes back whole, because npos + 1 wraps to 0.
        return (header + 1)->substr((header + 1)->find('=') + 1);
    }
};

TEST_F(IwInitUpdate, TheUserCleansUpInNotepadThenTheSetsAreEnteredAndPropertiesStarted)
{
    open();
    fields("True", "True", "D:\\ZADEZIR", "Text30");
    user->expect(support::ExpectedBox{"Multiple Vornal settings found in Iw.ini", MsgAnswer::Ok,
                                      support::BoxText::containing("Notepad will be launched once this OK button"),
                                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation});
    user->expect(support::ExpectedBox{"Vornal settings manually removed by user.", MsgAnswer::Ok,
                                      support::BoxText::containing("Your Iw.ini has been updated by user."),
                                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation});
    // The edit is tied to the second clean-up box, as the update goes on with the file the user
    // has saved. The ASSERT inside leaves only this lambda, not the whole test.
    while_box("Vornal settings manually removed by user.", [this] {
        auto* window = notepad();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->caption(), "IW.INI - Notepad");
        std::string text = window->document.text();
        for (const char* old : {"old_set=Old bank\r\n", "old_set=old.fff\r\n"})
            text.erase(text.find(old), std::string(old).size());
        EXPECT_TRUE(window->document.user_edit(text));
        user->click(window->save_button);
    });
    expect_closing_boxes(MsgAnswer::Yes);

    run(setup::CleanUp::Yes);

    auto notepads = starts_of("notepad.exe");
    ASSERT_EQ(notepads.size(), 1u);
    EXPECT_EQ(notepads[0].command_line, "C:\\WINDOWS\\notepad.exe C:\\IWAVE\\IW.INI");
    EXPECT_EQ(notepads[0].style, platform::WindowStyle::MaximizedFocus);
    auto properties = starts_of("iwcfgpnl.exe");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].command_line, "C:\\IWAVE\\iwcfgpnl.exe");
    EXPECT_EQ(properties[0].style, platform::WindowStyle::MinimizedFocus);

    // The backup equals the file after the user's edit but without the new sets, which fixes the
    // order: clean up, back up, then insert.
    const Lines cleaned{"[patch descriptions]", "[vendors]", "default=old_set", "effects=on", "[patch editor]", "x=1"};
    EXPECT_EQ(builder.lines("C:\\WINDOWS\\IW.INI"), cleaned);
    Lines iw_ini = builder.lines("C:\\IWAVE\\IW.INI");
    // Six cleaned lines, twelve descriptions and twelve vendor entries make 30, plus the vendor
    // sections. An insert that replaced or dropped a line would change the sum.
    EXPECT_EQ(iw_ini.size(), cleaned.size() + 12 + 12 + setup::kvx_inserts("D:\\ZADEZIR").before_patch_editor.size());
    EXPECT_EQ(std::count(iw_ini.begin(), iw_ini.end(), "default=old_set"), 1);
    // The old default stays as it was, although the set it names is gone, and no second default
    // line is added.
    EXPECT_EQ(std::count_if(iw_ini.begin(), iw_ini.end(), [](const std::string& l) { return l.rfind("default=", 0) == 0; }),
              1);
    EXPECT_EQ(iw_ini[1], "vornal_full_stereo=Vornal full stereo(16)");
    EXPECT_EQ(iw_ini.back(), "x=1");
    EXPECT_EQ(bank_directory_in_iw_ini(), "D:\\ZADEZIR");
    EXPECT_EQ(s().CDROM_INSTALL.text(), "False");
    EXPECT_FALSE(builder.exists("C:\\vornal.ini"));
    EXPECT_FALSE(user->program_ended());
}

// Clean-up is off here, so the single Notepad start can come only from answering No to the success
// question.
TEST_F(IwInitUpdate, NoToSuccessOpensNotepadOnceMore)
{
    open();
    fields("True", "False", "C:\\OLD", "C:\\OLD");
    expect_closing_boxes(MsgAnswer::No);
    user->expect(support::ExpectedBox{"Directory settings manually fixed by user.", MsgAnswer::Ok,
                                      support::BoxText::containing("You Iw.ini may have been updated by user."),
                                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Exclamation});

    run(setup::CleanUp::No);

    EXPECT_EQ(starts_of("notepad.exe").size(), 1u);
    EXPECT_FALSE(user->program_ended());
}

// The middle four texts go into the form's fields and the last two are the expected results. The
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct DirectoryCase {
    const char* name;
    const char* direct_use;
    const char* cdrom_install;
    const char* dat_dir;
    const char* copy_target;
    const char* bank_directory;
    const char* cdrom_install_after;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it, failures would show the struct's raw bytes.
void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is used because the fixture already brings in testing::Test; TestWithParam
// would add it a second time.
class IwInitUpdateDirectory : public IwInitUpdate, public testing::WithParamInterface<DirectoryCase> {};

TEST_P(IwInitUpdateDirectory, VendorSectionsNameWhereTheBankNowLies)
{
    const DirectoryCase& c = GetParam();
    open();
    fields(c.direct_use, c.cdrom_install, c.dat_dir, c.copy_target);
    expect_closing_boxes(MsgAnswer::Yes);

    run(setup::CleanUp::No);

    EXPECT_EQ(bank_directory_in_iw_ini(), c.bank_directory);
    // Dat_Dir is rewritten too: in CopyWentAhead it starts as D:\ZADEZIR and ends as C:\VORNAL.
    EXPECT_EQ(s().Dat_Dir.text(), c.bank_directory);
    EXPECT_EQ(s().CDROM_INSTALL.text(), c.cdrom_install_after);
}

INSTANTIATE_TEST_SUITE_P(
    IwInitUpdate, IwInitUpdateDirectory,
    testing::Values(DirectoryCase{"CopyWentAhead", "False", "True", "D:\\ZADEZIR", "C:\\VORNAL", "C:\\VORNAL", "True"},
                    DirectoryCase{"UsedOffTheCdrom", "True", "True", "D:\\ZADEZIR", "Text30", "D:\\ZADEZIR", "False"},
                    DirectoryCase{"LowSpaceYes", "True", "True", "D:\\ZADEZIR", "C:\\VORNAL", "D:\\ZADEZIR", "False"},
                    DirectoryCase{"OldFilesKept", "True", "False", "C:\\OLD", "C:\\OLD", "C:\\OLD", "False"},
                    DirectoryCase{"DriveRoot", "True", "True", "D:\\", "Text30", "D:\\", "False"}),
    [](const testing::TestParamInfo<DirectoryCase>& param_info) { return std::string(param_info.param.name); });

struct FailureCase {
    const char* name;
    platform::FaultKind fault;
    const char* text;
    // Whether C:\WINDOWS\IW.INI exists after the failed update.
    bool backup;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class IwInitUpdateFailure : public IwInitUpdate, public testing::WithParamInterface<FailureCase> {};

// Only the alert is queued, so a closing box shown after the failure would itself fail the test.
TEST_P(IwInitUpdateFailure, LeavesIwIniAsItWasAndEndsWithABox)
{
    // The fault has to be described before open(), which writes the description out.
    builder.fault("C:\\IWAVE\\IW.INI", GetParam().fault);
    open();
    const auto before = builder.bytes("C:\\IWAVE\\IW.INI");
    fields("True", "True", "D:\\ZADEZIR", "Text30");
    user->expect(support::ExpectedBox{"Red Alert!!", MsgAnswer::Ok, support::BoxText::containing(GetParam().text),
                                      toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});

    run(setup::CleanUp::No);

    EXPECT_TRUE(user->program_ended());
    EXPECT_EQ(builder.bytes("C:\\IWAVE\\IW.INI"), before);
    EXPECT_EQ(builder.exists("C:\\WINDOWS\\IW.INI"), GetParam().backup);
    EXPECT_FALSE(builder.exists("C:\\vornal.ini"));
    EXPECT_TRUE(starts_of("iwcfgpnl.exe").empty());
}

// The two faults stop the update at different steps. A locked file cannot even be copied, so no
// backup appears; a read-only one can be copied but not replaced, so the backup is already there
// when the update gives up.
INSTANTIATE_TEST_SUITE_P(
    IwInitUpdate, IwInitUpdateFailure,
    testing::Values(
        FailureCase{"Locked", platform::FaultKind::Locked,
                    "Your Iw.ini could not be backed up from C:\\IWAVE\\IW.INI to C:\\WINDOWS\\IW.INI (Permission denied)",
                    false},
        FailureCase{"ReadOnly", platform::FaultKind::ReadOnly,
                    "Your Iw.ini at C:\\IWAVE\\IW.INI could not be replaced (Permission denied).  It has been left as it was",
                    true}),
    [](const testing::TestParamInfo<FailureCase>& param_info) { return std::string(param_info.param.name); });

} // namespace
