/*
 * Packs each recipe of actions into one ".nact" file: a header that names the animation, then the
 * actions in turn. For each action a builder reads the YAML, turns motion and layer names into
 * indices and gathers spans, frame events and key events in three lists. The lists are written
 * behind their counts once they are complete. Spans have to be gathered first, because their total
 * length is needed for the collisions and the ending.
 */
#include "sandbox/pack/art/ActionWriter.h"

#include "core/Containers.h"
#include "core/ToInt.h"
#include "sandbox/pack/ByteWriter.h"
#include "sandbox/pack/Parse.h"
#include "ui/toolkit/animation/ActionRecords.h"

namespace pack {
namespace {

constexpr int kVersion = 11;

using enum eACTION_EVENT_TYPE;

// A count, then records that are written before their number is known.
class CountedList {
public:
    // Counts a record with each call, so call it once per record and write the whole record to the
    // writer it returns.
    ByteWriter& Next() {
        ++m_nCount;
        return m_Records;
    }
    void WriteTo(ByteWriter& out) const { out.I32(m_nCount).Raw(m_Records.Data()); }

private:
    ByteWriter m_Records;
    int m_nCount = 0;
};

// Puts the length in 16 bits before the characters and adds no end mark after them.
ByteWriter& WriteName(ByteWriter& out, std::string_view name) {
    return out.U16(std::ssize(name)).Raw(name);
}

ByteWriter& WritePoint(ByteWriter& out, engine::Vec2 point) {
    return out.Float(point.x).Float(point.y);
}

// Any other ending counts as an animation and is not refused here; MotionOf may do so later, when
// it looks the file up.
eACTION_EVENT_TYPE KindOfFile(std::string_view file) {
    if (file.ends_with(".nact")) return Action;
    if (file.ends_with(".spar")) return Particle;
    return file.ends_with(".sgpar") ? ParticleGroup : Animation;
}

// Gathers and writes a single action. WriteTo may run only once per builder, since the lists and
// the length only ever grow. The action, animations and motions are held by reference and must
// outlive it.
class ActionBuilder {
public:
    ActionBuilder(const Yaml& action, const Variables& variables, const AnimationOutlines& animations,
                  const std::vector<MotionOutline>& motions)
        : m_Action(action), m_Variables(&variables), m_Animations(animations), m_Motions(motions) {
        action.AllowOnly(
            {"id", "with", "motion", "spans", "then", "repeat", "collisions", "triggers", "onTargets", "events"});
        // The action's `with` goes into the builder's own variables, so it does not reach the
        // other actions of the recipe.
        m_Variables.Add(action["with"]);
    }

    void WriteTo(ByteWriter& out) {
        // The next two calls read m_nLength, which is complete only after this one.
        const MotionOutline& lastMotion = AddSpans();
        AddSignals();
        // The action's own `then` comes before the one of its last motion. The ending is added
        // after the signals and so stands behind them in the list of frame events.
        AddEnding(m_Action["then"] ? m_Variables.Text(m_Action["then"]) : lastMotion.then);
        for (const Yaml& event : m_Action["events"].Items()) AddKeyEvent(event);

        WriteName(out.I32(m_Action["id"].Int()).I32(0), lastMotion.name);
        m_Spans.WriteTo(out);
        // Each kind of event goes into a single group.
        m_FrameEvents.WriteTo(out.I32(1));
        m_KeyEvents.WriteTo(out.I32(1).I32(0));
    }

private:
    // An absent value gives `unset`; one that is there is resolved through the variables.
    int Int(const Yaml& value, int unset) const { return value ? m_Variables.Int(value) : unset; }

    // The spans follow one another; an action with one `motion` is its own only span.
    const MotionOutline& AddSpans() {
        const MotionOutline* motion = nullptr;
        // Without `spans`, the action itself is read as the one span. As the constructor refuses
        // `from` and `to` on an action, it then plays its motion from 0 to the full length.
        for (const Yaml& span : m_Action["spans"] ? m_Action["spans"].Items() : std::vector{m_Action}) {
            const int index = MotionIndex(m_Motions, m_Variables.Text(span["motion"]), span.Where());
            motion = &m_Motions[index];
            const int first = Int(span["from"], 0);
            const int last = Int(span["to"], motion->length);
            // The first number is where the span starts within the action. A span from 0 to 10 and
            // then one from 5 to 20 start at 0 and 10, and leave a length of 25.
            m_Spans.Next().I32(m_nLength).I32(index).I32(first).I32(last);
            m_nLength += last - first;
        }
        // Reached when `spans` is there but empty.
        if (!motion) m_Action.Fail("an action needs a span");
        // Points into m_Motions and not into the span, so it stays valid after the loop.
        return *motion;
    }

    void AddFrameEvent(const stActionFrameEventData& event) {
        ByteWriter& out = m_FrameEvents.Next();
        out.I32(event.frame).I32(event.repeatLimit).I32(event.target).I32(event.code).I32(ToInt(event.type));
        // This length takes 32 bits, so WriteName cannot be used here.
        out.I32(std::ssize(event.fileName)).Raw(event.fileName);
    }

    void AddSignals() {
        for (const int frame : ReadFrames(m_Action["collisions"], m_nLength)) {
            AddFrameEvent({frame, 0, 0, 0, eANI_EVENT_TYPE::Collision, {}});
        }
        for (const Yaml& effect : m_Action["onTargets"].Items()) {
            effect.AllowOnly({"frame", "effect", "motion", "place"});
            // There is no fallback, so an effect on targets must name its place. The number is
            // stored as the event's code, and the motion as its target.
            const int place = effect["place"].OneOf<int>({{"head", 0}, {"middle", 1}, {"feet", 2}});
            AddFrameEvent({effect["frame"].Int(), 0, MotionOf(effect), place, eANI_EVENT_TYPE::Effect,
                           m_Variables.Text(effect["effect"])});
        }
        // Last, since a trigger may start the next action.
        for (const auto& [frame, value] : m_Action["triggers"].Entries()) {
            AddFrameEvent({frame.Int(), 0, m_Variables.Int(value), 0, eANI_EVENT_TYPE::Trigger, {}});
        }
    }

    void AddEnding(const std::string& then) {
        const std::optional<Ending> ending = EndingOf(then, m_nLength);
        // Without an ending the action gets no control event at all.
        if (!ending) return;
        const bool switches = ending->control == eANI_CONTROL::Switch;
        // For a switch, `then` is itself the number to switch to, and text that is no whole number
        // is refused. Other endings have no target and store 0.
        const int target = switches ? static_cast<int>(ParseInteger(then, m_Action.Where())) : 0;
        AddFrameEvent(
            {ending->frame, Int(m_Action["repeat"], 0), target, ToInt(ending->control), eANI_EVENT_TYPE::Control, {}});
    }

    // What the `effect` of this map plays: an animation's motion by name or number, or else an action's id.
    int MotionOf(const Yaml& map) const {
        const Yaml motion = map["motion"];
        const std::string file = m_Variables.Text(map["effect"]);
        const auto animation = m_Animations.find(BaseName(file));
        // Without a `motion` the result is 0, and the animation need not even exist. For other
        // kinds of file the number is passed on as it is, since only animations have motions to
        // look up.
        if (!motion || KindOfFile(file) != Animation) return Int(motion, 0);
        if (animation == m_Animations.end()) map.Fail("there is no animation \"" + file + "\"");
        // For "hero.nani" the motions are those listed under "hero", and the error for a wrong one
        // names the line of `motion`.
        return MotionIndex(animation->second, m_Variables.Text(motion), motion.Where());
    }

    void AddKeyEvent(const Yaml& event) {
        // Fields that the readers below do not set keep the defaults of the struct, and WriteKey
        // writes most of them for every kind of event.
        stActionKeyData key;
        key.frame = m_Variables.Int(event["frame"]);
        // The first key found decides the kind, and its reader then refuses foreign keys: an event
        // with both `effect` and `sound` is read as an effect and fails on `sound`.
        if (event["effect"]) {
            ReadEffect(event, key);
        } else if (event["sound"]) {
            event.AllowOnly({"frame", "sound"});
            key.eventType = Sound;
            key.fileName = m_Variables.Text(event["sound"]);
        } else if (event["move"]) {
            ReadMove(event, key);
        } else {
            // Also takes events of no known kind, which fail in there.
            ReadCamera(event, key);
        }
        WriteKey(m_KeyEvents.Next(), key);
    }

    void ReadEffect(const Yaml& event, stActionKeyData& key) const {
        event.AllowOnly({"frame", "effect", "motion", "at", "place", "layer", "depth", "flight", "loops", "skill",
                         "weapon", "ownerChain", "onEnd", "onHit"});
        key.fileName = m_Variables.Text(event["effect"]);
        key.eventType = KindOfFile(key.fileName);
        key.motionIndex = MotionOf(event);
        key.position = m_Variables.Point(event["at"]);
        key.depthOffset = Int(event["depth"], 0);
        key.loopLimit = Int(event["loops"], 0);
        // Falls back to the default of the struct, where the lines above use 0.
        key.skillId = Int(event["skill"], key.skillId);
        key.useWeapon = event["weapon"].Bool(false);
        key.useOwnerChain = event["ownerChain"].Bool(false);
        ReadPlace(event, key);
        if (const Yaml flight = event["flight"]) {
            using enum eEFFECT_MOVE_TYPE;
            key.moveType = flight.OneOf<eEFFECT_MOVE_TYPE>({{"attached", Attached},
                                                            {"straight", Straight},
                                                            {"arc", Ballistic},
                                                            {"drop", BallisticToGround},
                                                            {"guided", Guided}});
        }
        // Both kinds of follow-up share one list, with those for the end before those for a hit.
        // The type stored with each tells them apart.
        ReadFollowUps(event["onEnd"], eACTION_END_TYPE::Ended, key);
        ReadFollowUps(event["onHit"], eACTION_END_TYPE::Hit, key);
    }

    void ReadPlace(const Yaml& event, stActionKeyData& key) const {
        using Pos = eACTION_POS_TYPE;
        key.posType = Pos::Front;
        if (const Yaml place = event["place"]) {
            key.posType =
                place.OneOf<Pos>({{"front", Pos::Front}, {"behind", Pos::Behind}, {"backdrop", Pos::Backdrop}});
        }
        // Read after `place`, so a layer wins when an event has both.
        if (const Yaml layer = event["layer"]) {
            key.posType = Pos::Layer;
            const auto nameOf = [](const Yaml& entry) { return entry["name"].Text(""); };
            // The index counts the layers of the animation's first motion, whichever motion the
            // action plays. The list has a first motion here, because AddSpans has already taken
            // one from it.
            key.layerIndex = IndexBy(m_Motions.front().layers.Items(), nameOf, layer.Text());
            if (key.layerIndex < 0) layer.Fail("there is no such layer");
        }
    }

    void ReadFollowUps(const Yaml& list, eACTION_END_TYPE type, stActionKeyData& key) const {
        for (const Yaml& next : list.Items()) {
            next.AllowOnly({"effect", "motion", "at"});
            key.endEvents.push_back(
                {m_Variables.Text(next["effect"]), MotionOf(next), type, m_Variables.Point(next["at"])});
        }
    }

    void ReadMove(const Yaml& event, stActionKeyData& key) const {
        event.AllowOnly({"frame", "move", "frames", "ease", "via", "blink"});
        key.eventType = Move;
        key.move.end = m_Variables.Point(event["move"]);
        key.move.frames = m_Variables.Int(event["frames"]);
        // Without `ease` the default of the struct stays.
        if (const Yaml ease = event["ease"]) key.move.ease = ease.OneOf<float>({{"in", 1}, {"out", -1}});
        if (event["blink"].Bool(false)) key.move.type = eACTION_MOVE_TYPE::Blink;
        // Read last, so a curve replaces a blink. The four numbers are x and y of the first
        // control point, then of the second.
        if (const Yaml via = event["via"]) {
            const std::vector<float> points = via.Floats(4);
            key.move.type = eACTION_MOVE_TYPE::Bezier;
            key.move.control1 = {points[0], points[1]};
            key.move.control2 = {points[2], points[3]};
        }
    }

    void ReadCamera(const Yaml& event, stActionKeyData& key) const {
        event.AllowOnly({"frame", "shake", "zoom", "slow", "frames", "zoomFrames"});
        constexpr std::pair<const char*, eACTION_EVENT_TYPE> kKinds[] = {
            {"shake", CameraShake}, {"zoom", CameraZoom}, {"slow", SlowMotion}};
        // An event has one kind: the first word in the order of the table counts, and the loop
        // ends there.
        for (const auto& [word, kind] : kKinds) {
            if (!event[word]) continue;
            key.eventType = kind;
            key.camera = {m_Variables.Float(event[word]), Int(event["frames"], 1), Int(event["zoomFrames"], 1)};
            return;
        }
        // Reached by an event such as {frame: 3}, which has no foreign key but no kind either.
        event.Fail("an event is an effect, sound, move, shake, zoom or slow");
    }

    // The record has no tags, so the order and width of these fields are the format itself, and a
    // change here has to be matched by the reader. Only the blocks at the end depend on the kind
    // of event, which is written near the start.
    static void WriteKey(ByteWriter& out, const stActionKeyData& key) {
        out.I32(key.frame).I32(ToInt(key.eventType)).I32(ToInt(key.posType)).I32(ToInt(key.moveType));
        WritePoint(WritePoint(out, key.position), key.anchor);
        out.I32(key.layerIndex).I32(key.motionIndex).U16(key.loopLimit).I32(key.skillId);
        WriteName(WriteName(out, key.fileName), key.secondFileName);
        // The count of follow-ups must directly precede their records, as nothing else marks where
        // they end.
        out.I32(key.depthOffset).U8(key.useWeapon).U8(key.useOwnerChain).I32(SizeOf(key.endEvents));
        for (const stEndEventData& next : key.endEvents) {
            WriteName(out, next.fileName).I32(next.motionIndex).I32(ToInt(next.endType));
            WritePoint(out, next.offset).U8(next.flag);
        }
        if (key.eventType == Move) {
            out.I32(ToInt(key.move.type)).I32(key.move.frames).Float(key.move.ease);
            // All three points are written for each move, curved or not, so the block always has
            // the same size.
            for (const engine::Vec2 point : {key.move.end, key.move.control1, key.move.control2})
                WritePoint(out, point);
        }
        if (key.IsCameraEvent()) out.Float(key.camera.value).I32(key.camera.holdFrames).I32(key.camera.zoomFrames);
    }

    const Yaml& m_Action;
    Variables m_Variables;
    const AnimationOutlines& m_Animations;
    // The motions of the recipe's own animation; effects look theirs up in m_Animations.
    const std::vector<MotionOutline>& m_Motions;
    CountedList m_Spans;
    CountedList m_FrameEvents;
    CountedList m_KeyEvents;
    // The length of the spans added so far, which is also the start of the next one.
    int m_nLength = 0;
};

}  // namespace

void WriteActions(const Sources& sources, const AnimationOutlines& animations, Output& output) {
    const Variables none;
    for (const Recipe& recipe : ReadRecipes(sources, {"animation", "actions"})) {
        // A recipe without an `animation` setting uses the animation that has its own name.
        const auto animation = animations.find(recipe.settings["animation"].Text(recipe.name));
        if (animation == animations.end()) throw PackError(recipe.Where(), "its animation does not exist");
        const std::vector<Yaml> actions = recipe.settings.MergedList("actions", "id");
        const Variables variables = recipe.settings.With(none);

        ByteWriter out;
        // The number of actions takes 16 bits and comes before them, so the merged list has to be
        // complete by now.
        WriteName(out.U16(kVersion), animation->first + ".nani").U16(SizeOf(actions)).Float(0).Float(0);
        for (const Yaml& action : actions) ActionBuilder(action, variables, animations, animation->second).WriteTo(out);
        // Runs only after all actions are built, so a mistake in one of them throws before
        // anything is written under this name.
        output.Write(recipe.name + ".nact", out.Data(), recipe.Where());
    }
}

}  // namespace pack
