#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Description;

// The Windows environment of the machine, from the description's [environment]. Names are case-blind
// ("INTERWAVE" is also found as "Interwave") and keep the case they were set with.
class Environment {
public:
    // The buffer the programs hand to the platform calls.
    static constexpr std::size_t default_buffer = 145;

    Environment() = default;
    explicit Environment(const Description& description);

    std::optional<std::string> get(std::string_view name) const;
    void set(std::string_view name, std::string_view value);
    void unset(std::string_view name);
    const std::vector<std::pair<std::string, std::string>>& variables() const { return variables_; }

    // GetEnvironmentVariableA into a buffer of `buffer_size` characters, read up to its first NUL: the
    // value when it fits with its NUL (length < buffer_size), otherwise, or when unset, "".
    std::string get_environment_variable(std::string_view name, std::size_t buffer_size = default_buffer) const;

private:
    std::vector<std::pair<std::string, std::string>> variables_;
};

// The buffer rule of the Win32 text calls: what a buffer of `buffer_size` characters holds after the
// call, read up to its first NUL.
std::string through_buffer(std::string_view value, std::size_t buffer_size);

} // namespace platform
