/*
 * Turns each animation recipe into a binary file of motions, layers, keys and events, and returns
 * the outlines of the motions by animation name. ListMotions resolves inheritance between motions,
 * and both Outline and AnimationBuilder go through it, so an index means the same motion in
 * either. The builder first reads each motion into layers with tracks, gathering the sheet names
 * and layer parents that the motions share, and only then does Build write bytes, since the sheet
 * names come before the motions that refer to them by index. Input that doesn't fit ends in an
 * error that carries its place.
 */
#include "sandbox/pack/art/AnimationWriter.h"

#include <fmt/format.h>

#include <numeric>

#include "core/Containers.h"
#include "core/ToInt.h"
#include "sandbox/pack/Parse.h"
#include "sandbox/pack/art/Track.h"
#include "ui/toolkit/animation/NAniKeyData.h"

using engine::Vec2;

namespace pack {
namespace {

constexpr int kVersion = 2;
constexpr int kDefaultLength = 30;
constexpr int kNoParent = -1;
// As a picture name this draws nothing: the key gets picture index -1, and its pivot and anchor
// stay at zero.
constexpr std::string_view kNoPicture = "none";

Keys LayerKeys() {
    return kChannelKeys + Keys{"sheet", "blend", "at"};
}

// A motion without layers is itself its only layer, and an animation without motions its only motion.
Keys MotionKeys() {
    return LayerKeys() +
           Keys{"length", "times", "ease", "then", "layers", "tracks", "triggers", "sounds", "collisions"};
}

// One layer of one motion. Parents and the motion's "tracks" refer to it by `name`, while only
// `label` is written to the file.
struct Layer {
    std::string name;
    // The name that the game sees.
    std::string label;
    // An index into the layers of the same motion, or kNoParent.
    int parent = kNoParent;
    std::string sheet;
    Vec2 at;
    eANI_BLEND blend = eANI_BLEND::Normal;
    Track track;
    Place place;
};

struct Motion {
    std::string name;
    // Kept after the layers are read, because WriteEvents still takes the sounds, collisions,
    // triggers and the place of "then" from it.
    Settings settings;
    Variables variables;
    Timing timing;
    std::vector<Layer> layers;
};

void WriteName(ByteWriter& out, std::string_view name, const Place& place) {
    // The length goes into a single byte, so 255 bytes is the longest name.
    if (name.size() > UINT8_MAX) throw PackError(place, "the name is too long");
    out.U8(std::ssize(name)).Raw(name);
}

// Without a "length" the motion ends at its last listed time: times of 0, 10 and 24 give a length
// of 24, and no times at all give 30. Without an "ease", `smooth` keeps the default of Timing.
Timing ReadTiming(const Settings& settings) {
    Timing timing;
    for (const Yaml& time : settings["times"].Items()) timing.times.push_back(time.Int());
    timing.length = settings["length"].Int(timing.times.empty() ? kDefaultLength : timing.times.back());
    if (timing.length < 1) settings["length"].Fail("a motion lasts at least one frame");
    if (const Yaml ease = settings["ease"]) timing.smooth = ease.OneOf<bool>({{"smooth", true}, {"linear", false}});
    return timing;
}

Layer ReadLayer(const Settings& own, const Motion& motion) {
    // Sheet and blend fall back to the motion's, so a layer states them only where it differs.
    // Name, label and position are read from the layer alone.
    const auto ownOrMotions = [&](std::string_view key) { return own[key] ? own[key] : motion.settings[key]; };
    Layer layer;
    layer.place = own.Maps().front().Where();
    layer.name = own["name"].Text("");
    layer.label = own["label"] ? motion.variables.Text(own["label"]) : layer.name;
    layer.sheet = motion.variables.Text(ownOrMotions("sheet"));
    layer.at = motion.variables.Point(own["at"]);
    if (const Yaml blend = ownOrMotions("blend")) {
        layer.blend = blend.OneOf<eANI_BLEND>(
            {{"normal", eANI_BLEND::Normal}, {"add", eANI_BLEND::Additive}, {"multiply", eANI_BLEND::Multiply}});
    }
    // Later maps are read over earlier ones, so the layer's own map has to come last.
    for (const Yaml& map : own.BaseFirst()) layer.track.Read(map, motion.timing, motion.variables);
    return layer;
}

int LayerIndex(const Motion& motion, const Yaml& name) {
    const int index = IndexBy(motion.layers, &Layer::name, name.Text());
    if (index < 0) name.Fail(fmt::format("there is no layer \"{}\"", name.Text()));
    return index;
}

// Fills motion.layers from "layers", or from the motion itself if that key is absent, then
// resolves parents, and last reads "tracks" into the layers. The motion's settings, variables and
// timing must be set before, as every track is read with them.
void ReadLayers(Motion& motion) {
    const std::vector<Yaml> entries = motion.settings["layers"].Items();
    if (!motion.settings["layers"]) motion.layers.push_back(ReadLayer(motion.settings, motion));
    for (const Yaml& entry : entries) {
        entry.AllowOnly(LayerKeys() + Keys{"name", "label", "parent"});
        motion.layers.push_back(ReadLayer(Settings({entry}), motion));
    }
    // A separate pass, so that a layer can name a parent that stands further down the list. Entry
    // i and layer i belong together here, since with any entries the layers come from them alone.
    for (int i = 0; i < SizeOf(entries); ++i) {
        if (const Yaml parent = entries[i]["parent"]) motion.layers[i].parent = LayerIndex(motion, parent);
    }

    for (const Yaml& map : motion.settings.BaseFirst()) {
        // These channels go into tracks that already hold what the layer itself says. A motion
        // that is like another can so change one layer without repeating the list.
        for (const auto& [name, channels] : map["tracks"].Entries()) {
            Track& track = motion.layers[LayerIndex(motion, name)].track;
            if (channels.IsMap()) {
                channels.AllowOnly(kChannelKeys);
                track.Read(channels, motion.timing, motion.variables);
            } else {
                // A value that is not a map is short for the rotation channel.
                track.ReadChannel("rotate", channels, motion.timing, motion.variables);
            }
        }
    }
}

// Each motion's own settings, then those of the motions it is like, then the animation's.
std::vector<std::pair<std::string, Settings>> ListMotions(const Recipe& recipe) {
    const std::vector<Yaml> entries = recipe.settings.MergedList("motions", "name");
    // The animation then is its own single motion, with an empty name.
    if (entries.empty()) return {{"", recipe.settings}};

    const auto nameOf = [](const Yaml& entry) { return entry["name"].Text(""); };
    std::vector<std::pair<std::string, Settings>> motions;
    for (const Yaml& entry : entries) {
        entry.AllowOnly(MotionKeys() + Keys{"name", "like", "with"});
        std::vector<Yaml> maps{entry};
        while (const Yaml like = maps.back()["like"]) {
            const Yaml* base = FindBy(entries, nameOf, like.Text());
            // A chain without a loop holds each motion at most once, so more maps than entries
            // means that it goes in a circle. With two motions that are like each other, the third
            // map is still added and the next step fails.
            if (!base || maps.size() > entries.size()) like.Fail("expected the name of another motion");
            maps.push_back(*base);
        }
        // Behind the motion's own maps and those of its bases, so the animation's settings only
        // fill in what none of them says.
        maps.insert(maps.end(), recipe.settings.Maps().begin(), recipe.settings.Maps().end());
        motions.emplace_back(nameOf(entry), std::move(maps));
    }
    return motions;
}

class AnimationBuilder {
public:
    // Reads and checks all motions, so that Build has only to write. The sheets and outlines are
    // held by reference and must outlive the builder, and the outlines must come from the same
    // recipe, because Build pairs them with the motions by index.
    AnimationBuilder(const Recipe& recipe, const std::vector<MotionOutline>& outlines, const SheetCatalogue& sheets)
        : m_Sheets(sheets), m_Outlines(outlines), m_Place(recipe.Where()) {
        for (const auto& [name, settings] : ListMotions(recipe)) {
            Motion motion{name, settings, settings.With(sheets.Palette()), ReadTiming(settings), {}};
            ReadLayers(motion);
            Add(std::move(motion));
        }
    }

    Bytes Build() const {
        ByteWriter out;
        out.I32(kVersion).U16(SizeOf(m_SheetNames));
        for (const std::string& sheet : m_SheetNames) WriteName(out, sheet + ".nspr", m_Place);
        out.U16(SizeOf(m_Motions));
        for (int i = 0; i < SizeOf(m_Motions); ++i) WriteMotion(out, m_Motions[i], m_Outlines[i].then);
        return out.Data();
    }

private:
    struct Picture {
        int index = -1;
        // From the bottom-left corner.
        Vec2 pivot;
        Vec2 anchor;
    };

    // Takes in a motion and checks it against those before. The first motion to have a layer at
    // some position settles the parent for that position: after parents of -1 and 0, a motion with
    // -1 alone passes, but one with -1 and -1 is refused at its second layer.
    void Add(Motion motion) {
        for (int i = 0; i < SizeOf(motion.layers); ++i) {
            const Layer& layer = motion.layers[i];
            if (i == SizeOf(m_Parents)) m_Parents.push_back(layer.parent);
            if (m_Parents[i] != layer.parent) {
                throw PackError(layer.place, "layers in the same place of two motions share a sprite, and so a parent");
            }
            AddUnique(m_SheetNames, layer.sheet);
        }
        m_Motions.push_back(std::move(motion));
    }

    // Looks up what the layer shows at a frame and turns the pivot over, as the sheet measures it
    // from the top. In a picture 20 wide and 40 high, a pivot of (10, 10) becomes (10, 30), and
    // the anchor, its fraction of the size, (0.5, 0.75).
    Picture PictureAt(const Layer& layer, int frame) const {
        const Sheet& sheet = m_Sheets.Get(layer.sheet, layer.place);
        const std::string& name = layer.track.PictureAt(frame);
        if (name == kNoPicture) return {};
        const int index = sheet.IndexOf(name, layer.place);
        const SheetFrame& picture = sheet.frames.at(index);
        const Vec2 pivot(picture.pivot.x, picture.height - picture.pivot.y);
        return {index, pivot, {pivot.x / picture.width, pivot.y / picture.height}};
    }

    void WriteMotion(ByteWriter& out, const Motion& motion, const std::string& then) const {
        WriteName(out, motion.name, m_Place);
        out.I32(motion.timing.length).U16(SizeOf(motion.layers));
        for (const Layer& layer : motion.layers) WriteLayer(out, motion, layer);
        // Parents follow in a run of their own after all the layers, in the same order.
        for (const Layer& layer : motion.layers) out.U16(layer.parent);
        WriteEvents(out, motion, then);
    }

    // Writes one key for each frame at which something about the layer changes. The set drops
    // frames that several sources name and keeps the rest in ascending order, which the durations
    // rely on.
    void WriteLayer(ByteWriter& out, const Motion& motion, const Layer& layer) const {
        const Layer* parent = AtOrNull(motion.layers, layer.parent);
        // The player stops redrawing a layer after its last key, so each has one at the very end.
        std::set<int> frames = {0, motion.timing.length};
        frames.merge(layer.track.PoseFrames(motion.timing.smooth));
        frames.merge(layer.track.PictureFrames());
        // The layer is placed from the pivot of its parent's picture, so it needs a new key
        // whenever that picture changes, even if nothing of its own does.
        if (parent) frames.merge(parent->track.PictureFrames());

        WriteName(out, layer.label, layer.place);
        out.U16(SizeOf(frames));
        for (const int frame : frames) {
            const auto next = frames.upper_bound(frame);
            const Picture picture = PictureAt(layer, frame);
            const Track::Pose pose = layer.track.PoseAt(frame, motion.timing.smooth);
            // Only the pivot of the parent's picture counts here, not the parent's own position or
            // pose. With a parent pivot of (20, 10), `at` of (5, 0), no offset and an own pivot of
            // (8, 8), the corner is (17, 2).
            const Vec2 origin = parent ? PictureAt(*parent, frame).pivot : Vec2();
            const Vec2 corner = origin + layer.at + pose.offset - picture.pivot;

            out.U16(IndexBy(m_SheetNames, std::identity(), layer.sheet)).I32(picture.index);
            // A key lasts until the next one, and the last lasts one frame: keys at 0, 12 and 30
            // get 12, 18 and 1.
            out.I32(frame).I32(0).I32(next != frames.end() ? *next - frame : 1).I32(0);
            out.Float(corner.x).Float(corner.y).Float(pose.scale.x).Float(pose.scale.y).Float(pose.rotation);
            out.Float(picture.anchor.x).Float(picture.anchor.y);
            out.U8(pose.color.r).U8(pose.color.g).U8(pose.color.b).U8(pose.color.a).U16(ToInt(layer.blend));
        }
    }

    void WriteEvents(ByteWriter& out, const Motion& motion, const std::string& then) const {
        // Collected apart, because the count stands before the events and is known only at the
        // end.
        ByteWriter events;
        int count = 0;
        // Each type uses its own field: a sound the file, a trigger the code, and a switch the
        // argument, for the index of the next motion.
        const auto add = [&](int frame, eANI_EVENT_TYPE type, int code, int argument = 0, std::string_view file = {}) {
            WriteName(events.I32(frame).I32(ToInt(type)).I32(code).I32(argument), file, m_Place);
            ++count;
        };
        const Settings& settings = motion.settings;
        for (const auto& [frame, sound] : settings["sounds"].Entries()) {
            add(frame.Int(), eANI_EVENT_TYPE::Sound, 0, 0, motion.variables.Text(sound));
        }
        for (const int frame : ReadFrames(settings["collisions"], motion.timing.length)) {
            add(frame, eANI_EVENT_TYPE::Collision, 0);
        }
        for (const auto& [frame, value] : settings["triggers"].Entries()) {
            add(frame.Int(), eANI_EVENT_TYPE::Trigger, motion.variables.Int(value));
        }
        // Uses the outlines of all motions, so a motion can switch to one that comes after it.
        if (const std::optional<Ending> ending = EndingOf(then, motion.timing.length)) {
            const bool switches = ending->control == eANI_CONTROL::Switch;
            add(ending->frame, eANI_EVENT_TYPE::Control, ToInt(ending->control),
                switches ? MotionIndex(m_Outlines, then, settings["then"].Where()) : 0);
        }
        out.U16(count).Raw(events.Data());
    }

    const SheetCatalogue& m_Sheets;
    const std::vector<MotionOutline>& m_Outlines;
    Place m_Place;
    std::vector<Motion> m_Motions;
    std::vector<std::string> m_SheetNames;
    std::vector<int> m_Parents;
};

std::vector<MotionOutline> Outline(const Recipe& recipe) {
    std::vector<MotionOutline> outlines;
    for (const auto& [name, settings] : ListMotions(recipe)) {
        outlines.push_back({name, ReadTiming(settings).length, settings["then"].Text("end"), settings["layers"]});
    }
    return outlines;
}

// All that keys take from outside the animation's own files. A redrawn picture leaves it as it is.
std::string DescribeSheets(const SheetCatalogue& sheets) {
    std::string description = sheets.Palette().ToString();
    for (const auto& [name, sheet] : sheets.Sheets()) {
        // Only what can reach a key is listed: names, indices, sizes and pivots, but not the
        // drawing itself.
        for (const auto& [index, frame] : sheet.frames) {
            description += fmt::format("{} {} {} {} {} {} {}\n", name, index, frame.name, frame.width, frame.height,
                                       frame.pivot.x, frame.pivot.y);
        }
    }
    return description;
}

}  // namespace

AnimationOutlines WriteAnimations(const Sources& sources, const SheetCatalogue& sheets, Output& output) {
    const std::string sheetInputs = DescribeSheets(sheets);
    AnimationOutlines outlines;
    for (const Recipe& recipe : ReadRecipes(sources, MotionKeys() + Keys{"motions"})) {
        // Refers to the entry in the map, which stays where it is as others are added. The builder
        // reads the motions through it.
        const std::vector<MotionOutline>& motions = outlines[recipe.name] = Outline(recipe);
        std::string inputs = sheetInputs;
        // Takes in the text of every file that the settings come from, so an edit to a shared base
        // counts as well.
        for (const Yaml& map : recipe.settings.Maps()) inputs += ReadFile(map.Where().file);
        const auto build = [&] { return AnimationBuilder(recipe, motions, sheets).Build(); };
        output.WriteUnlessCurrent(recipe.name + ".nani", inputs, build, recipe.Where());
    }
    return outlines;
}

int MotionIndex(const std::vector<MotionOutline>& motions, const std::string& motion, const Place& asker) {
    for (int index = 0; index < SizeOf(motions); ++index) {
        // Earlier motions win, by name or by number: a motion called "1" at index 0 is found
        // before the one at index 1.
        if (motions[index].name == motion || std::to_string(index) == motion) return index;
    }
    throw PackError(asker, fmt::format("there is no motion \"{}\"", motion));
}

// For a length of 30, "end", "loop" and a switch come at frame 30 and "hold" at 31, so that frame
// 30 is the one held. "stay" gets no control event at all.
std::optional<Ending> EndingOf(std::string_view then, int length) {
    if (then == "stay") return std::nullopt;
    // A hold shows the frame before its own.
    if (then == "hold") return Ending{length + 1, eANI_CONTROL::Hold};
    return Ending{length, then == "end"    ? eANI_CONTROL::End
                          : then == "loop" ? eANI_CONTROL::Loop
                                           : eANI_CONTROL::Switch};
}

std::vector<int> ReadFrames(const Yaml& frames, int length) {
    std::vector<int> list;
    if (frames.IsScalar() && frames.Text() == "all") {
        list.resize(length);
        // A length of 3 gives 0, 1 and 2.
        std::iota(list.begin(), list.end(), 0);
    } else {
        for (const Yaml& frame : frames.Items()) list.push_back(frame.Int());
    }
    return list;
}

}  // namespace pack
