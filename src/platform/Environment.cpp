/*
 * Keeps the machine's environment variables as an ordered list of its own, so later changes do not
 * reach the description it came from. Lookups scan the list with a case-blind comparison.
 */
#include "platform/Environment.h"

#include "platform/CaseBlind.h"
#include "platform/Description.h"

#include <algorithm>

namespace platform {

// The length test covers the whole value, even what follows an embedded NUL. A buffer of 145 takes
// at most 144 characters, and one of 0 takes nothing.
std::string through_buffer(std::string_view value, std::size_t buffer_size)
{
    if (value.size() >= buffer_size)
        return {};
    return std::string(value.substr(0, value.find('\0')));
}

Environment::Environment(const Description& description)
    : variables_(description.environment())
{
}

std::optional<std::string> Environment::get(std::string_view name) const
{
    for (const auto& [n, v] : variables_)
        if (iequals(n, name))
            return v;
    return std::nullopt;
}

void Environment::set(std::string_view name, std::string_view value)
{
    // A match gets only a new value, keeping its place and the case of its name.
    for (auto& [n, v] : variables_) {
        if (iequals(n, name)) {
            v = value;
            return;
        }
    }
    variables_.emplace_back(std::string(name), std::string(value));
}

void Environment::unset(std::string_view name)
{
    std::erase_if(variables_, [&](const auto& variable) { return iequals(variable.first, name); });
}

std::string Environment::get_environment_variable(std::string_view name, std::size_t buffer_size) const
{
    auto value = get(name);
    return value ? through_buffer(*value, buffer_size) : std::string();
}

} // namespace platform
