/*
 * Reads resource descriptions and resolves what they inherit. Collect flattens every file and its
 * nested variants into one list of drafts, then ReadRecipes follows BaseOf from each draft to
 * build its chain of maps, nearest first. Settings answers lookups from that chain, so the first
 * map that has a key wins.
 */
#include "sandbox/pack/art/Recipe.h"

#include "core/Containers.h"
#include "sandbox/pack/Parse.h"

namespace pack {
namespace {

struct Draft {
    std::string name;
    Yaml map;
    // The resource among whose variants it stands, or -1.
    int parent;
};

void Collect(const std::string& name, const Yaml& map, int parent, const Keys& keys, std::vector<Draft>& drafts) {
    map.AllowOnly(keys);
    // The index is taken before the push, and variants refer to it instead of a pointer because
    // the recursion grows the vector. File a with variants b and c gives parents -1, 0 and 0.
    const int index = SizeOf(drafts);
    drafts.push_back({name, map, parent});
    for (const auto& [variant, overrides] : map["variants"].Entries()) {
        Collect(variant.Text(), overrides, index, keys, drafts);
    }
}

const Draft* BaseOf(const Draft& draft, const std::vector<Draft>& drafts) {
    const Yaml like = draft.map["like"];
    // An explicit "like" takes the place of the surrounding resource, so such a variant inherits
    // nothing from the one it stands in, unless its new chain leads there.
    if (!like) return AtOrNull(drafts, draft.parent);
    const Draft* base = FindBy(drafts, &Draft::name, like.Text());
    if (!base) like.Fail("there is no \"" + like.Text() + "\" of this kind");
    return base;
}

}  // namespace

Yaml Settings::operator[](std::string_view key) const {
    for (const Yaml& map : m_Maps) {
        if (Yaml value = map[key]) return value;
    }
    // The chain must hold at least one map. A key found nowhere gives the absent value of the
    // resource's own map.
    return m_Maps.front()[key];
}

std::vector<Yaml> Settings::MergedList(std::string_view key, std::string_view id) const {
    const auto idOf = [id](const Yaml& entry) { return entry[id].Text(""); };
    std::vector<Yaml> merged;
    for (const Yaml& map : BaseFirst()) {
        for (const Yaml& entry : map[key].Items()) {
            // Entries without an id cannot be matched with others, so all of them are kept.
            if (entry[id]) {
                Upsert(merged, entry, idOf);
            } else {
                merged.push_back(entry);
            }
        }
    }
    return merged;
}

Settings Settings::Under(const Yaml& map) const {
    Settings settings = *this;
    settings.m_Maps.insert(settings.m_Maps.begin(), map);
    return settings;
}

Variables Settings::With(const Variables& outer) const {
    Variables variables(&outer);
    for (const Yaml& map : m_Maps) variables.Add(map["with"]);
    return variables;
}

std::vector<Recipe> ReadRecipes(const Sources& sources, Keys keys) {
    keys = std::move(keys) + Keys{"like", "variants", "template", "with"};
    std::vector<Draft> drafts;
    // All files are collected before any chain is followed, so "like" may name a resource from a
    // later file.
    for (const auto& file : sources) Collect(BaseName(file), Yaml::Load(file), -1, keys, drafts);

    std::vector<Recipe> recipes;
    for (const Draft& draft : drafts) {
        // Read from the draft's own map, not the chain, so a resource that is like a template is
        // still packed. The template stays among the drafts to serve as a base.
        if (draft.map["template"].Bool(false)) continue;
        std::vector<Yaml> maps;
        for (const Draft* link = &draft; link; link = BaseOf(*link, drafts)) {
            // A chain without repeats has at most as many links as there are drafts. With a like b
            // and b like a, the third link finds 2 maps for 2 drafts and fails instead of looping
            // forever.
            if (maps.size() == drafts.size()) draft.map.Fail("\"" + draft.name + "\" is like itself");
            maps.push_back(link->map);
        }
        recipes.push_back({draft.name, std::move(maps)});
    }
    return recipes;
}

Keys operator+(Keys first, const Keys& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace pack
