/*
 * Maps settings onto string values in registry keys and holds no state but the registry reference.
 * Both names pass through key_of before the registry is touched, so a bad one throws InvalidCall
 * and changes nothing. Reading tolerates absence; deleting reports it as an error.
 */
#include "platform/SettingsStore.h"

#include "platform/Error.h"
#include "platform/Registry.h"

namespace platform {

SettingsStore::SettingsStore(Registry& registry)
    : registry_(registry)
{
}

std::string SettingsStore::key_of(std::string_view app, std::string_view section)
{
    // A name that is empty or holds a backslash would address some other key.
    auto check = [](std::string_view name) {
        if (name.empty() || name.find('\\') != std::string_view::npos)
            throw Error(ErrorCode::InvalidCall, "settings name " + std::string(name));
    };
    check(app);
    std::string key = std::string(base_key) + "\\" + std::string(app);
    // With no section the result is the application's own key: "App" and "Main" give
    // base_key\App\Main, "App" alone gives base_key\App.
    if (!section.empty()) {
        check(section);
        key += "\\" + std::string(section);
    }
    return key;
}

std::string SettingsStore::get(std::string_view app, std::string_view section, std::string_view key,
                               std::string_view default_value) const
{
    auto value = registry_.get_string(key_of(app, section), key);
    return value ? *value : std::string(default_value);
}

void SettingsStore::save(std::string_view app, std::string_view section, std::string_view key, std::string_view value)
{
    if (key.empty())
        throw Error(ErrorCode::InvalidCall, "empty settings key");
    registry_.set_string(key_of(app, section), key, std::string(value));
}

void SettingsStore::delete_key(std::string_view app, std::string_view section, std::string_view key)
{
    // The empty check comes first, so the registry is never asked to delete a value without a
    // name.
    if (key.empty() || !registry_.delete_value(key_of(app, section), key))
        throw Error(ErrorCode::InvalidCall, std::string(app) + "\\" + std::string(section) + "\\" + std::string(key));
}

void SettingsStore::delete_section(std::string_view app, std::string_view section)
{
    // key_of takes an empty section for the whole application, so without this test the call would
    // delete every section of it.
    if (section.empty() || !registry_.delete_key_tree(key_of(app, section)))
        throw Error(ErrorCode::InvalidCall, std::string(app) + "\\" + std::string(section));
}

void SettingsStore::delete_app(std::string_view app)
{
    if (!registry_.delete_key_tree(key_of(app)))
        throw Error(ErrorCode::InvalidCall, std::string(app));
}

} // namespace platform
