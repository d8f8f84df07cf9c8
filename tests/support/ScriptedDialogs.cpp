/*
 * Answers message and input boxes from a queue of expectations and reports differences as test
 * failures. Both kinds of box share the one queue, so their order relative to each other is
 * checked too. A box is matched against the front entry by kind and title, then recorded in boxes_
 * or inputs_ whether it was expected or not. Failures are non-fatal, so the program under test
 * still gets an answer and carries on.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace support {

using toolkit::MsgAnswer;

bool BoxText::matches(const std::string& text) const
{
    switch (kind_) {
    case Kind::Any: return true;
    case Kind::Exactly: return text == text_;
    case Kind::Containing: return text.find(text_) != std::string::npos;
    }
    return false;
}

std::string BoxText::describe() const
{
    switch (kind_) {
    case Kind::Any: return "any text";
    case Kind::Exactly: return "exactly \"" + text_ + "\"";
    case Kind::Containing: return "a text containing \"" + text_ + "\"";
    }
    return {};
}

// Unmet expectations fail the test even if it never calls verify(). An earlier call has emptied
// the queue, so nothing is reported twice.
ScriptedDialogs::~ScriptedDialogs() { verify(); }

void ScriptedDialogs::expect_box(std::string title, MsgAnswer answer, BoxText text)
{
    ExpectedBox box;
    box.title = std::move(title);
    box.answer = answer;
    box.text = std::move(text);
    expect(std::move(box));
}

void ScriptedDialogs::expect(ExpectedBox box) { expected_.push_back(Expectation{false, std::move(box), {}}); }

void ScriptedDialogs::expect_input(std::string title, std::string answer, BoxText prompt)
{
    ExpectedBox box;
    box.title = std::move(title);
    box.text = std::move(prompt);
    // Of the ExpectedBox, an input box uses the title and text alone; input_box() removes the
    // entry after one use, whatever `times` says.
    expected_.push_back(Expectation{true, std::move(box), std::move(answer)});
}

namespace {

std::string describe(const toolkit::MessageBoxRequest& r)
{
    return "message box titled \"" + r.title + "\" with the text \"" + r.text + "\" (" + toolkit::to_string(r.buttons) +
           ", " + toolkit::to_string(r.icon) + ")";
}

std::string next_expected(bool input, const ExpectedBox& box)
{
    return std::string(input ? "an input box" : "a message box") + " titled \"" + box.title + "\"";
}

} // namespace

MsgAnswer ScriptedDialogs::message_box(const toolkit::MessageBoxRequest& request)
{
    MsgAnswer closed = toolkit::close_answer(request.buttons);
    // A box that does not match leaves the queue as it is, so one stray box does not put the rest
    // of the script out of step.
    if (expected_.empty() || expected_.front().input || expected_.front().box.title != request.title) {
        if (expected_.empty())
            ADD_FAILURE() << "unexpected " << describe(request) << "; no box was expected";
        else
            ADD_FAILURE() << "unexpected " << describe(request) << "; expected next: "
                          << next_expected(expected_.front().input, expected_.front().box);
        boxes_.push_back(ShownBox{request, closed, false});
        return closed;
    }
    Expectation& next = expected_.front();
    // Copied because the erase below may destroy the entry that `next` refers to, while its text,
    // buttons and answer are still needed. With times = 3 the count goes 2, 1, 0 and the third box
    // removes the entry.
    ExpectedBox box = next.box;
    if (--next.box.times <= 0)
        expected_.erase(expected_.begin());
    // Wrong text, buttons or icon fail the test, but the entry is used up and its answer is still
    // given.
    EXPECT_TRUE(box.text.matches(request.text))
        << describe(request) << ": its text should be " << box.text.describe();
    if (box.buttons) {
        EXPECT_EQ(*box.buttons, request.buttons) << describe(request) << ": expected the buttons "
                                                 << toolkit::to_string(*box.buttons);
    }
    if (box.icon) {
        EXPECT_EQ(*box.icon, request.icon) << describe(request) << ": expected the icon " << toolkit::to_string(*box.icon);
    }
    MsgAnswer answer = box.answer;
    // An answer without a matching button could not come from a real box, so the program gets the
    // closing answer instead.
    if (!toolkit::offers(request.buttons, answer)) {
        ADD_FAILURE() << describe(request) << " has no button " << toolkit::to_string(answer);
        answer = closed;
    }
    boxes_.push_back(ShownBox{request, answer, true});
    return answer;
}

std::string ScriptedDialogs::input_box(const toolkit::InputBoxRequest& request)
{
    if (expected_.empty() || !expected_.front().input || expected_.front().box.title != request.title) {
        ADD_FAILURE() << "unexpected input box titled \"" << request.title << "\" with the prompt \"" << request.prompt
                      << "\""
                      << (expected_.empty() ? std::string("; no box was expected")
                                            : "; expected next: " +
                                                  next_expected(expected_.front().input, expected_.front().box));
        inputs_.push_back(ShownInput{request, {}, false});
        // The empty string is also what a cancelled input box gives.
        return {};
    }
    Expectation next = expected_.front();
    expected_.erase(expected_.begin());
    EXPECT_TRUE(next.box.text.matches(request.prompt))
        << "input box titled \"" << request.title << "\": its prompt \"" << request.prompt << "\" should be "
        << next.box.text.describe();
    inputs_.push_back(ShownInput{request, next.input_answer, true});
    return next.input_answer;
}

std::vector<std::string> ScriptedDialogs::box_titles() const
{
    std::vector<std::string> titles;
    for (const auto& box : boxes_)
        titles.push_back(box.request.title);
    return titles;
}

void ScriptedDialogs::verify()
{
    // One failure for each entry left, even if several of its `times` remain.
    for (const auto& e : expected_)
        ADD_FAILURE() << "expected " << next_expected(e.input, e.box) << " that was never shown";
    expected_.clear();
}

} // namespace support
