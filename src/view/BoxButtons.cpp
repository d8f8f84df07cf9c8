/*
 * Holds the button sets of message boxes and answers questions about them. Keys are looked up in
 * the captions themselves, so changing the "&" in a caption changes the key as well.
 */
#include "view/BoxButtons.h"

#include <cctype>
#include <cstring>

namespace view {

using toolkit::MsgAnswer;
using toolkit::MsgButtons;

std::vector<BoxButton> box_buttons(MsgButtons buttons)
{
    constexpr BoxButton ok{"OK", MsgAnswer::Ok};
    constexpr BoxButton cancel{"Cancel", MsgAnswer::Cancel};
    constexpr BoxButton abort{"&Abort", MsgAnswer::Abort};
    constexpr BoxButton retry{"&Retry", MsgAnswer::Retry};
    constexpr BoxButton ignore{"&Ignore", MsgAnswer::Ignore};
    constexpr BoxButton yes{"&Yes", MsgAnswer::Yes};
    constexpr BoxButton no{"&No", MsgAnswer::No};
    switch (buttons) {
    case MsgButtons::Ok: return {ok};
    case MsgButtons::OkCancel: return {ok, cancel};
    case MsgButtons::AbortRetryIgnore: return {abort, retry, ignore};
    case MsgButtons::YesNoCancel: return {yes, no, cancel};
    case MsgButtons::YesNo: return {yes, no};
    case MsgButtons::RetryCancel: return {retry, cancel};
    }
    // Reached only by a value that is none of the cases above; the box then still has a button.
    return {ok};
}

bool box_can_close(MsgButtons buttons)
{
    return buttons == MsgButtons::Ok || toolkit::offers(buttons, MsgAnswer::Cancel);
}

int box_answer_for_key(MsgButtons buttons, char letter)
{
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    int wanted = std::toupper(static_cast<unsigned char>(letter));
    for (const BoxButton& b : box_buttons(buttons)) {
        const char* amp = std::strchr(b.caption, '&');
        // Buttons without "&" are skipped: in a YesNoCancel box "n" finds "&No" and answers No,
        // while "c" finds nothing and gives 0.
        if (amp && amp[1] && std::toupper(static_cast<unsigned char>(amp[1])) == wanted)
            return static_cast<int>(b.answer);
    }
    return 0;
}

} // namespace view
