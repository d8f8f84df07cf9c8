#pragma once

#include "platform/Registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One change that a REGEDIT4 text asks for.
struct RegistryChange {
    enum class Kind { CreateKey, DeleteKey, SetValue, DeleteValue };
    Kind kind = Kind::CreateKey;
    std::string key;
    std::string name;
    RegistryValue value;
};

// Reads REGEDIT4 text into the changes it makes, in order. Throws RegistryFormatError naming `source`
// and the line.
std::vector<RegistryChange> parse_regedit4(std::string_view text, const std::string& source);

// The components of a key path whose first component is a root key ("HKEY_CURRENT_USER"), the root
// spelt in upper case. Empty when the path is not valid.
std::vector<std::string> split_registry_key(std::string_view key);

// A quoted REGEDIT4 string: "C:\\IWAVE" for C:\IWAVE.
std::string quote_registry_string(std::string_view text);
// A value as it follows '=' on a REGEDIT4 line.
std::string registry_value_text(const RegistryValue& value);

} // namespace platform
