// What a layout says about one widget: its own entry, over the pieces that it is made from.
//
// An entry's first key is its kind, a widget type or a piece, and that key's value is its tag. A piece is such an
// entry under a name, with parameters (`with`) that its user gives as further keys.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/pack/art/Variables.h"
#include "sandbox/pack/layout/Element.h"

namespace pack {

using Pieces = std::map<std::string, Yaml, std::less<>>;

struct Scope;

// A YAML value, and the scope whose "$" values and tags it speaks of.
struct Value {
    explicit operator bool() const { return static_cast<bool>(yaml); }

    std::string Text() const;
    int Int() const;
    float Float() const;
    bool Bool() const;
    engine::Color4 Color() const;
    std::vector<float> Floats(std::size_t count) const;
    std::string Text(std::string fallback) const { return yaml ? Text() : fallback; }
    int Int(int fallback) const { return yaml ? Int() : fallback; }
    float Float(float fallback) const { return yaml ? Float() : fallback; }
    bool Bool(bool fallback) const { return yaml ? Bool() : fallback; }
    // The position of the word among `words`.
    int OneOf(const std::vector<std::string_view>& words, int fallback) const;

    Yaml yaml;
    std::shared_ptr<Scope> scope;
};

struct Scope {
    explicit Scope(const Variables* outer) : variables(outer) {}

    Variables variables;
    // Keeps the outer variables alive.
    std::shared_ptr<Scope> outer;
    // What "+2" is relative to.
    std::optional<int> pieceTag;
    // Added to every tag, for the copies of a repeated entry.
    int tagOffset = 0;
    // In a piece: its users' entries, outermost first, until a `content` line has taken their children.
    std::shared_ptr<std::vector<Value>> users;
};

using EntryVisitor = std::function<void(const Value& entry)>;

// Walks a list of widgets, with repeated entries written out and `content` lines replaced.
void ForEachEntry(const Value& list, const EntryVisitor& visit);

class Description {
public:
    Description(const Value& entry, const Pieces& pieces, const Variables& palette);

    // The tag "none" leaves a widget out.
    bool IsLeftOut() const { return m_bLeftOut; }
    WidgetType Type() const { return m_Type; }
    // Nothing for a widget that the game never asks for.
    std::optional<int> Tag() const { return m_Tag; }
    // From the outermost entry that has the key.
    Value operator[](std::string_view key) const;
    // Likewise for two keys that say the same thing in different ways; only one of the results is present.
    std::pair<Value, Value> Either(std::string_view first, std::string_view second) const;
    // A piece's own children come before its user's, unless it has a `content` line for those.
    void ForEachChild(const EntryVisitor& visit) const;

private:
    void ReadTag(const Value& tag);
    Value EnterPiece(const Yaml& piece, const Variables& palette) const;
    void RefuseUnknownKeys() const;

    // Outermost first.
    std::vector<Value> m_Entries;
    WidgetType m_Type = WidgetType::Pane;
    std::optional<int> m_Tag;
    int m_nTagOffset = 0;
    bool m_bLeftOut = false;
};

}  // namespace pack
