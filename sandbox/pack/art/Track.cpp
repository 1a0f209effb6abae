/*
 * Holds an animated motion as curves of numbers and a sequence of pictures, both keyed by frame.
 * Read fills the channels from YAML, with ValuesByFrame deciding on which frame each value falls.
 * PoseAt and PictureAt then sample the motion at a frame, while PoseFrames and PictureFrames tell
 * at which frames sampling is needed. ValuesByFrame never returns an empty map, and the sampling
 * methods rely on that.
 */
#include "sandbox/pack/art/Track.h"

#include <algorithm>
#include <cmath>

#include "core/Containers.h"

namespace pack {

const Keys kChannelKeys = {"frame", "x", "y", "rotate", "scale", "scaleX", "scaleY", "alpha", "color"};

namespace {

// A smooth change gets a key this often.
constexpr int kSmoothKeyStep = 2;

// A list of pictures divides the motion into as many steps; a list of numbers runs from its first frame to its last.
std::map<int, Yaml> ValuesByFrame(const Yaml& values, const Timing& timing, bool inSteps) {
    std::map<int, Yaml> byFrame;
    if (values.IsMap()) {
        for (const auto& [frame, value] : values.Entries()) byFrame.emplace(frame.Int(), value);
    } else {
        const std::vector<Yaml> items = values.IsList() ? values.Items() : std::vector{values};
        // Three pictures over a length of 10 take 3 steps and start at 0, 3 and 7, rounded to the
        // nearest frame. Three numbers take 2 steps and fall on 0, 5 and 10. The minimum of 1 lets
        // a single number stand at frame 0 without a division by zero.
        const int steps = std::max(1, inSteps ? SizeOf(items) : SizeOf(items) - 1);
        // A list with as many items as the motion has times is placed on those times instead of
        // being spread evenly.
        const bool isTimed = items.size() == timing.times.size();
        for (int i = 0; i < SizeOf(items); ++i) {
            // When several items round to the same frame the later one wins, so a list of numbers
            // still ends on its last value.
            byFrame.insert_or_assign(isTimed ? timing.times[i] : (i * timing.length + steps / 2) / steps, items[i]);
        }
    }
    if (byFrame.empty() || byFrame.begin()->first < 0 || byFrame.rbegin()->first > timing.length) {
        values.Fail("expected values for frames from 0 to the motion's length");
    }
    return byFrame;
}

}  // namespace

void Track::Read(const Yaml& channels, const Timing& timing, const Variables& variables) {
    for (const auto& [key, values] : channels.Entries()) {
        // Other keys are passed over without an error.
        if (Contains(kChannelKeys, key.Text())) ReadChannel(key.Text(), values, timing, variables);
    }
}

void Track::ReadChannel(const std::string& name, const Yaml& values, const Timing& timing, const Variables& variables) {
    const std::map<int, Yaml> byFrame = ValuesByFrame(values, timing, name == "frame");
    if (name == "frame") {
        // A channel is replaced as a whole, not merged, so a second Read overrides the channels it
        // names and leaves the others as they were.
        m_Pictures.clear();
        for (const auto& [frame, value] : byFrame) m_Pictures[frame] = variables.Text(value);
    } else if (name == "color") {
        // A colour becomes three curves that blend separately. Its alpha is not used; opacity has
        // its own "alpha" channel.
        Curve &red = m_Curves["red"] = {}, &green = m_Curves["green"] = {}, &blue = m_Curves["blue"] = {};
        for (const auto& [frame, value] : byFrame) {
            const engine::Color4 color = ParseColor(variables.Text(value), value.Where());
            red[frame] = color.r;
            green[frame] = color.g;
            blue[frame] = color.b;
        }
    } else {
        Curve& curve = m_Curves[name] = {};
        for (const auto& [frame, value] : byFrame) curve[frame] = variables.Float(value);
    }
}

float Track::ValueAt(const std::string& channel, int frame, bool smooth, float unset) const {
    const auto found = m_Curves.find(channel);
    if (found == m_Curves.end()) return unset;
    const Curve& curve = found->second;
    const auto next = curve.upper_bound(frame);
    // Before the first key the first value holds, and after the last key the last one. The curve
    // must not be empty, or this would read past its end.
    if (next == curve.begin()) return next->second;
    const auto last = std::prev(next);
    if (next == curve.end()) return last->second;
    const float t = static_cast<float>(frame - last->first) / static_cast<float>(next->first - last->first);
    // With keys 0 at frame 0 and 100 at frame 10, frame 2 gives 20 when linear and 10.4 when
    // smooth, which starts and ends slowly.
    return std::lerp(last->second, next->second, smooth ? t * t * (3 - 2 * t) : t);
}

Track::Pose Track::PoseAt(int frame, bool smooth) const {
    const auto value = [&](const char* channel, float unset) { return ValueAt(channel, frame, smooth, unset); };
    const auto byte = [&](const char* channel) {
        // Missing colour channels count as 255, so the default is opaque white. Clamping before
        // the cast keeps a value such as 300 at 255 instead of letting it wrap.
        return static_cast<std::uint8_t>(std::clamp<long>(std::lround(value(channel, UINT8_MAX)), 0, UINT8_MAX));
    };
    return {{value("x", 0), value("y", 0)},
            engine::Vec2(value("scaleX", 1), value("scaleY", 1)) * value("scale", 1),
            value("rotate", 0),
            {byte("red"), byte("green"), byte("blue"), byte("alpha")}};
}

const std::string& Track::PictureAt(int frame) const {
    const auto next = m_Pictures.upper_bound(frame);
    // A frame before the first key shows the first picture. The track must have at least one
    // picture.
    return (next == m_Pictures.begin() ? next : std::prev(next))->second;
}

std::set<int> Track::PoseFrames(bool smooth) const {
    std::set<int> frames;
    for (const auto& [channel, curve] : m_Curves) {
        for (const auto& [frame, value] : curve) frames.insert(frame);
        if (!smooth) continue;
        // A smooth curve bends between its keys, so frames in between are added: keys at 0 and 5
        // give 0, 2, 4 and 5. A curve with a single key adds nothing here.
        for (int frame = curve.begin()->first; frame < curve.rbegin()->first; frame += kSmoothKeyStep) {
            frames.insert(frame);
        }
    }
    return frames;
}

// A key places a picture by its corner, so the blend must not reach across a change of picture.
std::set<int> Track::PictureFrames() const {
    std::set<int> frames;
    // A change at frame 8 gives 7 and 8, so the old picture is held up to the frame before. At
    // frame 0 both values are 0 and the set keeps one.
    for (const auto& [frame, picture] : m_Pictures) frames.insert({std::max(0, frame - 1), frame});
    return frames;
}

}  // namespace pack
