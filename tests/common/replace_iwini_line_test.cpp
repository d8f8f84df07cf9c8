/*
 * Rewrites one line of IW.INI through a hidden rich-text box and compares the file byte for byte
 * with what should be left. Each test puts raw bytes at the file's path with a MachineBuilder,
 * opens a KvxRun on it, makes an EditorForm and calls Replace_IwIni_Line with the run's context.
 * Faults and drive space are set on the builder before the run opens, while host permissions need
 * the open machine to find the host path. The outcome is read back through the builder, so it is
 * the stored file that counts, not the box's text.
 */
#include "common/ReplaceIwIniLine.h"
#include "common/IwIniReaders.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "support/KvxFixture.h"
#include "toolkit/Form.h"
#include "toolkit/RichTextBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// The hidden rich-text box of a window, as the control panel holds it.
class EditorForm : public toolkit::Form {
public:
    explicit EditorForm(toolkit::Application& app) : toolkit::Form(app, "EditorForm")
    {
        // The Editor member is already built when the constructor's body runs, because its
        // initializer below runs right after the base Form. That is why it can be hidden here,
        // before end_design() closes the set-up.
        Editor.set_visible(false);
        end_design();
    }
    toolkit::RichTextBox Editor{*this, "Editor"};
};

const char* const iw_ini_path = "C:\\IWAVE\\IW.INI";

// One step of a chain: current has to be in the text that the step before it left, or the call
// would answer NotFound.
struct Rewrite {
    std::string current;
    std::string replacement;
};

// Works out the expected bytes without the code under test. It matches letter case exactly and
// changes every occurrence, so it agrees with a replacement of the first occurrence only while the
// line stands once in the bytes.
std::string replace_all(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contains from is not
    // matched again. from must not be empty: an empty string is found at every position and the
    // loop would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(ReplaceIwIniLine, EveryOtherByteSurvivesAnyNumberOfRewrites)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"CR LF", "[vendors]\r\nvornal_full_mono=vorn_im.fff\r\ndefault=vornal_full_mono\r\n[patch editor]\r\neffects=on\r\n"},
        {"mixed line ends", "[vendors]\nx=y\rdefault=vornal_full_mono\r\n\r\n\n[patch editor]\reffects=on\n"},
        {"no final line end", "[vendors]\r\ndefault=vornal_full_mono\r\n  ; trailing  \r\neffects=on"},
    };
    // The lengths go up and down on purpose: the default line goes from 24 characters to 25, 33,
    // 24 and 26, and the effects line from 10 to 11 and back. Bytes left over from a longer text,
    // or cut off after a shorter one, would show in the comparison.
    const Rewrite rewrites[] = {
        {"default=vornal_full_mono", "default=vornal_full_addon"},
        {"effects=on", "effects=off"},
        {"default=vornal_full_addon", "default=vornal_economy_inst_addon"},
        {"effects=off", "effects=on"},
        {"default=vornal_economy_inst_addon", "default=vornal_full_mono"},
        {"default=vornal_full_mono", "default=vornal_full_stereo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder builder;
        builder.iw_ini({});
        // Comes after iw_ini(), so that the case's exact bytes, line ends included, are what the
        // program finds at the path.
        builder.file(iw_ini_path, c.bytes);
        support::KvxRun kvx(builder);
        EditorForm form(kvx.app);
        std::string expected = c.bytes;
        // One form serves all six rewrites, so text that an earlier call left in the box would
        // turn up in a later result.
        for (const auto& r : rewrites) {
            EXPECT_EQ(common::Replace_IwIni_Line(kvx.context, form.Editor, r.current, r.replacement),
                      common::LineReplaced::Yes);
            expected = replace_all(expected, r.current, r.replacement);
            // Stops at the first difference, because the next rewrite builds on these bytes and
            // its failure would say nothing new.
            ASSERT_EQ(builder.bytes(iw_ini_path), expected) << "after " << r.replacement;
        }
    }
}

// The control panel's switch: the reader's line is replaced and nothing else, whatever ends the
// file's lines have. With LF read as no line end, the reader gave the whole file, which the switch
// then replaced with the one new line.
TEST(ReplaceIwIniLine, TheReadersLineIsTheOneReplacedWhateverTheLineEnds)
{
    // The name vornal_full_stereo stands in four of these lines, but the whole text
    // "default=vornal_full_stereo" in one. A replacement that looked for the name alone would hit
    // the patch description first.
    const std::vector<std::string> lines{
        "[setup]",
        "path=C:\\IWAVE",
        "[patch descriptions]",
        "vornal_full_stereo=Vornal full stereo(16)",
        "vornal_inst_mono=Vornal mono inst.(16)",
        "[vendors]",
        "vornal_full_stereo=vorn_im.fff, vorn_is.fff, vorn_ds.fff",
        "vornal_inst_mono=vorn_im.fff, vorn_ds.fff",
        "default=vornal_full_stereo",
        "[vendor vornal_full_stereo]",
        "vorn_im.fff=C:\\VORNAL",
        "",
        "[patch editor]",
        "effects=on",
    };
    // Puts end between the lines, and behind the last one only when final_end is set. Without it
    // the bytes stop at "effects=on", so the second rewrite below has to find a line that no line
    // end closes.
    auto joined = [&](const std::string& end, bool final_end) {
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i)
            out += lines[i] + (i + 1 < lines.size() || final_end ? end : "");
        return out;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"CR LF", joined("\r\n", true)},
        {"LF", joined("\n", true)},
        {"lone CR", joined("\r", true)},
        {"no final line end", joined("\n", false)},
        {"mixed", "[vendors]\r\nvornal_inst_mono=vorn_im.fff, vorn_ds.fff\ndefault=vornal_full_stereo\r[patch editor]\n"
                  "effects=on\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder builder;
        builder.iw_ini({});
        builder.file(iw_ini_path, c.bytes);
        support::KvxRun kvx(builder);
        EditorForm form(kvx.app);
        // The line to replace comes from the reader and not from a constant, so the reader and the
        // replacement have to agree on where a line stops. The check that follows ends the test if
        // the reader returns more or less than the line.
        const std::string current = common::CurrentPatchset(kvx.context);
        ASSERT_EQ(current, "default=vornal_full_stereo");
        EXPECT_EQ(common::Replace_IwIni_Line(kvx.context, form.Editor, current, "default=vornal_inst_mono"),
                  common::LineReplaced::Yes);
        EXPECT_EQ(builder.bytes(iw_ini_path),
                  replace_all(c.bytes, "default=vornal_full_stereo", "default=vornal_inst_mono"));
        // Read again through the same context, so a reader that kept its first answer would fail
        // here.
        EXPECT_EQ(common::CurrentPatchset(kvx.context), "default=vornal_inst_mono");
        const std::string effect = common::CurrentEffect(kvx.context);
        ASSERT_EQ(effect, "effects=on");
        common::Replace_IwIni_Line(kvx.context, form.Editor, effect, "effects=off");
        EXPECT_EQ(builder.bytes(iw_ini_path),
                  replace_all(replace_all(c.bytes, "default=vornal_full_stereo", "default=vornal_inst_mono"),
                              "effects=on", "effects=off"));
        EXPECT_TRUE(kvx.user.dialogs().boxes().empty());
    }
}

// The search ignores letter case and the bounds of lines, and the replacement goes in with its own
// letter case. In the second case "xdefault=vornal_full_monoy" keeps its x and y around the new
// text, and the exact line further down stays as it was.
TEST(ReplaceIwIniLine, TheFirstOccurrenceInAnyLetterCaseIsReplaced)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"an earlier line in capitals", "DEFAULT=VORNAL_FULL_MONO\r\n[vendors]\r\ndefault=vornal_full_mono\r\n",
         "default=vornal_full_addon\r\n[vendors]\r\ndefault=vornal_full_mono\r\n"},
        {"inside a longer line", "[vendors]\r\nxdefault=vornal_full_monoy\r\ndefault=vornal_full_mono\r\n",
         "[vendors]\r\nxdefault=vornal_full_addony\r\ndefault=vornal_full_mono\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder builder;
        builder.iw_ini({});
        builder.file(iw_ini_path, c.bytes);
        support::KvxRun kvx(builder);
        EditorForm form(kvx.app);
        common::Replace_IwIni_Line(kvx.context, form.Editor, "default=vornal_full_mono", "default=vornal_full_addon");
        EXPECT_EQ(builder.bytes(iw_ini_path), c.expected);
    }
}

TEST(ReplaceIwIniLine, NothingIsWrittenWhenTheLineIsNotThere)
{
    const std::string bytes = "[vendors]\r\ndefault=vornal_full_mono\r\neffects=on\r\n";
    // "default=vornal_full_stereo" shares its beginning with the file's default line, so a match
    // on the key alone would be caught. A line that is not found is reported by the return value,
    // not by an exception.
    for (const char* current : {"", "default=vornal_full_stereo"}) {
        SCOPED_TRACE(current);
        support::MachineBuilder builder;
        builder.iw_ini({});
        builder.file(iw_ini_path, bytes);
        // A write would fail here, so a rewrite that writes anything shows as a failure.
        builder.fault(iw_ini_path, platform::FaultKind::ReadOnly);
        support::KvxRun kvx(builder);
        EditorForm form(kvx.app);
        EXPECT_EQ(common::Replace_IwIni_Line(kvx.context, form.Editor, current, "default=vornal_full_addon"),
                  common::LineReplaced::NotFound);
        EXPECT_EQ(builder.bytes(iw_ini_path), bytes);
    }
}

TEST(ReplaceIwIniLine, AFailedSaveLeavesIwIniAsItWas)
{
    struct Case {
        const char* what;
        // Empty for the full drive, whose shortage is set through free_space() and not as a fault
        // of the file.
        std::optional<platform::FaultKind> fault;
        bool full_drive;
        int error;
    };
    const Case cases[] = {
        {"read only", platform::FaultKind::ReadOnly, false, 70},
        {"locked", platform::FaultKind::Locked, false, 70},
        {"full drive", std::nullopt, true, 61},
    };
    const std::string bytes = "[vendors]\r\ndefault=vornal_full_mono\r\neffects=on";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::MachineBuilder builder;
        builder.iw_ini({});
        builder.file(iw_ini_path, bytes);
        if (c.fault)
            builder.fault(iw_ini_path, *c.fault);
        if (c.full_drive)
            builder.free_space('C', 0);
        support::KvxRun kvx(builder);
        EditorForm form(kvx.app);
        try {
            // The new line has 33 characters against 24, so the file would have to grow by nine
            // bytes.
            common::Replace_IwIni_Line(kvx.context, form.Editor, "default=vornal_full_mono",
                                       "default=vornal_economy_full_addon");
            // Reached only when nothing was thrown; without it a save that wrongly succeeds would
            // skip the check of the error code.
            ADD_FAILURE() << "the save did not fail";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.code(), c.error);
        }
        EXPECT_EQ(builder.bytes(iw_ini_path), bytes);
        // IW.INI has to be the directory's only file afterwards: a failed save may not leave a
        // temporary or backup file behind.
        EXPECT_EQ(kvx.machine.files().list_files("C:\\IWAVE"), (std::vector<std::string>{"IW.INI"}));
    }
}

// As root every write is allowed to the host's access(): a 0444 IW.INI is refused by its mode bits
// and keeps bytes and mode; a rewritten one keeps its mode.
TEST(ReplaceIwIniLine, IwIniKeepsItsHostModeAndAReadOnlyOneIsRefused)
{
    using std::filesystem::perms;
    const std::string bytes = "[vendors]\ndefault=vornal_full_mono\neffects=on\n";
    support::MachineBuilder builder;
    builder.iw_ini({});
    builder.file(iw_ini_path, bytes);
    support::KvxRun kvx(builder);
    EditorForm form(kvx.app);
    const auto host = kvx.machine.files().host_path(iw_ini_path);
    // Asks the host again at each call, so a mode changed by a rewrite is seen. The mask drops
    // what is not a permission bit.
    auto mode = [&] { return std::filesystem::status(host).permissions() & perms::mask; };

    const perms read_only = perms::owner_read | perms::group_read | perms::others_read;
    std::filesystem::permissions(host, read_only);
    try {
        common::Replace_IwIni_Line(kvx.context, form.Editor, "default=vornal_full_mono", "default=vornal_full_addon");
        ADD_FAILURE() << "the save did not fail";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.code(), 70);
    }
    EXPECT_EQ(builder.bytes(iw_ini_path), bytes);
    EXPECT_EQ(mode(), read_only);

    // Mode 0640, written and read by the owner and read by the group. A file created anew under a
    // common default such as 0644 would differ, so a rewrite that loses the old mode shows.
    const perms kept = perms::owner_read | perms::owner_write | perms::group_read;
    std::filesystem::permissions(host, kept);
    // The same form and run are used after the refusal, so this also shows that a refused save
    // does not block the next one.
    common::Replace_IwIni_Line(kvx.context, form.Editor, "default=vornal_full_mono", "default=vornal_full_addon");
    EXPECT_EQ(builder.bytes(iw_ini_path), "[vendors]\ndefault=vornal_full_addon\neffects=on\n");
    EXPECT_EQ(mode(), kept);
}

} // namespace
