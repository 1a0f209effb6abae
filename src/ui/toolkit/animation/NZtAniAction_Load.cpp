/*
 * Reads a binary action script and makes a player of it, or just a parse for the stage to keep.
 * `Load` takes the script from a preloaded parse if there is one, and otherwise has `ReadScript`
 * walk the file through `ActionReader`. The version number at the head of the file decides which
 * fields are present. Only with a script in hand does the player drop its old state and start the
 * key-frame animation that the script names. A preload stops before that and queues the named
 * files instead.
 */
#include "battle/stage/NStage.h"
#include "ui/toolkit/ResourceName.h"
#include "ui/toolkit/animation/NZtAniAction.h"
#include "ui/toolkit/animation/ReadRecords.h"

using engine::Retained;

namespace {

// The version that brought each field.
enum Since {
    kOneEndEvent = 2,
    kEndEventList = 3,
    kEndEventFlag = 4,
    kDepthOffset = 5,
    kMoveBlock = 6,
    kActionName = 7,
    kFrameEventFile = 8,
    kCameraBlock = 9,
    kWeaponFlag = 10,
    kOwnerChainFlag = 11,
};

// Reads strictly in file order from a `FileMem` that it shares with `ReadScript`. A field read
// although the file lacks it, or left unread although it is there, shifts everything after it.
class ActionReader {
public:
    // The version is the first value in the file, so the reader must be built before anything else
    // is read.
    explicit ActionReader(FileMem& file) : m_File(file), m_nVersion(file.Get<std::int16_t>()) {}

    std::string Name() { return ReadResourceName<std::int16_t>(m_File); }

    NZtAction ReadAction() {
        const int id = Int();
        SkipInt();
        NZtAction action = Has(kActionName) ? NZtAction(id, Name()) : NZtAction(id);
        // The braces matter: they guarantee that the four reads run from left to right, which
        // plain function arguments would not.
        List([&] { action.AddMotionData({Int(), Int(), Int(), Int()}); });
        // The file groups the events, but the groups are flattened here: groups of two and three
        // events end as five `AddFrameEvent` calls, and each event brings its own frame.
        List([&] { List([&] { action.AddFrameEvent(ReadFrameEvent()); }); });
        List([&] {
            // Each group of key events opens with an integer that is not used but must be passed
            // over to reach the count of the list.
            SkipInt();
            List([&] { action.AddEvent(ReadKeyEvent()); });
        });
        return action;
    }

private:
    // Fields add up over the versions: a file of version 6 has the depth offset (5) and the move
    // block (6), but no action names (7).
    bool Has(Since field) const { return m_nVersion >= field; }
    int Int() { return m_File.Get<std::int32_t>(); }
    void SkipInt() { m_File.Skip(sizeof(std::int32_t)); }
    engine::Vec2 Point() { return ReadPoint(m_File); }
    template <class ReadOne>
    void List(ReadOne readOne) {
        ReadRecords<std::int32_t>(m_File, readOne);
    }

    stActionFrameEventData ReadFrameEvent() {
        stActionFrameEventData event;
        event.frame = Int();
        event.repeatLimit = Int();
        event.target = Int();
        event.code = Int();
        event.type = m_File.Get<eANI_EVENT_TYPE>();
        // This name has a 32-bit length, unlike those read by `Name()` with 16 bits. Older files
        // have no length at all, and a length of zero or less leaves the name empty.
        const int nameLength = Has(kFrameEventFile) ? Int() : 0;
        if (nameLength > 0) event.fileName = ReadResourceName(m_File, nameLength);
        return event;
    }

    stActionKeyData ReadKeyEvent() {
        stActionKeyData key;
        key.frame = Int();
        key.eventType = m_File.Get<eACTION_EVENT_TYPE>();
        key.posType = m_File.Get<eACTION_POS_TYPE>();
        key.moveType = m_File.Get<eEFFECT_MOVE_TYPE>();
        key.position = Point();
        key.anchor = Point();
        key.layerIndex = Int();
        key.motionIndex = Int();
        key.loopLimit = m_File.Get<std::int16_t>();
        key.skillId = Int();
        key.fileName = Name();
        key.secondFileName = Name();
        if (Has(kDepthOffset)) key.depthOffset = Int();
        if (Has(kWeaponFlag)) key.useWeapon = m_File.Get<bool>();
        if (Has(kOwnerChainFlag)) key.useOwnerChain = m_File.Get<bool>();
        key.endEvents = ReadEndEvents();
        // The block exists only for move events, so the test needs the event type read above;
        // reading it for another type would eat into the next record.
        if (Has(kMoveBlock) && key.eventType == eACTION_EVENT_TYPE::Move) {
            key.move = {m_File.Get<eACTION_MOVE_TYPE>(), Int(), m_File.Get<float>(), Point(), Point(), Point()};
        }
        if (Has(kCameraBlock) && key.IsCameraEvent()) key.camera = {m_File.Get<float>(), Int(), Int()};
        return key;
    }

    // Three layouts: from version 3 a counted list, in version 2 exactly one event, before that
    // nothing. The single event is always stored, so a negative motion index marks it as absent
    // and it is read but dropped.
    std::vector<stEndEventData> ReadEndEvents() {
        std::vector<stEndEventData> events;
        if (Has(kEndEventList)) {
            List([&] { events.push_back(ReadEndEvent()); });
        } else if (Has(kOneEndEvent)) {
            const stEndEventData event = ReadEndEvent();
            if (event.motionIndex >= 0) events.push_back(event);
        }
        return events;
    }

    // Version 2 holds the name and motion only, version 3 adds the end type and the offset, and
    // version 4 the flag.
    stEndEventData ReadEndEvent() {
        stEndEventData event;
        event.fileName = Name();
        event.motionIndex = Int();
        if (Has(kEndEventList)) {
            event.endType = m_File.Get<eACTION_END_TYPE>();
            event.offset = Point();
        }
        if (Has(kEndEventFlag)) event.flag = m_File.Get<bool>();
        return event;
    }

    FileMem& m_File;
    int m_nVersion;
};

template <class Event, class Visit>
void ForEachEvent(const NZtAction::Timeline<Event>& timeline, Visit visit) {
    for (const auto& [frame, events] : timeline) {
        for (const Event& event : events) visit(event);
    }
}

}  // namespace

Retained<NZtAniAction> NZtAniAction::createAction(const std::string& path, engine::Node* node) {
    const auto player = engine::Make<NZtAniAction>();
    return player->Init(path, node) ? player : nullptr;
}

Retained<NZtAniAction> NZtAniAction::createActionOnlyNani(const std::string& path, engine::Node* node) {
    const auto player = engine::Make<NZtAniAction>();
    return player->InitOnlyNani(path, node) ? player : nullptr;
}

// The stage keeps the parse beside those of the animations, so that a missile costs no file read during the fight.
void NZtAniAction::preLoadAction(const std::string& path) {
    // This player gets no node and is never run; it serves only as the holder of the script that a
    // later `Load` of the same path copies.
    const auto parse = engine::Make<NZtAniAction>();
    if (parse->Load(path, nullptr, true)) g_pNStage->AddPreLoadNani(path, parse);
}

bool NZtAniAction::InitOnlyNani(const std::string& path, engine::Node* node) {
    if (!NVrAniAction::Init(path, node)) return false;
    PlayMotion(0, node);
    return true;
}

bool NZtAniAction::Load(const std::string& path, engine::Node* node, bool preloadOnly) {
    // A preloaded entry of another animation class fails the cast, and the file is then read as
    // usual.
    const auto* preloaded = dynamic_cast<const NZtAniAction*>(FindPreloaded(path));
    // Copying a preloaded script copies only shared pointers, so the players of one file use the
    // same unchanging actions.
    std::optional<stScript> script = preloaded ? preloaded->m_Script : ReadScript(path);
    // Nothing has been touched yet, so a failed load leaves the player as it was.
    if (!script) return false;

    // Holds the player until the function returns, in case `Clear` lets go of the last other
    // reference to it.
    const Retained<NZtAniAction> keepAlive(this);
    Clear();
    // Must follow `Clear`, which empties `m_Script`.
    m_Script = std::move(*script);
    if (preloadOnly) {
        QueueNamedFiles();
        return true;
    }
    m_strActionFileName = path;
    // The result is not checked: a script whose animation cannot be loaded still counts as loaded.
    InitOnlyNani(m_Script.animationName, node);
    // The events fire also when the animation is missing.
    if (node && !getTarget()) RunOn(*node);
    if (g_pNStage->GetSceneType() == eSCENE_TYPE::Loading) PreLoadSounds();
    return true;
}

// The layout is version, animation name, 16-bit action count, two floats that are passed over, and
// then the actions. Only a file that cannot be opened gives no script; a truncated one gives the
// actions up to and including the one that was cut.
std::optional<NZtAniAction::stScript> NZtAniAction::ReadScript(const std::string& path) {
    std::optional<FileMem> file = FileMem::Open(path);
    if (!file) return std::nullopt;

    ActionReader reader(*file);
    // Building the reader has already consumed the version, so the name is next.
    stScript script{reader.Name(), {}};
    const int count = file->Get<std::uint16_t>();
    file->Skip(2 * sizeof(float));
    for (int i = 0; i < count && !file->IsOverrun(); ++i) {
        script.actions.push_back(std::make_shared<const NZtAction>(reader.ReadAction()));
    }
    return script;
}

void NZtAniAction::QueueNamedFiles() const {
    // Generic, because frame events, key events and end events are unrelated types that each have
    // a `fileName`.
    const auto queue = [](const auto& event) { g_pNStage->AddPreLoadFile(event.fileName); };
    g_pNStage->AddPreLoadFile(m_Script.animationName);
    for (const SharedAction& action : m_Script.actions) {
        ForEachEvent(action->GetFrameEvents(), queue);
        ForEachEvent(action->GetKeyEvents(), [&](const stActionKeyData& key) {
            for (const stEndEventData& followUp : key.endEvents) queue(followUp);
            queue(key);
        });
    }
}

// Looks only at key events of type `Sound`, the ones for which `PerformKeyEvent` plays their file.
void NZtAniAction::PreLoadSounds() const {
    for (const SharedAction& action : m_Script.actions) {
        ForEachEvent(action->GetKeyEvents(), [](const stActionKeyData& key) {
            if (key.eventType == eACTION_EVENT_TYPE::Sound) g_pNStage->PreLoadEffectSound(key.fileName);
        });
    }
}

void NZtAniAction::Clear() {
    // Gives up this player's references only; an action that another player or a preloaded parse
    // still holds lives on.
    m_Script = {};
    m_nShownMotion = 0;
    NVrAniAction::Clear();
}
