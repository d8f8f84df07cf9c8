/*
 * Holds the registry as a tree of nodes below an unnamed top node, whose children are the root
 * keys. A call splits its key path and walks the tree, either with find(), which adds nothing, or
 * with make(), which creates what is missing, and then works on the node it reached. Once
 * something has changed, changed() rewrites the whole file from to_text(), provided file_ is set.
 * Loading and importing use the same methods with file_ empty, so a list of parsed changes does
 * not cause a write for each one.
 */
#include "platform/Registry.h"

#include "platform/CaseBlind.h"
#include "platform/Error.h"
#include "platform/HostFiles.h"
#include "platform/RegistryText.h"

#include <algorithm>

namespace platform {

// Owns its children, so erasing one entry of the map frees that whole subtree. The map finds a
// subkey by its upper-case name, while name keeps the case it was created with. Values stay in the
// order they were added, which is also the order they are written in.
struct Registry::Node {
    std::string name;
    std::vector<std::pair<std::string, RegistryValue>> values;
    std::map<std::string, std::unique_ptr<Node>> children; // by upper-case name

    Node* child(std::string_view child_name) const
    {
        auto it = children.find(to_upper_ascii(child_name));
        return it == children.end() ? nullptr : it->second.get();
    }

    // The pointer goes into the values vector, so it holds only until a value is added or erased.
    std::pair<std::string, RegistryValue>* value(std::string_view value_name)
    {
        auto it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return iequals(v.first, value_name); });
        return it == values.end() ? nullptr : &*it;
    }
};

namespace {

// Turns the empty list that stands for a malformed path into an error. Callers can rely on at
// least one part, and a null from find() therefore means a well-formed key that does not exist.
std::vector<std::string> parts_of(std::string_view key)
{
    auto parts = split_registry_key(key);
    if (parts.empty())
        throw Error(ErrorCode::InvalidCall, "registry key " + std::string(key));
    return parts;
}

// A template because Node is private to Registry and a free function cannot name it; the type is
// deduced from the argument. The key comes before its subkeys, depth first. If A has no values and
// one subkey B, there is a section for A\B and none for A, which make() creates again as the
// parent of B.
template<typename NodeT>
void write_tree(std::string& out, const NodeT& node, const std::string& path)
{
    // A key shows up when it holds values or has nothing below it; the others come back through
    // their subkeys.
    if (!node.values.empty() || node.children.empty()) {
        out += "[" + path + "]\r\n";
        for (const auto& [name, value] : node.values) {
            out += name.empty() ? std::string("@") : quote_registry_string(name);
            out += "=" + registry_value_text(value) + "\r\n";
        }
        out += "\r\n";
    }
    std::vector<const NodeT*> children;
    for (const auto& [upper, child] : node.children)
        children.push_back(child.get());
    std::sort(children.begin(), children.end(), [](auto* a, auto* b) { return iless(a->name, b->name); });
    for (const auto* child : children)
        write_tree(out, *child, path + "\\" + child->name);
}

} // namespace

Registry::Registry()
    : top_(std::make_unique<Node>())
{
    // make() accepts just the root names split_registry_key knows, so a name added here must be in
    // its list too.
    for (const char* root : {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS",
                             "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"})
        make(root);
}

// This and the two moves are defined here because destroying or replacing top_ needs the complete
// Node, which the header only declares.
Registry::~Registry() = default;
Registry::Registry(Registry&&) noexcept = default;
Registry& Registry::operator=(Registry&&) noexcept = default;

Registry Registry::open(const std::filesystem::path& root)
{
    Registry registry;
    auto file = root / file_name;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // Parsed whole before anything is kept; a bad file stops here and is not touched.
        auto changes = parse_regedit4(read_host_file(file), file.string());
        // Order matters: a later section may delete or overwrite what an earlier one made.
        for (const auto& change : changes) {
            switch (change.kind) {
            case RegistryChange::Kind::CreateKey: registry.make(change.key); break;
            case RegistryChange::Kind::DeleteKey: registry.delete_key_tree(change.key); break;
            case RegistryChange::Kind::SetValue: registry.set(change.key, change.name, change.value); break;
            case RegistryChange::Kind::DeleteValue: registry.delete_value(change.key, change.name); break;
            }
        }
    }
    // Set last. While the changes above were applied file_ was empty, so changed() did not write
    // the file back.
    registry.file_ = file;
    return registry;
}

Registry::Node* Registry::find(std::string_view key) const
{
    Node* node = top_.get();
    for (const auto& part : parts_of(key)) {
        node = node->child(part);
        if (!node)
            return nullptr;
    }
    return node;
}

// Does not save; callers that change the registry through it call changed() themselves.
Registry::Node& Registry::make(std::string_view key)
{
    Node* node = top_.get();
    for (const auto& part : parts_of(key)) {
        Node* next = node->child(part);
        if (!next) {
            auto created = std::make_unique<Node>();
            // The spelling of the first creation stays. A later call in another case finds this
            // node and leaves its name alone.
            created->name = part;
            next = created.get();
            node->children[to_upper_ascii(part)] = std::move(created);
        }
        node = next;
    }
    return *node;
}

void Registry::changed()
{
    if (!file_.empty())
        write_host_file_atomically(file_, to_text());
}

std::optional<RegistryValue> Registry::get(std::string_view key, std::string_view name) const
{
    Node* node = find(key);
    if (!node)
        return std::nullopt;
    auto* value = node->value(name);
    if (!value)
        return std::nullopt;
    return value->second;
}

std::optional<std::string> Registry::get_string(std::string_view key, std::string_view name) const
{
    auto value = get(key, name);
    if (!value)
        return std::nullopt;
    // A dword of 0x0000000a gives "10". Binary falls through to the line below and gives its raw
    // bytes.
    if (value->type == RegistryValueType::Dword)
        return std::to_string(value->dword);
    return value->data;
}

void Registry::set(std::string_view key, std::string_view name, RegistryValue value)
{
    Node& node = make(key);
    // An existing value keeps its place and the spelling of its name; just the content is
    // replaced.
    if (auto* existing = node.value(name))
        existing->second = std::move(value);
    else
        node.values.emplace_back(std::string(name), std::move(value));
    changed();
}

void Registry::set_string(std::string_view key, std::string_view name, std::string value)
{
    set(key, name, RegistryValue::string(std::move(value)));
}

void Registry::set_dword(std::string_view key, std::string_view name, std::uint32_t value)
{
    set(key, name, RegistryValue::number(value));
}

bool Registry::delete_value(std::string_view key, std::string_view name)
{
    Node* node = find(key);
    if (!node)
        return false;
    // Searched here instead of through Node::value(), since erase() needs an iterator.
    auto it = std::find_if(node->values.begin(), node->values.end(), [&](const auto& v) { return iequals(v.first, name); });
    if (it == node->values.end())
        return false;
    node->values.erase(it);
    changed();
    return true;
}

bool Registry::key_exists(std::string_view key) const
{
    return find(key) != nullptr;
}

void Registry::create_key(std::string_view key)
{
    // An existing key returns early, which spares a rewrite of the file.
    if (find(key))
        return;
    make(key);
    changed();
}

bool Registry::delete_key_tree(std::string_view key)
{
    auto parts = parts_of(key);
    if (parts.size() == 1)
        throw Error(ErrorCode::InvalidCall, "a root key cannot be deleted: " + std::string(key));
    Node* node = top_.get();
    // Stops at the parent, whose map owns the node to delete. For HKEY_CURRENT_USER\A\B the loop
    // ends on A, and B is then erased from A's children.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        node = node->child(parts[i]);
        if (!node)
            return false;
    }
    if (node->children.erase(to_upper_ascii(parts.back())) == 0)
        return false;
    changed();
    return true;
}

std::vector<std::string> Registry::subkeys(std::string_view key) const
{
    std::vector<std::string> out;
    if (Node* node = find(key))
        for (const auto& [upper, child] : node->children)
            out.push_back(child->name);
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return iless(a, b); });
    return out;
}

std::vector<std::string> Registry::value_names(std::string_view key) const
{
    std::vector<std::string> out;
    if (Node* node = find(key))
        for (const auto& [name, value] : node->values)
            out.push_back(name);
    // Sorts the copied names; the node keeps its own order for the text.
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return iless(a, b); });
    return out;
}

std::string Registry::export_text(std::string_view key) const
{
    std::string out = "REGEDIT4\r\n\r\n";
    auto parts = parts_of(key);
    if (Node* node = find(key)) {
        // The path as stored, not as asked.
        Node* walk = top_.get();
        std::string path;
        for (const auto& part : parts) {
            // Cannot be null, since find() has just reached the end of the same path. Asking for
            // hkey_users\foo when the key was created as Foo gives HKEY_USERS\Foo.
            walk = walk->child(part);
            path += (path.empty() ? "" : "\\") + walk->name;
        }
        write_tree(out, *node, path);
    }
    return out;
}

std::string Registry::to_text() const
{
    std::string out = "REGEDIT4\r\n\r\n";
    for (const auto& [upper, root] : top_->children) {
        // A root with values needs its own section, and write_tree() then covers its subkeys as
        // well.
        if (!root->values.empty()) {
            write_tree(out, *root, root->name);
            continue;
        }
        // An empty root key is always there and need not be written.
        std::vector<const Node*> children;
        for (const auto& [child_upper, child] : root->children)
            children.push_back(child.get());
        std::sort(children.begin(), children.end(), [](auto* a, auto* b) { return iless(a->name, b->name); });
        for (const auto* child : children)
            write_tree(out, *child, root->name + "\\" + child->name);
    }
    return out;
}

void Registry::import_text(std::string_view text, const std::string& source)
{
    auto changes = parse_regedit4(text, source);
    // With file_ empty the calls below change memory without saving; the path is put back after
    // the loop and the result is written once.
    auto saved = std::move(file_);
    file_.clear();
    for (const auto& change : changes) {
        switch (change.kind) {
        case RegistryChange::Kind::CreateKey: make(change.key); break;
        case RegistryChange::Kind::DeleteKey: delete_key_tree(change.key); break;
        case RegistryChange::Kind::SetValue: set(change.key, change.name, change.value); break;
        case RegistryChange::Kind::DeleteValue: delete_value(change.key, change.name); break;
        }
    }
    file_ = std::move(saved);
    changed();
}

} // namespace platform
