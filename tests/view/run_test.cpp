/*
 * Checks that starting without a usable X11 display fails with a message. open_display() reports
 * to the stream it is given, while run_with_display() reports to stderr and returns an exit code
 * without calling its start function.
 */
#include "view/Run.h"

#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Runs with DISPLAY set to `value` (nullopt: unset), restoring it afterwards.
class DisplayVariable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied into a string, since the pointer from getenv() may not survive the setenv() or
        // unsetenv() in a test.
        if (const char* d = std::getenv("DISPLAY"))
            saved_ = d;
    }
    void TearDown() override
    {
        // An empty optional means DISPLAY was unset, which differs from set but empty.
        if (saved_)
            ::setenv("DISPLAY", saved_->c_str(), 1);
        else
            ::unsetenv("DISPLAY");
    }
    std::optional<std::string> saved_;
};

TEST_F(DisplayVariable, WithoutADisplayTheProgramSaysSoAndNothingOfItRuns)
{
    ::unsetenv("DISPLAY");
    std::ostringstream error;
    EXPECT_FALSE(view::open_display(error));
    EXPECT_NE(error.str().find("no display: set DISPLAY"), std::string::npos) << error.str();

    toolkit::Application app("Vornal Control Panel");
    bool started = false;
    testing::internal::CaptureStderr();
    int code = view::run_with_display(app, [&] { started = true; });
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, view::exit_no_display);
    // The constant itself must be non-zero, or a shell would take the failed start for success.
    EXPECT_NE(code, 0);
    EXPECT_FALSE(started);
    EXPECT_NE(said.find("no display"), std::string::npos);
}

TEST_F(DisplayVariable, ADisplayThatCannotBeOpenedIsNamed)
{
    ::setenv("DISPLAY", ":987654", 1);
    std::ostringstream error;
    EXPECT_FALSE(view::open_display(error));
    EXPECT_NE(error.str().find("cannot open the X11 display \":987654\""), std::string::npos) << error.str();
}

} // namespace
