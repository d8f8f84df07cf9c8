/*
 * Checks which settings a first run leaves behind, both when it completes and when it breaks off.
 * The first group fills the form by hand and calls Save_Settings directly; the second runs the
 * real search and installer steps against a scripted user who stops them at different points. Both
 * start from the values of an earlier installation and compare all nine keys at once, so a key
 * that is wrongly changed, or wrongly left alone, shows up.
 */
#include "FirstRunFixture.h"

#include "setup/BankCopy.h"
#include "setup/FirstRunSettings.h"
#include "tools/SupportFileContents.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using toolkit::MsgAnswer;
using Key = std::pair<std::string, std::string>;

// The order matters: the earlier values and the expected ones below are matched to these keys by
// position.
const std::vector<Key> nine_keys{
    {"Zadeziroz", "Directory Installed to:"}, {"Zadeziroz", "Economy mode"},
    {"Control Panel", "Directory"},           {"Control Panel", "Midi Player"},
    {"Control Panel", "Effects Notice"},      {"Control Panel", "First Time?"},
    {"Control Panel", "Succesful Installation?"}, {"Control Panel", "Backup of old Iw.ini made?"},
    {"Control Panel", "RAM installed"},
};

class FirstRunSettings : public FirstRunFixture {
protected:
    // Values of an earlier installation, which a new first run replaces.
    void earlier_installation()
    {
        // One value for each key, in the same order. Each differs from what a new first run
        // writes, so a key that was not rewritten cannot pass unnoticed.
        const char* values[] = {"E:\\GONE", "Enabled", "E:\\KVX", "Other", "False", "Yes", "No", "No", "4194304"};
        for (std::size_t i = 0; i < nine_keys.size(); ++i)
            builder.setting("Vornal Zadeziroz", nine_keys[i].first, nine_keys[i].second, values[i]);
    }

    std::map<Key, std::string> settings()
    {
        std::map<Key, std::string> out;
        for (const Key& key : nine_keys)
            out[key] = setting(key.first, key.second);
        return out;
    }
};

// The three form fields that describe how the bank was installed, and the directory that must be
// recorded for them.
struct BranchCase {
    const char* name;
    const char* cdrom_install;
    const char* chosen_dir;
    const char* dat_dir;
    const char* installed_to;
};

void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.name; }

class FirstRunSettingsBranch : public FirstRunSettings, public testing::WithParamInterface<BranchCase> {};

TEST_P(FirstRunSettingsBranch, RecordsTheBankDirectoryAndTheStartingValues)
{
    const BranchCase& c = GetParam();
    earlier_installation();
    open();
    act([&] {
        s().CDROM_INSTALL.set_text(c.cdrom_install);
        chooser().Chosen_Dir.set_text(c.chosen_dir);
        s().Dat_Dir.set_text(c.dat_dir);
        s().Kvx_Dir.set_text("D:\\KVX");
        // Called without any installer step before it, so the result depends on the fields set
        // just above.
        setup::Save_Settings(s(), chooser());
    });

    const std::map<Key, std::string> expected{
        {nine_keys[0], c.installed_to},
        {nine_keys[1], "Disabled"},
        {nine_keys[2], "D:\\KVX"},
        {nine_keys[3], "MediaPlayer"},
        {nine_keys[4], "True"},
        {nine_keys[5], "No"},
        {nine_keys[6], "Yes"},
        {nine_keys[7], "Yes"},
        {nine_keys[8], "Not yet known, check manually"},
    };
    EXPECT_EQ(settings(), expected);
}

// LowSpaceYes is the row where the two directories differ: C:\VORNAL was picked but the bank stays
// on the CD, so D:\ZADEZIR is recorded and the leftover pick is ignored.
INSTANTIATE_TEST_SUITE_P(
    FirstRunSettings, FirstRunSettingsBranch,
    testing::Values(BranchCase{"AfterACopy", "True", "C:\\VORNAL", "C:\\VORNAL", "C:\\VORNAL"},
                    BranchCase{"UsedInPlace", "False", "", "D:\\ZADEZIR", "D:\\ZADEZIR"},
                    BranchCase{"LowSpaceYes", "False", "C:\\VORNAL", "D:\\ZADEZIR", "D:\\ZADEZIR"},
                    BranchCase{"UpdatedOldFiles", "True", "C:\\OLD", "C:\\OLD", "C:\\OLD"},
                    BranchCase{"OldFilesKept", "False", "", "C:\\OLD", "C:\\OLD"}),
    [](const testing::TestParamInfo<BranchCase>& param_info) { return std::string(param_info.param.name); });

// A first run that ends early, with the real installer steps.
class FirstRunCutShort : public FirstRunSettings {
protected:
    FirstRunCutShort()
    {
        earlier_installation();
        builder.cdrom('D');
        for (const auto& file : setup::zadeziroz_file_set())
            builder.file("D:\\ZADEZIR\\" + std::string(file.name), std::string(64, 'x'));
        // The program directory gets the program alone, without the support files, so a run that
        // reaches their copy fails there.
        builder.file("D:\\KVX\\KVX.EXE", "program");
        builder.directory("C:\\VORNAL");
        builder.iw_ini({"[patch descriptions]", "[vendors]", "[patch editor]"});
    }

    void run()
    {
        // Taken after open() and just before the search, so the comparison covers what the search
        // and the installer steps change. Expected boxes must be queued before run() is called.
        before = settings();
        act([&] { search().Search_For_Files(); });
        EXPECT_TRUE(user->program_ended());
    }

    std::map<Key, std::string> before;
};

TEST_F(FirstRunCutShort, CancelAtTheQuestion)
{
    open();
    user->expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
    user->expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::Cancel);

    run();

    EXPECT_EQ(settings(), before);
}

TEST_F(FirstRunCutShort, NoInTheLowSpaceBox)
{
    // Far below what a copy needs, so the low-space box comes up once the directory has been
    // picked.
    builder.free_space('C', 1000);
    open();
    user->expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
    user->expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::Yes);
    user->when_modal(chooser(), [this] {
        for (int i = 0; i < chooser().Dir1.list_count(); ++i)
            if (chooser().Dir1.list(i) == "C:\\VORNAL")
                user->open(chooser().Dir1, i);
        user->click(chooser().Command2);
    });
    user->expect_box("More avaliable bytes are needed, use patchset off CDROM?", MsgAnswer::No);

    run();

    EXPECT_EQ(settings(), before);
    // The space check comes before the first write, so No leaves the picked directory empty.
    EXPECT_FALSE(builder.exists("C:\\VORNAL\\VORNAL_I.DAT"));
}

TEST_F(FirstRunCutShort, FailedSupportFileCopyOnlyMarksTheInstallationUnfinished)
{
    open();
    user->expect_box("Please insert Vornal Zadeziroz CD-ROM", MsgAnswer::Ok);
    // No keeps the bank on the CD, which skips the chooser and the copy and leads on to the
    // support files.
    user->expect_box("Files found in D:\\ZADEZIR!", MsgAnswer::No);
    user->expect_box("Red Alert!!", MsgAnswer::Ok, support::BoxText::containing("reside in D:\\KVX."));

    run();

    // One key may change. The others keep the earlier installation's values, so a failed run does
    // not pass off its own directories as installed.
    auto expected = before;
    expected[{"Control Panel", "Succesful Installation?"}] = "No";
    EXPECT_EQ(settings(), expected);
}

} // namespace
