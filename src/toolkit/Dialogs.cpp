/*
 * Pure lookups over the message box enums: which answers a button set allows, which answer closing
 * the box stands for, and a text for each value. They share no state. The switches have no default
 * label, so a number outside the enum falls through to the return after the switch.
 */
#include "toolkit/Dialogs.h"

namespace toolkit {

bool offers(MsgButtons buttons, MsgAnswer answer)
{
    switch (buttons) {
    case MsgButtons::Ok: return answer == MsgAnswer::Ok;
    case MsgButtons::OkCancel: return answer == MsgAnswer::Ok || answer == MsgAnswer::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return answer == MsgAnswer::Abort || answer == MsgAnswer::Retry || answer == MsgAnswer::Ignore;
    case MsgButtons::YesNoCancel:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No || answer == MsgAnswer::Cancel;
    case MsgButtons::YesNo: return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::RetryCancel: return answer == MsgAnswer::Retry || answer == MsgAnswer::Cancel;
    }
    // Reached only for a value outside the enum, which then offers no answer at all.
    return false;
}

MsgAnswer close_answer(MsgButtons buttons)
{
    // For each named button set the result is one that offers() accepts: YesNo gives No, and
    // offers(YesNo, No) is true. A new set must be added to both functions to keep them in step.
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: return MsgAnswer::Cancel;
    // Boxes without Cancel cannot be closed by their frame; the last button is the safe one.
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Ignore;
    case MsgButtons::YesNo: return MsgAnswer::No;
    }
    return MsgAnswer::Cancel;
}

const char* to_string(MsgAnswer answer)
{
    // The results are string literals, so callers may keep the pointer and must not free it.
    switch (answer) {
    case MsgAnswer::Ok: return "OK";
    case MsgAnswer::Cancel: return "Cancel";
    case MsgAnswer::Abort: return "Abort";
    case MsgAnswer::Retry: return "Retry";
    case MsgAnswer::Ignore: return "Ignore";
    case MsgAnswer::Yes: return "Yes";
    case MsgAnswer::No: return "No";
    }
    return "?";
}

const char* to_string(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return "OK";
    case MsgButtons::OkCancel: return "OK/Cancel";
    case MsgButtons::AbortRetryIgnore: return "Abort/Retry/Ignore";
    case MsgButtons::YesNoCancel: return "Yes/No/Cancel";
    case MsgButtons::YesNo: return "Yes/No";
    case MsgButtons::RetryCancel: return "Retry/Cancel";
    }
    return "?";
}

const char* to_string(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return "no icon";
    case MsgIcon::Critical: return "critical";
    case MsgIcon::Question: return "question";
    case MsgIcon::Exclamation: return "exclamation";
    case MsgIcon::Information: return "information";
    }
    return "?";
}

} // namespace toolkit
