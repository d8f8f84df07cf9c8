/*
 * Drives an EventLog attached to an Application's view hooks and checks the text it writes. The
 * fixture owns the application, a small form and the log. A test changes the form or calls the log
 * directly, then lines() reads the whole file back while the log is still alive, so entries must
 * reach the file at once.
 */
#include "view/EventLog.h"

#include "toolkit/Application.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/TextBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

class LogForm : public toolkit::Form {
public:
    explicit LogForm(toolkit::Application& app) : Form(app, "Main")
    {
        set_caption("Vornal Control Panel");
        set_border_style(toolkit::FormBorder::FixedSingle);
        set_width(5985);
        set_height(3915);
        // The controls declared below are constructed before this body runs, so the design ends
        // with all of them in place.
        end_design();
    }
    toolkit::Label Label10{*this, "Label10"};
    toolkit::TextBox Field{*this, "Field"};
    toolkit::CheckBox Drums{*this, "Drums"};
    toolkit::ControlArray<toolkit::Image> Frames{*this, "Image1", 3};
};

class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override { app.add_view_hooks(&log); }
    void TearDown() override
    {
        // Detached before the members are destroyed, so the application is not left calling a dead
        // log.
        app.remove_view_hooks(&log);
        std::filesystem::remove(path);
    }
    std::string lines()
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // CTest runs each case in its own process at once: the file must be the case's own.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("view-log-" + std::to_string(::getpid()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt"))
                           .string();
    toolkit::Application app{"Vornal Control Panel", toolkit::ClockKind::Virtual};
    LogForm form{app};
    // Declared last because it needs app and path, and members are built in declaration order.
    view::EventLog log{app, path};
};

TEST_F(EventLogTest, ShowsTheWindowWithItsTitleAndClientSize)
{
    ASSERT_TRUE(log.is_open());
    form.show();
    // 5985x3915 twips at 15 per pixel is 399x261; the logged client size is 6 less across and 24
    // less down.
    EXPECT_NE(lines().find("shown Main \"Vornal Control Panel\" 393x237\n"), std::string::npos) << lines();
}

TEST_F(EventLogTest, ChangesCarryTheirNewValues)
{
    form.load();
    form.Label10.set_caption("Reset card");
    form.Field.set_text("Checked");
    form.Drums.set_value(toolkit::CheckBox::Checked);
    form.Label10.set_fore_color(toolkit::colors::red);
    std::string text = lines();
    EXPECT_NE(text.find("changed Main.Label10 Caption \"Reset card\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("changed Main.Field Text \"Checked\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("changed Main.Drums Value 1\n"), std::string::npos) << text;
    // A colour change is logged by property name alone: the newline follows directly.
    EXPECT_NE(text.find("changed Main.Label10 ForeColor\n"), std::string::npos) << text;
}

TEST_F(EventLogTest, UserActionsAndBoxesAreRecordedInOrder)
{
    log.user_action("click", view::EventLog::name_of(form.Label10), true);
    log.user_action("key", "Main", false);
    // The second string is logged first, in quotes, and the first string after the colon.
    log.box({"Card is busy.", "Re-Initialize your card?", toolkit::MsgButtons::YesNo, toolkit::MsgIcon::Question});
    log.answer("Yes");
    // The whole file is compared, so attaching the log must write nothing of its own.
    EXPECT_EQ(lines(), "user click Main.Label10 taken\n"
                       "user key Main refused\n"
                       "box \"Re-Initialize your card?\" Yes/No question: Card is busy.\n"
                       "answer Yes\n");
}

TEST_F(EventLogTest, ControlArrayElementsAreNamedWithTheirIndex)
{
    // The name uses the array's own string, Image1, not the member name Frames.
    EXPECT_EQ(view::EventLog::name_of(form.Frames(2)), "Main.Image1(2)");
    EXPECT_EQ(view::EventLog::name_of(form.Drums), "Main.Drums");
}

} // namespace
