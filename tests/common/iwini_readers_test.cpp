#include "common/IwIniReaders.h"
#include "common/SettingsKeys.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "support/KvxFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using toolkit::MsgAnswer;

class IwIniReadersTest : public ::testing::Test {
protected:
    void iw_ini(const std::vector<std::string>& lines) { builder.iw_ini(lines); }

    // The run is created on first use from the builder as it stands then. A test therefore sets up
    // its files and settings before it calls run, current_patchset or expect_damaged_box.
    support::KvxRun& run()
    {
        if (!run_)
            run_ = std::make_unique<support::KvxRun>(builder);
        return *run_;
    }

    std::string current_patchset()
    {
        // This text survives only if the call does not come back, which keeps an ended program
        // apart from a returned empty text.
        std::string line = "(not returned)";
        run().user.act([&] { line = common::CurrentPatchset(run().context); });
        return line;
    }

    // To be called before the reader runs, so that the answer is waiting when the box appears.
    void expect_damaged_box(MsgAnswer answer)
    {
        run().user.expect({std::string(common::damaged_iw_ini_title), answer,
                           support::BoxText::exactly(std::string(common::damaged_iw_ini_text)),
                           toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Critical});
    }

    support::MachineBuilder builder;
    // Declared after builder, which it is constructed from, so it is also destroyed first.
    std::unique_ptr<support::KvxRun> run_;
};

struct ReadCase {
    const char* what;
    std::vector<std::string> lines;
    std::string patchset;
    std::string effect;
};

TEST_F(IwIniReadersTest, EachReaderFindsItsLineByItsRules)
{
    // The patch set line is the first one holding "default=" from the line with "[vendors]"
    // onwards, that line included. Letter case counts, but the texts may stand anywhere in a line,
    // so "; [vendors] here" opens the search. In the second case the zr5 line comes too early and
    // vornal_drum_mono wins, although another section header stands before it. The effects line is
    // the first one holding "effects=", wherever it is.
    const ReadCase cases[] = {
        {"effects line between the header and the default",
         {"[vendors]", "effects=on", "default=vornal_full_mono"}, "default=vornal_full_mono", "effects=on"},
        {"a default before the header is never the one",
         {"default=zr5_full_mono", "effects=off", "[vendors]", "x=y", "[vendor a]", "default=vornal_drum_mono",
          "default=vornal_full_mono"},
         "default=vornal_drum_mono", "effects=off"},
        {"the header in other letter case opens nothing",
         {"[Vendors]", "default=vornal_full_mono", "; [vendors] here", "effects=on", "default=vornal_inst_mono"},
         "default=vornal_inst_mono", "effects=on"},
        {"one line holding both texts",
         {"effects=off", "[vendors]default=vornal_full_stereo", "default=vornal_full_mono"},
         "[vendors]default=vornal_full_stereo", "effects=off"},
        {"lines come back whole, blanks and all",
         {"[patch editor]", "   effects=off ", "[vendors]", "  default=vornal_full_mono  ", "effects=on"},
         "  default=vornal_full_mono  ", "   effects=off "},
        {"the default text may stand inside a longer line",
         {"[vendors]", "; xdefault=vornal_full_mono", "effects=onoff"}, "; xdefault=vornal_full_mono",
         "effects=onoff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder local;
        local.iw_ini(c.lines);
        support::KvxRun kvx(local);
        EXPECT_EQ(common::CurrentPatchset(kvx.context), c.patchset);
        EXPECT_EQ(common::CurrentEffect(kvx.context), c.effect);
        // Nothing is kept between calls.
        kvx.machine.files().write_lines("C:\\IWAVE\\IW.INI", {"[vendors]", "default=changed", "effects=changed"});
        EXPECT_EQ(common::CurrentPatchset(kvx.context), "default=changed");
        EXPECT_EQ(common::CurrentEffect(kvx.context), "effects=changed");
    }
}

// Host editors write LF; old files may hold a lone CR. Each reader sees the same lines in all of them.
TEST_F(IwIniReadersTest, EveryLineEndEndsALine)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"CR LF", "[patch descriptions]\r\nvornal_full_stereo=Vornal full stereo(16)\r\n[vendors]\r\n"
                  "default=vornal_full_stereo\r\n[patch editor]\r\neffects=on\r\n"},
        {"LF", "[patch descriptions]\nvornal_full_stereo=Vornal full stereo(16)\n[vendors]\n"
               "default=vornal_full_stereo\n[patch editor]\neffects=on\n"},
        {"lone CR", "[patch descriptions]\rvornal_full_stereo=Vornal full stereo(16)\r[vendors]\r"
                    "default=vornal_full_stereo\r[patch editor]\reffects=on\r"},
        {"mixed", "[patch descriptions]\r\nvornal_full_stereo=Vornal full stereo(16)\n[vendors]\r"
                  "default=vornal_full_stereo\n\r\n[patch editor]\reffects=on\n"},
        {"no final line end", "[patch descriptions]\nvornal_full_stereo=Vornal full stereo(16)\n[vendors]\n"
                              "default=vornal_full_stereo\n[patch editor]\neffects=on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder local;
        local.iw_ini({});
        local.file("C:\\IWAVE\\IW.INI", c.bytes);
        support::KvxRun kvx(local);
        EXPECT_EQ(common::CurrentPatchset(kvx.context), "default=vornal_full_stereo");
        EXPECT_EQ(common::CurrentEffect(kvx.context), "effects=on");
        EXPECT_TRUE(kvx.user.dialogs().boxes().empty());
        EXPECT_EQ(local.bytes("C:\\IWAVE\\IW.INI"), c.bytes);
    }
}

TEST_F(IwIniReadersTest, NoAnswerToTheDamagedFileBoxGivesTheEmptyText)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::optional<platform::FaultKind> fault;
        bool unset_path;
    };
    // Contents without a usable default, a file that cannot be read and a missing path all lead to
    // the same box.
    const Case cases[] = {
        {"no default after the header", {"default=vornal_full_mono", "[vendors]", "effects=on"}, {}, false},
        {"no header at all", {"default=vornal_full_mono"}, {}, false},
        {"an empty file", {}, {}, false},
        {"locked by another program", {"[vendors]", "default=vornal_full_mono"}, platform::FaultKind::Locked, false},
        {"INTERWAVE unset", {"[vendors]", "default=vornal_full_mono"}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder local;
        local.iw_ini(c.lines);
        // A backup is present, so the unchanged bytes at the end show that No does not copy it.
        local.file("C:\\WINDOWS\\IW.INI", "backup\r\n");
        if (c.fault)
            local.fault("C:\\IWAVE\\IW.INI", *c.fault);
        if (c.unset_path)
            local.env("INTERWAVE", "");
        // Reads the file anew at each call: once for original, and again after the boxes to see
        // what they left.
        const auto before = [&] { return local.bytes("C:\\IWAVE\\IW.INI"); };
        local.write();
        const auto original = before();
        support::KvxRun kvx(local);
        // Every call asks again.
        kvx.user.expect({std::string(common::damaged_iw_ini_title), MsgAnswer::No, support::BoxText::any(),
                         toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Critical, 2});
        EXPECT_EQ(common::CurrentPatchset(kvx.context), "");
        EXPECT_EQ(common::CurrentPatchset(kvx.context), "");
        // Both expected boxes must have come up, one for each call above.
        kvx.user.verify();
        EXPECT_FALSE(kvx.user.program_ended());
        EXPECT_EQ(before(), original);
        // Answering No does not create the setting either.
        EXPECT_EQ(local.read_setting("Vornal Zadeziroz", "Control Panel", "Succesful Installation?"), std::nullopt);
    }
}

TEST_F(IwIniReadersTest, YesRestoresTheBackupAndEndsTheProgram)
{
    // There is no default line after the header, which is what makes this file count as damaged.
    iw_ini({"[vendors]", "effects=on"});
    builder.text_file("C:\\WINDOWS\\IW.INI", {"[vendors]", "default=vornal_full_stereo", "effects=on"});
    builder.setting("Vornal Zadeziroz", "Control Panel", "Succesful Installation?", "Yes");
    expect_damaged_box(MsgAnswer::Yes);
    // The program ends inside the call, so the placeholder is never replaced.
    EXPECT_EQ(current_patchset(), "(not returned)");
    EXPECT_TRUE(run().user.program_ended());
    EXPECT_EQ(builder.lines("C:\\IWAVE\\IW.INI"),
              (std::vector<std::string>{"[vendors]", "default=vornal_full_stereo", "effects=on"}));
    // The setting started as "Yes"; restoring the backup turns it to "No".
    EXPECT_EQ(builder.read_setting("Vornal Zadeziroz", "Control Panel", "Succesful Installation?"), "No");
}

TEST_F(IwIniReadersTest, ABackupThatCannotBeCopiedIsReportedAndTheProgramGoesOn)
{
    struct Case {
        const char* what;
        bool backup_present;
        std::optional<platform::FaultKind> fault;
    };
    const Case cases[] = {
        {"backup missing", false, {}},
        {"IW.INI read only", true, platform::FaultKind::ReadOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder local;
        local.iw_ini({"[vendors]", "effects=on"});
        local.setting("Vornal Zadeziroz", "Control Panel", "Succesful Installation?", "Yes");
        if (c.backup_present)
            local.text_file("C:\\WINDOWS\\IW.INI", {"[vendors]", "default=vornal_full_stereo"});
        // A read-only file can still be read, so the damage is found as usual and only the copy
        // onto it fails.
        if (c.fault)
            local.fault("C:\\IWAVE\\IW.INI", *c.fault);
        support::KvxRun kvx(local);
        kvx.user.expect_box(std::string(common::damaged_iw_ini_title), MsgAnswer::Yes);
        // Follows the first box once the copy has failed, and names the backup path in its text.
        kvx.user.expect({std::string(common::backup_not_restored_title), MsgAnswer::Ok,
                         support::BoxText::exactly(common::backup_not_restored_text("C:\\WINDOWS\\IW.INI")),
                         toolkit::MsgButtons::Ok, toolkit::MsgIcon::Critical});
        std::string line = "(not returned)";
        kvx.user.act([&] { line = common::CurrentPatchset(kvx.context); });
        // Empty and not the placeholder: the reader did return.
        EXPECT_EQ(line, "");
        EXPECT_FALSE(kvx.user.program_ended());
        EXPECT_EQ(local.lines("C:\\IWAVE\\IW.INI"), (std::vector<std::string>{"[vendors]", "effects=on"}));
        // The setting keeps its old value, since the backup was not put in place.
        EXPECT_EQ(local.read_setting("Vornal Zadeziroz", "Control Panel", "Succesful Installation?"), "Yes");
    }
}

TEST_F(IwIniReadersTest, TheEffectsReaderLeavesItsFailuresToTheCaller)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool remove;
        int error;
    };
    // "Effects=on" does not match because of its capital letter, so the search finds no line and
    // gives 62. A missing file gives 53.
    const Case cases[] = {
        {"no effects line", {"[vendors]", "default=vornal_full_mono", "Effects=on"}, false, 62},
        {"no IW.INI", {}, true, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder local;
        local.iw_ini(c.lines);
        support::KvxRun kvx(local);
        // Removed only after the run has been set up, so the reader itself is the one to meet the
        // missing file.
        if (c.remove)
            kvx.machine.files().kill("C:\\IWAVE\\IW.INI");
        try {
            common::CurrentEffect(kvx.context);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << "no failure";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.code(), c.error);
        }
        EXPECT_TRUE(kvx.user.dialogs().boxes().empty());
    }
}

} // namespace
