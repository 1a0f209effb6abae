// The description of one resource, made of its own settings and those of the resources it is like.
//
// Every kind of art shares four keys: `like` names a resource to start from, `variants` lists further resources that
// start from this one, `template: true` keeps this one from being packed, and `with` gives the "$" values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/pack/Packer.h"
#include "sandbox/pack/art/Variables.h"

namespace pack {

using Keys = std::vector<std::string_view>;

// Maps of which the earlier override the later.
class Settings {
public:
    Settings(std::vector<Yaml> maps) : m_Maps(std::move(maps)) {}

    // Absent when no map has the key.
    Yaml operator[](std::string_view key) const;
    const std::vector<Yaml>& Maps() const { return m_Maps; }
    std::vector<Yaml> BaseFirst() const { return {m_Maps.rbegin(), m_Maps.rend()}; }
    // The lists under `key` joined, base first. An entry replaces an earlier one that has the same value under `id`.
    std::vector<Yaml> MergedList(std::string_view key, std::string_view id) const;
    // These settings under an overriding map.
    Settings Under(const Yaml& map) const;
    Variables With(const Variables& outer) const;

private:
    std::vector<Yaml> m_Maps;
};

struct Recipe {
    // Without the extension.
    std::string name;
    Settings settings;

    Place Where() const { return settings.Maps().front().Where(); }
};

// Those to be packed. `keys` are the ones that this kind has beside the shared four.
std::vector<Recipe> ReadRecipes(const Sources& sources, Keys keys);

Keys operator+(Keys first, const Keys& second);

}  // namespace pack
