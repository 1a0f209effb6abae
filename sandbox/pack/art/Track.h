// How one layer of an animation changes over one motion.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sandbox/pack/art/Recipe.h"

namespace pack {

struct Timing {
    int length = 0;
    // The frames of a list's entries; without them the entries are spread evenly.
    std::vector<int> times;
    // Whether changes start and end slowly.
    bool smooth = false;
};

// The keys of a layer that can change over time.
extern const Keys kChannelKeys;

class Track {
public:
    struct Pose {
        engine::Vec2 offset;
        engine::Vec2 scale;
        float rotation = 0;
        engine::Color4 color;
    };

    // Sets the channels that the map names. Each is one value, a list of values, or a map from frame to value.
    void Read(const Yaml& channels, const Timing& timing, const Variables& variables);
    void ReadChannel(const std::string& name, const Yaml& values, const Timing& timing, const Variables& variables);

    Pose PoseAt(int frame, bool smooth) const;
    // The name or number of the sheet's frame.
    const std::string& PictureAt(int frame) const;
    // The frames that need a key, if blending straight from one to the next is to give this track.
    std::set<int> PoseFrames(bool smooth) const;
    std::set<int> PictureFrames() const;

private:
    // From frame to value.
    using Curve = std::map<int, float>;

    float ValueAt(const std::string& channel, int frame, bool smooth, float unset) const;

    std::map<std::string, Curve> m_Curves;
    std::map<int, std::string> m_Pictures{{0, "0"}};
};

}  // namespace pack
