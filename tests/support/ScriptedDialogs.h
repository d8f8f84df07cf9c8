#pragma once

#include "toolkit/Dialogs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace support {

// What a box's text (or an input box's prompt) must be: anything, exactly a text, or a text containing
// a part. A plain string means "exactly".
class BoxText {
public:
    static BoxText any() { return BoxText(Kind::Any, {}); }
    static BoxText exactly(std::string text) { return BoxText(Kind::Exactly, std::move(text)); }
    static BoxText containing(std::string part) { return BoxText(Kind::Containing, std::move(part)); }
    BoxText(const char* text) : BoxText(Kind::Exactly, text) {}
    BoxText(std::string text) : BoxText(Kind::Exactly, std::move(text)) {}

    bool matches(const std::string& text) const;
    std::string describe() const;

private:
    enum class Kind { Any, Exactly, Containing };
    BoxText(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
    Kind kind_;
    std::string text_;
};

// One box the script expects, in order. `times` answers that many boxes in a row the same way.
struct ExpectedBox {
    std::string title;
    toolkit::MsgAnswer answer = toolkit::MsgAnswer::Ok;
    BoxText text = BoxText::any();
    std::optional<toolkit::MsgButtons> buttons;
    std::optional<toolkit::MsgIcon> icon;
    int times = 1;
};

struct ShownBox {
    toolkit::MessageBoxRequest request;
    toolkit::MsgAnswer answer;
    bool expected;
};

struct ShownInput {
    toolkit::InputBoxRequest request;
    std::string answer;
    bool expected;
};

// Message and input boxes answered by a script: each box must be the next one expected (by title, with
// its text, and its buttons and icon when given); any other box fails the test, naming its title and
// text, and is answered as if closed. Every box shown is recorded.
class ScriptedDialogs final : public toolkit::Dialogs {
public:
    ScriptedDialogs() = default;
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void expect_box(std::string title, toolkit::MsgAnswer answer, BoxText text = BoxText::any());
    void expect(ExpectedBox box);
    // An input box by title, answered with `answer` ("" is Cancel).
    void expect_input(std::string title, std::string answer, BoxText prompt = BoxText::any());

    toolkit::MsgAnswer message_box(const toolkit::MessageBoxRequest& request) override;
    std::string input_box(const toolkit::InputBoxRequest& request) override;

    const std::vector<ShownBox>& boxes() const { return boxes_; }
    const std::vector<ShownInput>& inputs() const { return inputs_; }
    std::vector<std::string> box_titles() const;
    // Expectations not yet met.
    std::size_t pending() const { return expected_.size(); }
    // Fails the test for each expectation not met, then forgets them.
    void verify();

private:
    struct Expectation {
        bool input;
        ExpectedBox box;
        std::string input_answer;
    };
    std::vector<Expectation> expected_;
    std::vector<ShownBox> boxes_;
    std::vector<ShownInput> inputs_;
};

} // namespace support
