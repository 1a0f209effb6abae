/*
 * Turns particle recipes into binary files, an emitter or a group for each recipe. WriteParticles
 * reads the recipes, sends one that has a "group" key to BuildGroup and any other to an
 * EmitterBuilder, whose constructor does all the writing into a single ByteWriter. The fields
 * carry no tags, so the order of the writing calls is the file format, and moving a call changes
 * what a reader of the file sees.
 */
#include "sandbox/pack/art/ParticleWriter.h"

#include <cmath>

#include "core/Containers.h"
#include "core/ToInt.h"
#include "engine/particles/ParticleConfig.h"
#include "sandbox/pack/ByteWriter.h"

using engine::ParticleConfig;

namespace pack {
namespace {

constexpr int kVersion = 5;
constexpr int kGravityMode = 0;
constexpr int kRadiusMode = 1;
constexpr int kUpwards = 90;

enum BlendCode { kOne = 1, kSourceAlpha = 4, kOneMinusSourceAlpha = 5 };

const Keys kKeys = {"sheet",      "frame",       "count",     "life",   "duration",  "follow", "size",    "endSize",
                    "height",     "endHeight",   "angle",     "spin",   "endSpin",   "speed",  "gravity", "radial",
                    "tangential", "faceForward", "noReverse", "radius", "endRadius", "orbit",  "spread",  "color",
                    "endColor",   "colorSpread", "blend",     "at",     "group"};

class EmitterBuilder {
public:
    // The settings are kept by reference and must outlive the builder. The header goes out first,
    // then the three Write methods append their parts to m_Out in this order.
    EmitterBuilder(const Settings& settings, const SheetCatalogue& sheets)
        : m_Settings(settings), m_Variables(settings.With(sheets.Palette())) {
        const Yaml frame = settings["frame"];
        const std::string sheet = m_Variables.Text(settings["sheet"]);
        const Sheet& frames = sheets.Get(sheet, settings["sheet"].Where());
        const std::string file = sheet + ".nspr";
        m_Out.U16(kVersion).U16(std::ssize(file)).Raw(file);
        // A frame may be given by name or by number, since IndexOf accepts both. Without one the
        // emitter uses index 0.
        m_Out.I32(frame ? frames.IndexOf(m_Variables.Text(frame), frame.Where()) : 0);
        WriteParticle();
        WriteMode();
        WriteLook();
    }

    const Bytes& Data() const { return m_Out.Data(); }

private:
    // A number, or [number, variance].
    engine::Vec2 Varied(std::string_view key, engine::Vec2 unset = {}) const {
        // The result holds the value in x and its variance in y: 5 gives (5, 0) and [5, 2] gives
        // (5, 2). The fallback for a missing key is such a pair too, so a default can bring a
        // variance with it.
        const Yaml value = m_Settings[key];
        if (!value) return unset;
        return value.IsList() ? m_Variables.Point(value) : engine::Vec2(m_Variables.Float(value), 0);
    }

    template <class Stored>
    void WriteWhole(engine::Vec2 pair) {
        // Stored sets the byte width of both numbers. Halves round away from zero, so 2.5 is
        // stored as 3.
        m_Out.Integer(std::lround(pair.x), sizeof(Stored)).Integer(std::lround(pair.y), sizeof(Stored));
    }

    void WriteParticle() {
        const engine::Vec2 life = Varied("life", {1, 0});
        m_Out.I32(m_Variables.Int(m_Settings["count"])).Float(life.x).Float(life.y);
        const engine::Vec2 size = Varied("size");
        const engine::Vec2 endSize = Varied("endSize", {ParticleConfig::kSameAsStart, 0});
        // Written as start width, end width, start height, end height. A missing height copies the
        // size with its variance, so a size of [20, 4] alone gives square particles. A missing
        // endHeight follows endSize, not height.
        for (const engine::Vec2 value : {size, endSize, Varied("height", size), Varied("endHeight", endSize)}) {
            WriteWhole<std::int16_t>(value);
        }
        WriteWhole<std::int16_t>(Varied("angle", {kUpwards, 0}));
        WriteWhole<std::int32_t>(Varied("spin"));
        // Without an endSpin the particle keeps the spin it starts with.
        WriteWhole<std::int32_t>(Varied("endSpin", Varied("spin")));
    }

    void WriteMode() {
        using enum engine::ParticlePositionType;
        // The mere presence of "radius" makes this an orbiting emitter; there is no separate key
        // for the mode.
        const bool orbits = static_cast<bool>(m_Settings["radius"]);
        const bool facesForward = m_Settings["faceForward"].Bool(false);
        const Yaml follow = m_Settings["follow"];
        // An orbiting emitter carries faceForward inside the mode byte, while the other kind
        // stores it as a byte of its own at the end of its branch.
        m_Out.U8(!orbits ? kGravityMode : facesForward ? engine::RadiusMode::kTurnsWithOrbit : kRadiusMode);
        m_Out.Float(m_Settings["duration"].Float(ParticleConfig::kForever));
        m_Out.U8(ToInt(!follow ? Grouped
                               : follow.OneOf<engine::ParticlePositionType>(
                                     {{"world", Free}, {"parent", Relative}, {"emitter", Grouped}})));
        if (orbits) {
            WriteWhole<std::int32_t>(Varied("radius"));
            WriteWhole<std::int32_t>(Varied("endRadius", {ParticleConfig::kSameAsStart, 0}));
            WriteWhole<std::int32_t>(Varied("orbit"));
            m_Out.I32(0);
        } else {
            // The list gives the order in the file. Each key takes two 32-bit numbers, value and
            // variance, and a missing key is written as two zeros.
            for (const char* key : {"speed", "gravity", "radial", "tangential"}) WriteWhole<std::int32_t>(Varied(key));
            m_Out.U8(facesForward).U8(m_Settings["noReverse"].Bool(false));
        }
    }

    engine::Color4 Color(std::string_view key, engine::Color4 unset) const {
        const Yaml value = m_Settings[key];
        return value ? ParseColor(m_Variables.Text(value), value.Where()) : unset;
    }

    void WriteLook() {
        const engine::Vec2 spread = m_Variables.Point(m_Settings["spread"]);
        m_Out.Float(0).Float(0).Float(spread.x).Float(spread.y);

        const engine::Color4 start = Color("color", engine::kWhite);
        // By default a particle fades out in its starting colour, because only the alpha drops to
        // 0.
        const engine::Color4 end = Color("endColor", {start.rgb(), 0});
        // Alpha never varies: whatever alpha "colorSpread" names is replaced by 0. The same
        // variance serves the start and the end colour.
        const engine::Color4 variance(Color("colorSpread", {}).rgb(), 0);
        for (const engine::Color4 c : {start, variance, end, variance}) m_Out.U8(c.r).U8(c.g).U8(c.b).U8(c.a);

        const Yaml blend = m_Settings["blend"];
        const bool adds = blend && blend.OneOf<bool>({{"add", true}, {"normal", false}});
        // Source factor first, then destination factor. Normal blending writes 1 and 5, which
        // suits colours already multiplied by their alpha; "add" writes 4 and 1.
        m_Out.I32(adds ? kSourceAlpha : kOne).I32(adds ? kOne : kOneMinusSourceAlpha);
        WriteWhole<std::int32_t>(m_Variables.Point(m_Settings["at"]));
    }

    const Settings& m_Settings;
    Variables m_Variables;
    ByteWriter m_Out;
};

Bytes BuildGroup(const Yaml& group, const std::vector<Recipe>& recipes) {
    const std::vector<Yaml> members = group.Items();
    // The count is stored in one byte, so 255 members are the most a group can hold.
    if (members.size() > UINT8_MAX) group.Fail("too many emitters");
    ByteWriter out;
    out.U16(kVersion).U8(SizeOf(members));
    for (const Yaml& member : members) {
        member.AllowOnly({"emitter", "at"});
        const std::string name = member["emitter"].Text();
        // ReadRecipes leaves templates out of this list, so a group that names a template fails
        // here.
        if (!Contains(recipes, name, &Recipe::name)) member.Fail("there is no emitter \"" + name + "\"");
        // An empty scope is used, so a member's position cannot draw on the palette or on any
        // "with" values.
        const engine::Vec2 at = Variables().Point(member["at"]);
        const std::string file = name + ".spar";
        out.Float(at.x).Float(at.y).U16(std::ssize(file)).Raw(file);
    }
    return out.Data();
}

}  // namespace

void WriteParticles(const Sources& sources, const SheetCatalogue& sheets, Output& output) {
    const std::vector<Recipe> recipes = ReadRecipes(sources, kKeys);
    for (const Recipe& recipe : recipes) {
        // The lookup goes through the whole chain of settings, so a recipe that is like a group
        // becomes a group as well.
        if (const Yaml group = recipe.settings["group"]) {
            output.Write(recipe.name + ".sgpar", BuildGroup(group, recipes), recipe.Where());
        } else {
            output.Write(recipe.name + ".spar", EmitterBuilder(recipe.settings, sheets).Data(), recipe.Where());
        }
    }
}

}  // namespace pack
