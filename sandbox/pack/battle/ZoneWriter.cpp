/*
 * Lays the zones of each recipe side by side, starting at x = 0, and writes their areas and waves
 * as one binary record. ZoneFileBuilder does this in its constructor, with m_fRightEdge carrying
 * the position from one zone to the next. WriteZone moves that edge before it writes any area,
 * because WriteAreaFrom measures up to it.
 */
#include "sandbox/pack/battle/ZoneWriter.h"

#include "battle/stage/ZoneData.h"
#include "core/DesignSize.h"
#include "core/ToInt.h"
#include "sandbox/pack/ByteWriter.h"
#include "sandbox/pack/art/Recipe.h"

namespace pack {
namespace {

constexpr int kVersion = 3;
constexpr float kZoneHeight = 900;
constexpr float kDefaultZoneWidth = 1400;
// The view is then wholly inside the zone, so the camera does not jump when the fight begins.
constexpr float kDefaultTriggerX = 600;
constexpr int kStageLevel = -1;

class ZoneFileBuilder {
public:
    explicit ZoneFileBuilder(const Settings& settings) : m_Variables(settings.With(m_NoPalette)) {
        const std::vector<Yaml> zones = settings["zones"].Items();
        m_Out.U16(kVersion).I32(std::ssize(zones));
        // Ids count from 1 in list order, so inserting a zone renumbers those behind it.
        for (int id = 1; const Yaml& zone : zones) WriteZone(id++, zone);
    }

    const Bytes& Data() const { return m_Out.Data(); }

private:
    void WriteZone(int id, const Yaml& zone) {
        zone.AllowOnly({"width", "trigger", "waves"});
        const float width = zone["width"].Float(kDefaultZoneWidth);
        if (width < kDesignSize.width) zone["width"].Fail("a zone must be at least as wide as the screen");
        const float left = m_fRightEdge;
        m_fRightEdge += width;
        m_Out.I32(id);
        WriteAreaFrom(left);

        const std::vector<Yaml> waves = zone["waves"].Items();
        // The number of events: one that holds all the waves, or none, and then the zone's record
        // ends here.
        m_Out.I32(waves.empty() ? 0 : 1);
        if (waves.empty()) return;
        m_Out.I32(ToInt(eZONE_EVENT_TYPE::Regen));
        // `trigger` counts from the zone's own left edge. For a second zone with default widths
        // the area starts at 1400 + 600 = 2000 and is 800 wide.
        WriteAreaFrom(left + zone["trigger"].Float(kDefaultTriggerX));
        m_Out.I32(std::ssize(waves));
        for (const Yaml& wave : waves) WriteWave(wave);
    }

    void WriteAreaFrom(float left) { m_Out.Float(left).Float(0).Float(m_fRightEdge - left).Float(kZoneHeight); }

    void WriteWave(const Yaml& wave) {
        wave.AllowOnly({"delay", "result", "mobs"});
        const std::vector<Yaml> mobs = wave["mobs"].Items();
        m_Out.I32(0).Float(wave["delay"].Float(0)).I32(std::ssize(mobs));
        for (const Yaml& mob : mobs) {
            mob.AllowOnly({"hero", "count", "x", "y", "level"});
            // `hero` and `count` may use "$" values; the other numbers of a mob are read directly.
            m_Out.I32(m_Variables.Int(mob["hero"])).I32(mob["count"] ? m_Variables.Int(mob["count"]) : 1);
            m_Out.Float(mob["x"].Float()).Float(mob["y"].Float(0)).I32(mob["level"].Int(kStageLevel));
        }
        m_Out.I32(wave["result"].Int(0));
    }

    // Must be declared before m_Variables, whose initialiser uses it, since members are built in
    // order of declaration.
    const Variables m_NoPalette;
    const Variables m_Variables;
    ByteWriter m_Out;
    float m_fRightEdge = 0;
};

}  // namespace

void WriteZoneFiles(const Sources& sources, Output& output) {
    for (const Recipe& recipe : ReadRecipes(sources, {"zones"})) {
        output.Write(recipe.name + ".nzone", ZoneFileBuilder(recipe.settings).Data(), recipe.Where());
    }
}

}  // namespace pack
