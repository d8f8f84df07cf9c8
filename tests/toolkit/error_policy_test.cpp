/*
 * Pins down how much of a block is lost when it throws under each error policy, and what the
 * caller learns from it. Blocks append to a shared list of steps, so a missing step shows where
 * execution stopped. The last test covers the exception that ends the program, which has to pass
 * through all the policies.
 */
#include "toolkit/ErrorPolicy.h"

#include "support/ScriptedUser.h"
#include "toolkit/ProgramEnded.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace toolkit;
using ::testing::ElementsAre;

namespace {

struct ErrorPolicyTest : ::testing::Test {
    Application app{"Vornal Control Panel", ClockKind::Virtual};
    support::ScriptedUser user{app};
    std::vector<std::string> steps;
};

TEST_F(ErrorPolicyTest, SkipOnErrorDropsTheRestOfTheBlockSilently)
{
    // The policy wraps the whole block, so a throw skips what is left of it and execution goes on
    // after the call. The result is false for a cut-off block and true for one that ran to its
    // end.
    bool finished = skip_on_error([&] {
        steps.push_back("1");
        throw std::runtime_error("File not found");
        steps.push_back("2");
    });
    steps.push_back("after");
    EXPECT_FALSE(finished);
    EXPECT_THAT(steps, ElementsAre("1", "after"));
    EXPECT_TRUE(skip_on_error([] {}));
}

TEST_F(ErrorPolicyTest, ResumeNextGoesOnWithTheNextStatement)
{
    resume_next([&] { steps.push_back("delete batch"); });
    // Each statement has its own wrapper, so a failure costs that one statement and the next still
    // runs.
    resume_next([&] { throw std::runtime_error("File not found"); });
    resume_next([&] { steps.push_back("restore pointer"); });
    EXPECT_THAT(steps, ElementsAre("delete batch", "restore pointer"));
}

TEST_F(ErrorPolicyTest, BoxOnErrorShowsOneFixedBoxAndReturns)
{
    // Scripted before the call, because the box is answered while box_on_error runs. Its text is
    // the caller's fixed one; the exception's "Permission denied" is not shown.
    user.expect({.title = "Red Alert!!", .answer = MsgAnswer::Ok, .text = "Something went wrong.",
                 .buttons = MsgButtons::Ok, .icon = MsgIcon::Critical});
    bool ok = box_on_error(app, "Something went wrong.", "Red Alert!!", MsgIcon::Critical, [&] {
        throw std::runtime_error("Permission denied");
        steps.push_back("never");
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(steps.empty());
    // Without a failure no box is shown.
    EXPECT_TRUE(box_on_error(app, "x", "Red Alert!!", MsgIcon::Critical, [] {}));
    EXPECT_EQ(1u, user.dialogs().boxes().size());
}

TEST_F(ErrorPolicyTest, NoPolicySwallowsTheEndOfTheProgram)
{
    // The wrappers give the three policies one signature, so a single loop can test them alike.
    const std::function<bool(const std::function<void()>&)> policies[] = {
        [](const std::function<void()>& f) { return skip_on_error(f); },
        [](const std::function<void()>& f) { return resume_next(f); },
        [&](const std::function<void()>& f) { return box_on_error(app, "t", "Red Alert!", MsgIcon::Critical, f); },
    };
    for (const auto& policy : policies)
        EXPECT_THROW(policy([] { throw ProgramEnded{}; }), ProgramEnded);

    // Inside a handler, the end passes every policy and the rest of the handler never runs.
    user.act([&] {
        // The end is raised under two nested policies. If either one swallowed it, the next line
        // would add a step and the final check would fail.
        skip_on_error([&] { resume_next([&] { app.end_program(); }); });
        steps.push_back("after the end");
    });
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(steps.empty());
}

} // namespace
