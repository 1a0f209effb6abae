// A node of a YAML content file that knows where it stands. Every wrong access throws a PackError naming its line.
//
//     const Yaml sheet = Yaml::Load(file);
//     sheet.AllowOnly({"size", "frames"});
//     for (const Yaml& frame : sheet["frames"].Items()) out.I32(frame["x"].Int()).Float(frame["scale"].Float(1));
#pragma once

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sandbox/pack/PackError.h"

namespace pack {

class Yaml {
public:
    static Yaml Load(const std::filesystem::path& file);

    // The value under a key of this map. Where there is none the result is absent, and so are its own values.
    Yaml operator[](std::string_view key) const;
    // False for an absent value.
    explicit operator bool() const { return m_Node != nullptr; }

    bool IsMap() const { return m_Node && m_Node->IsMap(); }
    bool IsList() const { return m_Node && m_Node->IsSequence(); }
    bool IsScalar() const { return m_Node && m_Node->IsScalar(); }

    // Without a fallback, the value must be there.
    std::string Text() const;
    int Int() const;
    float Float() const;
    bool Bool() const;
    std::string Text(std::string fallback) const { return *this ? Text() : fallback; }
    int Int(int fallback) const { return *this ? Int() : fallback; }
    float Float(float fallback) const { return *this ? Float() : fallback; }
    bool Bool(bool fallback) const { return *this ? Bool() : fallback; }

    // A list of exactly `count` numbers, such as [x, y].
    std::vector<float> Floats(std::size_t count) const;

    // The value that goes with this word.
    template <class Value>
    Value OneOf(std::initializer_list<std::pair<std::string_view, Value>> choices) const {
        std::string known;
        for (const auto& [word, value] : choices) {
            if (word == Text()) return value;
            known.append(" ").append(word);
        }
        Fail("\"" + Text() + "\" is not one of" + known);
    }

    // Both are empty for an absent or a null value, and keep the file's order.
    std::vector<Yaml> Items() const;
    // Pairs of key and value.
    std::vector<std::pair<Yaml, Yaml>> Entries() const;

    // Refuses any other key of this map, which is most likely a misspelt one.
    void AllowOnly(const std::vector<std::string_view>& keys) const;

    // Of an absent value, the place of the map that lacks it.
    Place Where() const { return {*m_File, m_nLine}; }
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    Yaml() = default;
    Yaml Child(const YAML::Node& node) const;
    bool HasContents(YAML::NodeType::value type, const char* expected) const;

    // Behind a pointer because assigning to a YAML::Node rewrites the document.
    std::shared_ptr<const YAML::Node> m_Node;
    std::shared_ptr<const std::filesystem::path> m_File;
    int m_nLine = 0;
    std::string m_MissingKey;
};

}  // namespace pack
