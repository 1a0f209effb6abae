/*
 * Wraps yaml-cpp nodes so that reading a value checks its type and a failure names the file and
 * line. Load makes the root, and each further node comes from Child, which hands on the shared
 * file path. A key that is not there gives an object without a node but with the place of its map.
 * It throws only when a value is demanded of it, so lookups can be chained and fallbacks used.
 */
#include "sandbox/pack/Yaml.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/pack/Parse.h"

namespace pack {

Yaml Yaml::Load(const std::filesystem::path& file) {
    Yaml document;
    document.m_File = std::make_shared<const std::filesystem::path>(file);
    try {
        return document.Child(YAML::Load(ReadFile(file)));
    } catch (const YAML::Exception& error) {
        // Marks count lines from 0. An error without a mark has line -1, which becomes 0, so that
        // the file alone is named.
        throw PackError({file, error.mark.line + 1}, error.msg);
    }
}

Yaml Yaml::Child(const YAML::Node& node) const {
    Yaml child;
    child.m_Node = std::make_shared<const YAML::Node>(node);
    child.m_File = m_File;
    // A node without a mark takes the line of the node it was reached from.
    child.m_nLine = node.Mark().is_null() ? m_nLine : node.Mark().line + 1;
    return child;
}

bool Yaml::HasContents(YAML::NodeType::value type, const char* expected) const {
    // A null value, such as a key with nothing after its colon, passes for an empty map or list,
    // just like an absent one.
    if (!m_Node || m_Node->IsNull()) return false;
    if (m_Node->Type() != type) Fail(fmt::format("expected {}", expected));
    return true;
}

Yaml Yaml::operator[](std::string_view key) const {
    if (HasContents(YAML::NodeType::Map, "a map")) {
        // The node is const, so this lookup cannot add the key to the document.
        if (const YAML::Node value = (*m_Node)[std::string(key)]) return Child(value);
    }
    Yaml absent = *this;
    // Only the first missing key is kept: if "a" is absent, asking for "b" inside it still reports
    // "a". File and line stay those of the map that lacks it.
    if (m_Node) absent.m_MissingKey = key;
    absent.m_Node = nullptr;
    return absent;
}

std::string Yaml::Text() const {
    if (!m_Node) Fail(fmt::format("\"{}\" is missing", m_MissingKey));
    if (!IsScalar()) Fail("expected a single value");
    return m_Node->Scalar();
}

int Yaml::Int() const {
    // The default limits of ParseInteger are those of a 32-bit int, so the cast loses nothing.
    return static_cast<int>(ParseInteger(Text(), Where()));
}

float Yaml::Float() const {
    return ParseFloat(Text(), Where());
}

bool Yaml::Bool() const {
    // Other YAML spellings such as "yes" or "on" are refused.
    return OneOf<bool>({{"true", true}, {"false", false}});
}

std::vector<float> Yaml::Floats(std::size_t count) const {
    if (!m_Node) Fail(fmt::format("\"{}\" is missing", m_MissingKey));
    // Here a null value is an error, unlike in Items, since it is not a list.
    if (!IsList() || m_Node->size() != count) Fail(fmt::format("expected a list of {} numbers", count));
    std::vector<float> numbers;
    for (const Yaml& item : Items()) numbers.push_back(item.Float());
    return numbers;
}

std::vector<Yaml> Yaml::Items() const {
    std::vector<Yaml> items;
    if (!HasContents(YAML::NodeType::Sequence, "a list")) return items;
    for (const YAML::Node& item : *m_Node) items.push_back(Child(item));
    return items;
}

std::vector<std::pair<Yaml, Yaml>> Yaml::Entries() const {
    std::vector<std::pair<Yaml, Yaml>> entries;
    if (!HasContents(YAML::NodeType::Map, "a map")) return entries;
    for (const auto& entry : *m_Node) entries.emplace_back(Child(entry.first), Child(entry.second));
    return entries;
}

void Yaml::AllowOnly(const std::vector<std::string_view>& keys) const {
    if (!HasContents(YAML::NodeType::Map, "a map")) return;
    for (const auto& entry : *m_Node) {
        if (std::find(keys.begin(), keys.end(), entry.first.Scalar()) != keys.end()) continue;
        // Goes through Child so that the error names the line of the key, not that of the map.
        Child(entry.first).Fail(fmt::format("unknown key \"{}\"", entry.first.Scalar()));
    }
}

void Yaml::Fail(const std::string& reason) const {
    throw PackError(Where(), reason);
}

}  // namespace pack
