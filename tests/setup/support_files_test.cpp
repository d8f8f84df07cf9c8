/*
 * Runs Xcopy_Files on a complete machine and on machines that each lack one thing, and checks that
 * what comes before the gap is installed and nothing after it. lay_out builds the machine and sets
 * by hand the form fields that tell the install where to read and write. The test then queues the
 * failure box if one is due, runs the install, and compares the files, the IW.INI backup, the
 * setting and the bar.
 */
#include "FirstRunFixture.h"

#include "setup/SupportFiles.h"
#include "tools/SupportFileContents.h"

#include <set>
#include <string>

namespace {

using toolkit::MsgAnswer;

const std::vector<std::string> iw_ini{"[vendors]", "default=x"};

std::string failure_text(const std::string& directory)
{
    return "Some very important files were not found in your Vornal Control Panel directory, which currently were "
           "supposed to reside in "
        + directory
        + ".  The files might be damaged, and you might have to uninstall and then reinstall Vornal Control Panel.  "
          "Press OK to end task and quit program.";
}

struct XcopyCase {
    const char* name;
    const char* missing;         // shipped file left out, or "IW.INI", or "KVX.EXE" (program not found)
    std::set<std::string> installed;
    bool backup;
};

void PrintTo(const XcopyCase& c, std::ostream* os) { *os << c.name; }

class SupportFiles : public FirstRunFixture, public testing::WithParamInterface<XcopyCase> {
protected:
    void lay_out(const char* missing)
    {
        builder.cdrom('D');
        for (int n = 1; n <= 8; ++n)
            if (tools::support_file_name(n) != missing)
                builder.file("D:\\KVX\\" + tools::support_file_name(n), tools::support_file_bytes(n));
        // The variable points at an IW.INI that is not created, so the backup has a path but no
        // file.
        if (std::string(missing) == "IW.INI")
            builder.env("INTERWAVE", "C:\\IWAVE\\IW.INI");
        else
            builder.iw_ini(iw_ini);
        // The install must overwrite this older copy, and it is still there when the install fails
        // before its first file.
        builder.file("C:\\WINDOWS\\MIDMEDIA.REG", "an older copy");
        open();
        const bool found = std::string(missing) != "KVX.EXE";
        act([&] {
            s().Windows_Dir.set_text("C:\\WINDOWS");
            s().Kvx_Dir.set_text(found ? "D:\\KVX" : "Kvx_Dir");
            s().Kvx_Found.set_text(found ? "True" : "False");
        });
    }
};

TEST_P(SupportFiles, InstallUpToTheFirstFailure)
{
    const XcopyCase& c = GetParam();
    lay_out(c.missing);
    const bool fails = *c.missing != '\0';
    if (fails) {
        // Without a found program there is no directory to name, so the message carries a
        // description in its place.
        const std::string named = std::string(c.missing) == "KVX.EXE"
            ? "the directory of KVX.EXE, which was not found on the drives searched before the soundbank"
            : "D:\\KVX";
        user->expect(support::ExpectedBox{"Red Alert!!", MsgAnswer::Ok, failure_text(named), toolkit::MsgButtons::Ok,
                                          toolkit::MsgIcon::Critical});
    }

    act([&] { setup::Xcopy_Files(s()); });

    EXPECT_EQ(user->program_ended(), fails);
    // A failure writes No; success leaves the setting absent at this stage.
    EXPECT_EQ(setting("Control Panel", "Succesful Installation?"), fails ? "No" : "<absent>");
    for (const auto& file : setup::support_files()) {
        const std::string installed(file.installed);
        SCOPED_TRACE(installed);
        const bool expected = c.installed.count(installed) > 0;
        // MIDMEDIA.REG exists in each case because of the older copy, so the byte comparison below
        // is what shows that it was replaced.
        EXPECT_EQ(builder.exists("C:\\WINDOWS\\" + installed), expected || installed == "MIDMEDIA.REG");
        if (expected) {
            EXPECT_EQ(builder.bytes("C:\\WINDOWS\\" + installed), builder.bytes("D:\\KVX\\" + std::string(file.shipped)));
        }
    }
    EXPECT_EQ(builder.exists("C:\\WINDOWS\\IW.INI"), c.backup);
    if (c.backup) {
        EXPECT_EQ(builder.lines("C:\\WINDOWS\\IW.INI"), iw_ini);
    }
    // The bar ends at 3500 whether the install succeeds or fails.
    EXPECT_EQ(s().Init_bar.width(), 3500);
}

const std::set<std::string> all{"MIDMEDIA.REG", "MIDIPLAY.REG", "MIDIPLAY.PIF", "MIDIPLAY.BAT",
                                "LOGMIDI.EXE",  "TEMP3.REG",    "IWINIT.PIF",   "LOGMIDI.PIF"};

// The backup falls between the seventh and the eighth file: without DATA8.PAK it is made and seven
// files are in, while without IW.INI the same seven are in and LOGMIDI.PIF is not. A missing
// DATA5.PAK leaves four files and no backup.
INSTANTIATE_TEST_SUITE_P(
    SupportFiles, SupportFiles,
    testing::Values(
        XcopyCase{"AllThere", "", all, true},
        XcopyCase{"MissingData5", "DATA5.PAK", {"MIDMEDIA.REG", "MIDIPLAY.REG", "MIDIPLAY.PIF", "MIDIPLAY.BAT"}, false},
        XcopyCase{"MissingData8", "DATA8.PAK",
                  {"MIDMEDIA.REG", "MIDIPLAY.REG", "MIDIPLAY.PIF", "MIDIPLAY.BAT", "LOGMIDI.EXE", "TEMP3.REG", "IWINIT.PIF"},
                  true},
        XcopyCase{"IwIniMissing", "IW.INI",
                  {"MIDMEDIA.REG", "MIDIPLAY.REG", "MIDIPLAY.PIF", "MIDIPLAY.BAT", "LOGMIDI.EXE", "TEMP3.REG", "IWINIT.PIF"},
                  false},
        XcopyCase{"ProgramFileNotFound", "KVX.EXE", {}, false}),
    [](const testing::TestParamInfo<XcopyCase>& param_info) { return std::string(param_info.param.name); });

} // namespace
