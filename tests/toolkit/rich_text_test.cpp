/*
 * Tests searching, replacing, loading and saving in a rich text box on top of an in-memory file
 * store. A successful find selects its match, and replacing the selected text changes just that
 * stretch, so a load, find, replace and save must leave the other bytes as they were. Searches
 * that find nothing and loads that fail must leave the box as it was. The file store has to be
 * attached to the application before a file is loaded.
 */
#include "FakeFiles.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/RichTextBox.h"

#include <gtest/gtest.h>

using namespace toolkit;
using toolkit_test::FakeFiles;

namespace {

struct RichTextTest : ::testing::Test {
    Application app{"Vornal Control Panel", ClockKind::Virtual};
    FakeFiles files;
    Form form{app, "Main"};
    RichTextBox Editor{form, "Editor"};

    void SetUp() override
    {
        app.set_file_access(&files);
        app.finish_design();
    }
};

TEST_F(RichTextTest, FindReplaceAndSaveKeepEveryOtherByte)
{
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"CR LF", "[vendors]\r\ndefault=vornal_full_mono\r\neffects=on\r\n",
         "[vendors]\r\ndefault=vornal_full_stereo\r\neffects=on\r\n"},
        {"mixed line ends", "[vendors]\ndefault=vornal_full_mono\reffects=on\r\n",
         "[vendors]\ndefault=vornal_full_stereo\reffects=on\r\n"},
        {"no line end at the end", "[vendors]\r\ndefault=vornal_full_mono", "[vendors]\r\ndefault=vornal_full_stereo"},
        {"an earlier line in capitals wins", "DEFAULT=VORNAL_FULL_MONO\r\n[vendors]\r\ndefault=vornal_full_mono\r\n",
         "default=vornal_full_stereo\r\n[vendors]\r\ndefault=vornal_full_mono\r\n"},
        {"inside a longer line", "; old default=vornal_full_mono here\r\n",
         "; old default=vornal_full_stereo here\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files.add_file("C:\\IWAVE\\IW.INI", c.before);
        // The path is in small letters here and in capitals in the store, so the load also depends
        // on names being matched without regard to case.
        Editor.load_file("c:\\iwave\\iw.ini");
        // Stops the test when nothing is found, as the replacement below acts on the selection
        // that find makes.
        ASSERT_GE(Editor.find("default=vornal_full_mono"), 0);
        EXPECT_EQ(static_cast<int>(std::string("default=vornal_full_mono").size()), Editor.sel_length());
        Editor.set_sel_text("default=vornal_full_stereo");
        Editor.save_file("C:\\IWAVE\\IW.INI");
        // Line ends are compared as well: a lone CR, a lone LF or a missing last line end must
        // come back unchanged. In the capitals case the default search ignores case, so the first
        // line is replaced and the later one stays.
        EXPECT_EQ(c.after, files.contents["C:\\IWAVE\\IW.INI"]);
    }
}

TEST_F(RichTextTest, FindHonoursCaseWholeWordsAndTheRangeAndKeepsTheSelectionWhenNothingIsFound)
{
    // The matches lie at 0, 14 and 26. The one at 14 follows an x, so a whole-word search passes
    // over it and lands on 26. "effects=off" stands only at 0, so starting from 1 misses it.
    Editor.set_text("effects=off; xeffects=on; Effects=ON");
    struct Case {
        std::string what;
        int start;
        FindCase match_case;
        FindWord word;
        int expected;
    };
    const Case cases[] = {
        {"effects=on", 0, FindCase::Ignore, FindWord::Any, 14},
        {"effects=on", 0, FindCase::Ignore, FindWord::Whole, 26},
        {"Effects=ON", 0, FindCase::Match, FindWord::Any, 26},
        {"effects=off", 1, FindCase::Ignore, FindWord::Any, -1},
        {"", 0, FindCase::Ignore, FindWord::Any, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what + " from " + std::to_string(c.start));
        // Puts a bare caret at 3 before each search, which gives a failed find a known selection
        // to preserve.
        Editor.set_sel_start(3);
        EXPECT_EQ(c.expected, Editor.find(c.what, c.start, -1, c.match_case, c.word));
        if (c.expected >= 0) {
            EXPECT_EQ(c.expected, Editor.sel_start());
            EXPECT_EQ(static_cast<int>(c.what.size()), Editor.sel_length());
        } else {
            EXPECT_EQ(3, Editor.sel_start());
            EXPECT_EQ(0, Editor.sel_length());
        }
    }
}

TEST_F(RichTextTest, FailedLoadPassesTheMachinesErrorThroughAndKeepsTheText)
{
    Editor.set_text("kept");
    try {
        Editor.load_file("C:\\MISSING.INI");
        ADD_FAILURE() << "no error";
    } catch (const toolkit_test::NumberedError& e) {
        // The number thrown by the file store reaches the caller as it is, not wrapped in another
        // error.
        EXPECT_EQ(53, e.code);
    }
    EXPECT_EQ("kept", Editor.text());
}

} // namespace
