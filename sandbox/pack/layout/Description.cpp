/*
 * Works out what widget a layout entry stands for by following its kind through pieces until a
 * widget type is reached. The entries passed on the way are kept outermost first, so that a user's
 * setting hides the piece's own. Each value travels with the scope of the entry it was written in,
 * because "$" names and tags mean different things inside and outside a piece. The walk over
 * children shares each piece's `users` list, which is emptied when its children are handed out, so
 * they appear once.
 */
#include "sandbox/pack/layout/Description.h"

#include <fmt/format.h>

#include <utility>

#include "core/Containers.h"
#include "sandbox/pack/Parse.h"
#include "sandbox/pack/art/Recipe.h"

namespace pack {
namespace {

// The first entry is the user's own, so 16 pieces may be nested and entering a 17th fails.
constexpr std::size_t kMaxPieceDepth = 16;

// Ties a widget's word to its type and extra keys. RefuseUnknownKeys looks a row up by type and
// uses it unchecked, so each type that a Description can have needs a row.
struct TypeName {
    std::string_view name;
    WidgetType type;
    // Beside the common ones.
    Keys keys;
};

const Keys kCommonKeys = {"box",     "at",   "size",    "in",     "anchor",   "scale",    "rotate",
                          "pin",     "fit",  "follow",  "hidden", "touch",    "flip",     "clip",
                          "opacity", "fill", "sheet",   "frame",  "disabled", "children", "flow",
                          "gap",     "pack", "columns", "repeat", "step",     "move",     "with"};

const TypeName kTypes[] = {
    {"pane", WidgetType::Pane, {"words", "font", "color", "outline"}},
    {"tap", WidgetType::Button, {}},
    {"gauge", WidgetType::Gauge, {"from"}},
    {"digits", WidgetType::Digits, {"align", "spacing", "times"}},
    {"text", WidgetType::Text, {"font", "color", "outline", "align", "wrap", "shrink"}},
    {"scroll", WidgetType::Scroll, {"direction"}},
    {"plate", WidgetType::Plate, {"slices"}},
    {"mask", WidgetType::Mask, {}},
};

// The kind, and the tag.
std::pair<Yaml, Yaml> HeadOf(const Yaml& entry) {
    const auto keys = entry.Entries();
    if (keys.empty()) entry.Fail("expected a widget, such as {text: 12}");
    return keys.front();
}

// Goes from the innermost entry outwards. For a user of piece A, which is made of piece B, it
// visits the children of B, then of A, then of the user. The list is taken by value because it is
// shortened here.
void ForEachChildOf(std::vector<Value> entries, const EntryVisitor& visit) {
    if (entries.empty()) return;
    const Value innermost = entries.back();
    entries.pop_back();
    ForEachEntry({innermost.yaml["children"], innermost.scope}, visit);
    // Unless this is the outermost entry it is a piece, whose `content` line may have taken the rest by now.
    if (!entries.empty()) ForEachChildOf(std::exchange(*innermost.scope->users, {}), visit);
}

// An entry with tag 5, `repeat: 3` and `step: 10` gives tags 5, 15 and 25, with `$i` as 0, 1 and
// 2. Offsets of nested repeats add up. The new scope has no `users`, so a `content` line among the
// children of a repeated entry is refused.
void Repeat(const Value& entry, const EntryVisitor& visit) {
    const int count = Value{entry.yaml["repeat"], entry.scope}.Int();
    const int step = Value{entry.yaml["step"], entry.scope}.Int(0);
    for (int index = 0; index < count; ++index) {
        auto scope = std::make_shared<Scope>(&entry.scope->variables);
        scope->outer = entry.scope;
        scope->pieceTag = entry.scope->pieceTag;
        scope->tagOffset = entry.scope->tagOffset + index * step;
        scope->variables.Set("i", std::to_string(index));
        // Goes straight to the visitor, not through ForEachEntry, which would see `repeat` again
        // and never finish.
        visit({entry.yaml, scope});
    }
}

}  // namespace

std::string Value::Text() const {
    return scope->variables.Text(yaml);
}

int Value::Int() const {
    return scope->variables.Int(yaml);
}

float Value::Float() const {
    return scope->variables.Float(yaml);
}

bool Value::Bool() const {
    // The result is the word's position, so "true" is 1, and words other than these two fail.
    return OneOf({"false", "true"}, 0) == 1;
}

engine::Color4 Value::Color() const {
    return ParseColor(Text(), yaml.Where());
}

std::vector<float> Value::Floats(std::size_t count) const {
    if (!yaml.IsList() || yaml.Items().size() != count) yaml.Fail(fmt::format("expected a list of {} numbers", count));
    std::vector<float> numbers;
    for (const Yaml& item : yaml.Items()) numbers.push_back(scope->variables.Float(item));
    return numbers;
}

int Value::OneOf(const std::vector<std::string_view>& words, int fallback) const {
    if (!yaml) return fallback;
    const int index = IndexBy(words, std::identity(), Text());
    if (index < 0) yaml.Fail(fmt::format("\"{}\" is not one of {}", Text(), fmt::join(words, " ")));
    return index;
}

void ForEachEntry(const Value& list, const EntryVisitor& visit) {
    for (const Yaml& entry : list.yaml.Items()) {
        if (entry.IsScalar() && entry.Text() == "content") {
            if (!list.scope->users) entry.Fail("only a piece has a place for content");
            // The list is emptied before the visit, so a second `content` line in the same piece
            // adds nothing.
            ForEachChildOf(std::exchange(*list.scope->users, {}), visit);
        } else if (entry["repeat"]) {
            Repeat({entry, list.scope}, visit);
        } else {
            visit({entry, list.scope});
        }
    }
}

Description::Description(const Value& entry, const Pieces& pieces, const Variables& palette)
    : m_Entries{entry}, m_nTagOffset(entry.scope->tagOffset) {
    while (true) {
        const Value innermost = m_Entries.back();
        const auto [kind, tag] = HeadOf(innermost.yaml);
        // An inner tag replaces the outer one. If `{card: 5}` uses a piece that begins with `pane:
        // +2`, the tag is first 5 and then 7. A tag that is not a scalar leaves the outer one in
        // force.
        if (tag.IsScalar()) ReadTag({tag, innermost.scope});
        if (m_bLeftOut) return;

        // Widget types are tried first, so a piece with the name of a type is not reached.
        if (const TypeName* type = FindBy(kTypes, &TypeName::name, kind.Text())) {
            m_Type = type->type;
            break;
        }
        const auto piece = pieces.find(kind.Text());
        if (piece == pieces.end()) kind.Fail(fmt::format("\"{}\" is no kind of widget and no piece", kind.Text()));
        if (m_Entries.size() > kMaxPieceDepth) kind.Fail("the piece is made of itself");
        m_Entries.push_back(EnterPiece(piece->second, palette));
    }
    // Added once, at the end. The tag and the offset enter a piece's scope separately, so its
    // children add the offset themselves and it is not counted twice.
    if (m_Tag) *m_Tag += m_nTagOffset;
    RefuseUnknownKeys();
}

void Description::ReadTag(const Value& tag) {
    const std::string text = tag.Text();
    m_bLeftOut = text == "none";
    // Cleared first, so that "_" also removes a tag given by an outer entry.
    m_Tag.reset();
    if (m_bLeftOut || text == "_") return;
    if (!text.starts_with('+')) {
        m_Tag = tag.Int();
    } else if (!tag.scope->variables.Find("tag")) {
        // EnterPiece sets `tag` in each piece's scope, and the search goes outwards, so repeated
        // entries within a piece pass too. If the piece itself has no tag, "+2" gives none either.
        tag.yaml.Fail("only a piece has relative tags");
    } else if (tag.scope->pieceTag) {
        m_Tag = *tag.scope->pieceTag + static_cast<int>(ParseInteger(text.substr(1), tag.yaml.Where()));
    }
}

Value Description::EnterPiece(const Yaml& piece, const Variables& palette) const {
    // Starts from the palette and not from the user's scope, so a piece sees only the palette, its
    // parameters and `tag`.
    auto scope = std::make_shared<Scope>(&palette);
    scope->pieceTag = m_Tag;
    scope->tagOffset = m_nTagOffset;
    scope->users = std::make_shared<std::vector<Value>>(m_Entries);
    scope->variables.Set("tag", m_Tag ? std::to_string(*m_Tag) : "_");
    for (const auto& [name, fallback] : piece["with"].Entries()) {
        const Value given = (*this)[name.Text()];
        // A given value is expanded here, in its user's scope. A fallback is stored as written and
        // expanded inside the piece, so it may use `$tag` or another parameter.
        scope->variables.Set(name.Text(), given ? given.Text() : fallback.Text());
    }
    return {piece, scope};
}

void Description::RefuseUnknownKeys() const {
    Keys known = kCommonKeys + FindBy(kTypes, &TypeName::type, m_Type)->keys;
    std::vector<std::string> parameters;
    // Runs from the innermost entry outwards and adds a piece's parameters after checking the
    // piece itself. They are thus allowed to its users but not to the piece.
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
        const auto keys = entry->yaml.Entries();
        for (auto key = std::next(keys.begin()); key != keys.end(); ++key) {
            const std::string name = key->first.Text();
            if (!Contains(known, name) && !Contains(parameters, name)) key->first.Fail("unknown key \"" + name + "\"");
        }
        for (const auto& [name, fallback] : entry->yaml["with"].Entries()) parameters.push_back(name.Text());
    }
}

Value Description::operator[](std::string_view key) const {
    return Either(key, key).first;
}

std::pair<Value, Value> Description::Either(std::string_view first, std::string_view second) const {
    const Value absent{m_Entries.front().yaml["?"], m_Entries.front().scope};
    for (auto entry = m_Entries.begin(); entry != m_Entries.end(); ++entry) {
        // Neither the kind nor a parameter of a piece is a setting, though it may be spelt like one.
        const auto sets = [&](std::string_view key) {
            // Only the entries behind this one are asked for parameters, as those are the pieces
            // it is made from. If a piece has a parameter `frame`, its user's `frame` merely fills
            // `$frame`, and the piece decides what to do with it.
            return entry->yaml[key] && HeadOf(entry->yaml).first.Text() != key &&
                   std::none_of(entry + 1, m_Entries.end(),
                                [&](const Value& piece) { return !!piece.yaml["with"][key]; });
        };
        // An outer entry's second key beats an inner entry's first key; the order of the two
        // matters only within one entry.
        if (sets(first)) return {{entry->yaml[first], entry->scope}, absent};
        if (sets(second)) return {absent, {entry->yaml[second], entry->scope}};
    }
    return {absent, absent};
}

void Description::ForEachChild(const EntryVisitor& visit) const {
    ForEachChildOf(m_Entries, visit);
}

}  // namespace pack
