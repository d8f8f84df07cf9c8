#pragma once

#include <string>
#include <string_view>

namespace platform {

class Registry;

// The per-user settings store of the old runtime (GetSetting, SaveSetting, DeleteSetting), kept in the
// registry under HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<app>\<section>, each key a
// string value.
class SettingsStore {
public:
    static constexpr const char* base_key = "HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings";

    explicit SettingsStore(Registry& registry);

    // The stored text, or `default_value` when the key, its section or its application is absent.
    std::string get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view default_value = {}) const;
    // Creates application, section and key as needed.
    void save(std::string_view app, std::string_view section, std::string_view key, std::string_view value);
    // Deleting what is not there is Error 5 (Invalid procedure call or argument).
    void delete_key(std::string_view app, std::string_view section, std::string_view key);
    void delete_section(std::string_view app, std::string_view section);
    void delete_app(std::string_view app);

    // The registry key of an application, or of one of its sections.
    static std::string key_of(std::string_view app, std::string_view section = {});

private:
    Registry& registry_;
};

} // namespace platform
