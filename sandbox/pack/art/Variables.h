// The named values that a piece of art is filled in with, and the "$" forms that ask for them.
//
//     $steel    $steel.dark    $steel.light    ${w - 4}
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "sandbox/pack/Yaml.h"

namespace pack {

class Variables {
public:
    // What this scope lacks is looked up in `outer`, which must outlive it.
    explicit Variables(const Variables* outer = nullptr) : m_pOuter(outer) {}

    // The value may itself ask for others; those are looked up where it is used.
    void Set(const std::string& name, std::string value) { m_Values[name] = std::move(value); }
    // Takes the entries of a map, except those that this scope already has.
    void Add(const Yaml& values);
    const std::string* Find(std::string_view name) const;
    // Changes whenever one of this scope's own values does.
    std::string ToString() const;

    std::string Expand(std::string_view text, const Place& place) const { return Expand(text, place, 0); }
    std::string Text(const Yaml& value) const { return Expand(value.Text(), value.Where()); }
    float Float(const Yaml& value) const;
    int Int(const Yaml& value) const;
    // [x, y]; (0, 0) when absent.
    engine::Vec2 Point(const Yaml& value) const;

private:
    std::string Expand(std::string_view text, const Place& place, int depth) const;
    std::string ValueOf(std::string_view name, const Place& place, int depth) const;
    std::string Calculate(std::string_view formula, const Place& place, int depth) const;

    const Variables* m_pOuter;
    std::map<std::string, std::string, std::less<>> m_Values;
};

// "#rrggbb" or "#rrggbbaa".
engine::Color4 ParseColor(std::string_view text, const Place& place);

}  // namespace pack
