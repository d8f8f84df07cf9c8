/*
 * Looks up a tool's delay and parses it strictly, so that a malformed or overflowing number counts
 * as no delay given.
 */
#include "tools/ToolDelay.h"

#include "platform/CaseBlind.h"
#include "platform/Description.h"
#include "platform/Machine.h"

#include <charconv>

namespace tools {

std::optional<std::int64_t> tool_delay_ms(const platform::Machine& machine, std::string_view program)
{
    auto value = machine.description().tool_value(program, "delay");
    if (!value)
        return std::nullopt;
    std::int64_t ms = 0;
    auto text = platform::trim(*value);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // from_chars stops without an error at the first character that is no digit: "250ms" gives 250
    // with end at the "m", and the second test rejects it.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return ms;
}

} // namespace tools
