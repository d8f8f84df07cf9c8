/*
 * Rewrites text in IW.INI through a hidden rich-text box and compares the file byte for byte
 * afterwards. Each case lays down exact bytes, starts a run with its own form, calls the
 * replacement and reads the file back through the builder. Together the tests fix which occurrence
 * is replaced, that all other bytes and line ends stay, that a missing text causes no write, and
 * that a failed save raises an error and leaves the old file.
 */
#include "common/ReplaceIwIniLine.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "support/KvxFixture.h"
#include "toolkit/Form.h"
#include "toolkit/RichTextBox.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The hidden rich-text box of a window, as the control panel holds it.
class EditorForm : public toolkit::Form {
public:
    explicit EditorForm(toolkit::Application& app) : toolkit::Form(app, "EditorForm")
    {
        Editor.set_visible(false);
        end_design();
    }
    toolkit::RichTextBox Editor{*this, "Editor"};
};

const char* const iw_ini_path = "C:\\IWAVE\\IW.INI";

struct Rewrite {
    std::string current;
    std::string replacement;
};

// Builds the expected text independently of the code under test. The search resumes behind the
// inserted text, so a replacement that contains the searched text is not replaced again. The
// searched text must not be empty, because an empty one matches at every position and the loop
// would not end.
std::string replace_all(std::string text, const std::string& from, const std::string& to)
{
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
    // The rows form a chain and their order matters: each current text is either in the starting
    // file or was put there by an earlier row. For example, the third row looks for the "default"
    // line that the first row wrote. The texts also grow and shrink, which would expose leftover
    // or lost bytes at the end of the file.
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
        builder.file(iw_ini_path, c.bytes);
        support::KvxRun kvx(builder);
        EditorForm form(kvx.app);
        std::string expected = c.bytes;
        for (const auto& r : rewrites) {
            EXPECT_EQ(common::Replace_IwIni_Line(kvx.context, form.Editor, r.current, r.replacement),
                      common::LineReplaced::Yes);
            // Replacing all occurrences gives the same result as replacing the first one here,
            // because each searched text occurs just once in these files.
            expected = replace_all(expected, r.current, r.replacement);
            // A mismatch ends the test at once, since the following rewrites build on this file
            // content.
            ASSERT_EQ(builder.bytes(iw_ini_path), expected) << "after " << r.replacement;
        }
    }
}

TEST(ReplaceIwIniLine, TheFirstOccurrenceInAnyLetterCaseIsReplaced)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string expected;
    };
    // The match ignores letter case and line borders, but the replacement goes in exactly as
    // given. In the second case the leading "x" and the trailing "y" stay around the new text, and
    // the later exact line is left alone because only the first match counts.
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
    // An empty search text counts as not found, so it must not insert the replacement anywhere.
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
        std::optional<platform::FaultKind> fault;
        bool full_drive;
        int error;
    };
    // A read-only or locked file is reported as error 70 and a full drive as error 61. The full
    // drive is a state of the drive and not of the file, so that row carries no file fault.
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
            // The new text is 9 characters longer than the old one, 33 against 24, so the file
            // would have to grow.
            common::Replace_IwIni_Line(kvx.context, form.Editor, "default=vornal_full_mono",
                                       "default=vornal_economy_full_addon");
            ADD_FAILURE() << "the save did not fail";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.code(), c.error);
        }
        EXPECT_EQ(builder.bytes(iw_ini_path), bytes);
        // The directory must hold nothing but IW.INI, so a failed save may not leave a temporary
        // or partial file behind.
        EXPECT_EQ(kvx.machine.files().list_files("C:\\IWAVE"), (std::vector<std::string>{"IW.INI"}));
    }
}

} // namespace
