#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {
class Machine;
}

namespace tools {

// The "delay" key (whole milliseconds, blanks allowed around them) of the machine description's
// [tool <program>] section; none when it is absent or not such a number.
std::optional<std::int64_t> tool_delay_ms(const platform::Machine& machine, std::string_view program);

} // namespace tools
