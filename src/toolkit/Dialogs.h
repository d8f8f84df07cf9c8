#pragma once

#include <string>

namespace toolkit {

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The old runtime's answer numbers.
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxRequest {
    std::string text;
    std::string title; // never empty here: Application puts the program title in
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

struct InputBoxRequest {
    std::string prompt;
    std::string title;
    std::string default_text;
};

// Message and input boxes: a person answers them in real windows (the view), a script under test.
// Both are modal; an implementation may run the event loop meanwhile (timers go on), but must return
// only with an answer.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The button pressed; closing the box counts as Cancel when it has one, else as its only button.
    virtual MsgAnswer message_box(const MessageBoxRequest& request) = 0;
    // The text entered; "" for Cancel.
    virtual std::string input_box(const InputBoxRequest& request) = 0;
};

// Whether `answer` is one of the buttons of `buttons`, and the answer of closing the box.
bool offers(MsgButtons buttons, MsgAnswer answer);
MsgAnswer close_answer(MsgButtons buttons);
const char* to_string(MsgAnswer answer);
const char* to_string(MsgButtons buttons);
const char* to_string(MsgIcon icon);

} // namespace toolkit
