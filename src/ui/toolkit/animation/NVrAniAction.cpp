/*
 * Plays the motions of an animation on a node, turning elapsed time into frames and running the
 * events stored at each frame. A step takes one frame interval at a time; for each it lets control
 * events change the frame, then draws, then fires the sound and other signal events. Events and
 * callbacks may start motions again from inside a running call, so guards count nested starts and
 * stop endless chains. The current motion, frame, elapsed time and the done and held flags are
 * shared by all of this, and any callback may have changed them on return.
 */
#include "ui/toolkit/animation/NVrAniAction.h"

#include <algorithm>
#include <utility>

#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "engine/base/Time.h"
#include "engine/scene/Director.h"

using engine::Node;
using eREDRAW = NAniLayer::eREDRAW;

NVrAniAction::StartGuard::StartGuard(NVrAniAction& player, Kind kind) : m_pPlayer(&player) {
    // Only the outermost guard resets the count, so starts made by events and callbacks inside it
    // add up. A guard of kind Frame opens such a scope without counting as a start.
    if (player.m_nNestedStarts++ == 0) player.m_nStartsInCall = 0;
    if (kind == Kind::Start) ++player.m_nStartsInCall;
}

bool NVrAniAction::StartGuard::IsOverBudget() const {
    // An action's start counts twice, with the start of its span's motion; content chains two or three.
    constexpr int kMostStartsACall = 64;
    // The 64th start still goes through and the 65th is refused.
    return m_pPlayer->m_nStartsInCall > kMostStartsACall;
}

NAniMotion* NVrAniAction::GetMotion(int index) {
    return AtOrNull(m_Motions, index);
}

const NAniMotion* NVrAniAction::GetCurMotion() const {
    return AtOrNull(m_Motions, m_nCurMotion);
}

int NVrAniAction::GetMaxFrame() const {
    const NAniMotion* motion = GetCurMotion();
    return motion ? motion->GetFrameCount() : 0;
}

void NVrAniAction::PlayMotion(int index, Node* node) {
    if (!GetMotion(index) || !node) return;
    setElapsed(0);
    // Cleared before the start, because the events of frame 0 may already hold or end the new
    // motion.
    m_bDone = m_bHeld = false;
    PlayMotionByAction(index, node);
}

void NVrAniAction::PlayMotion(std::string_view name, Node* node) {
    PlayMotion(IndexBy(m_Motions, &NAniMotion::GetName, name), node);
}

void NVrAniAction::PlayMotionByAction(int index, Node* node) {
    const StartGuard guard(*this);
    if (!GetMotion(index) || !node || guard.IsOverBudget()) return;
    // Has to come before m_nCurMotion changes, while that index still names the motion to hide.
    HideCurMotion();
    m_nCurFrame = 0;
    m_nCurMotion = index;
    RunOn(*node);

    Redraw(0, eREDRAW::Start);
    FireControlEvents();
    FireSignalEvents();
}

// A player loaded on one node and first started on another takes its sprites along, as a running one does.
void NVrAniAction::RunOn(Node& node) {
    if (getTarget() == &node) return;
    const bool movesOver = GetOwner() != &node;
    node.runAction(this);
    if (!movesOver) return;
    RemoveSprites();
    CreateSprites(node);
}

void NVrAniAction::SetOwner(Node* node) {
    m_pOwner = node;
    m_OwnerLife = engine::Lifetime(node);
}

void NVrAniAction::SetCurMotionFrame(int frame) {
    m_nCurFrame = frame;
    // A negative frame is only stored: nothing is drawn and no events fire.
    if (frame >= 0) RefreshCurMotion();
}

void NVrAniAction::RefreshCurMotion() {
    const StartGuard guard(*this);
    if (guard.IsOverBudget()) return;
    Redraw(m_nCurFrame, eREDRAW::Refresh);
    FireControlEvents();
    FireSignalEvents();
}

void NVrAniAction::step(float dt) {
    if (m_bDone || m_bHeld || m_bPaused) {
        // A held player takes no more time but repeats the signal events of its frame on every
        // step, even while paused.
        if (m_bHeld) FireSignalEvents();
        return;
    }
    setElapsed(getElapsed() + dt);
    // Catches up after a long step: with an interval of 0.1, a dt of 0.25 from zero plays two
    // frames and leaves 0.05. A control event that sets the elapsed time to 0 drops what is left.
    while (TakeFrameTime()) {
        const StartGuard frameBudget(*this, StartGuard::Kind::Frame);
        m_nCurFrame = NextFrame(m_nCurFrame);
        // Also ends the catching up when an End event of the previous round has set the flag,
        // since End leaves the elapsed time alone.
        if (m_bDone) return;
        // Control events come first so that the frame they lead to is the one shown: a Loop on
        // frame 30 makes frame 0 the one drawn, and the signal events of frame 0 the ones fired.
        FireControlEvents();
        ShowFrame(m_nCurFrame);
        FireSignalEvents();
    }
}

bool NVrAniAction::TakeFrameTime() {
    const float interval = engine::Director::instance().getFrameInterval();
    if (!getTarget() || !engine::HasElapsed(getElapsed(), interval)) return false;
    setElapsed(getElapsed() - interval);
    return true;
}

void NVrAniAction::ShowFrame(int frame) {
    m_nCurFrame = frame;
    const Node* owner = GetOwner();
    // Under a hidden owner only the drawing is skipped; frames and events go on.
    if (owner && owner->isVisibleInTree()) Redraw(frame, eREDRAW::Step);
}

void NVrAniAction::Redraw(int frame, eREDRAW redraw) {
    ForEachCurLayer([&](NAniLayer& layer) { layer.UpdateKeyData(*this, frame, redraw); });
}

std::vector<stEventKey> NVrAniAction::GetCurEvents() const {
    const NAniMotion* motion = GetCurMotion();
    return motion ? motion->GetEvents(m_nCurFrame) : std::vector<stEventKey>();
}

void NVrAniAction::FireControlEvents() {
    for (const stEventKey& event : GetCurEvents()) {
        if (event.type == eANI_EVENT_TYPE::Control && !FireControlEvent(event)) return;
    }
}

// Returns whether the remaining control events of the frame may still run. Switch and End return
// false, as the motion they belong to is over.
bool NVrAniAction::FireControlEvent(const stEventKey& event) {
    const auto goToFrame = [this](int frame) {
        setElapsed(0);
        m_nCurFrame = frame;
    };
    switch (static_cast<eANI_CONTROL>(event.code)) {
        case eANI_CONTROL::Loop:
            goToFrame(0);
            RunCallback(eVR_CALLBACK_TYPE::Loop, event.code);
            break;
        case eANI_CONTROL::Jump:
            goToFrame(event.argument);
            RunCallback(eVR_CALLBACK_TYPE::Jump, event.code);
            break;
        case eANI_CONTROL::Switch:
            goToFrame(0);
            // If the target motion does not exist, PlayMotion does nothing and the current motion
            // goes on from frame 0.
            PlayMotion(event.argument, GetOwner());
            return false;
        case eANI_CONTROL::Hold:
            goToFrame(PreviousFrame(m_nCurFrame));
            // The flag is set before the callback runs, so a callback that starts another motion
            // is not held afterwards. Another Hold while it is set stays silent.
            if (!std::exchange(m_bHeld, true)) RunCallback(eVR_CALLBACK_TYPE::Hold, event.code);
            break;
        case eANI_CONTROL::End:
            // Set before the callback for the same reason: a motion started there clears it and
            // keeps playing.
            m_bDone = true;
            RunCallback(eVR_CALLBACK_TYPE::End, event.code);
            return false;
    }
    return true;
}

void NVrAniAction::FireSignalEvents() {
    for (const stEventKey& event : GetCurEvents()) {
        if (event.type == eANI_EVENT_TYPE::Sound && !event.fileName.empty()) {
            g_pNStage->PlayEffectSound(event.fileName, false);
        }
        // A sound event runs its callback too, even with an empty file name; control events have
        // no signal callback and are passed over.
        if (const auto type = SignalCallbackOf(event.type)) RunCallback(*type, event.code);
    }
}

std::optional<eVR_CALLBACK_TYPE> NVrAniAction::SignalCallbackOf(eANI_EVENT_TYPE type) {
    switch (type) {
        case eANI_EVENT_TYPE::Sound: return eVR_CALLBACK_TYPE::Sound;
        case eANI_EVENT_TYPE::Collision: return eVR_CALLBACK_TYPE::Collision;
        case eANI_EVENT_TYPE::Effect: return eVR_CALLBACK_TYPE::Effect;
        case eANI_EVENT_TYPE::Trigger: return eVR_CALLBACK_TYPE::Trigger;
        default: return std::nullopt;
    }
}

void NVrAniAction::AddCallback(NVrCallback callback, eVR_CALLBACK_TYPE type) {
    if (callback) m_Callbacks.emplace(type, std::move(callback));
}

void NVrAniAction::RunCallback(eVR_CALLBACK_TYPE type, int value) {
    RunCallback(type, stVrEvent{this, value, nullptr});
}

void NVrAniAction::RunCallback(eVR_CALLBACK_TYPE type, const stActionFrameEventData* frameEvent) {
    RunCallback(type, stVrEvent{this, 0, frameEvent});
}

void NVrAniAction::RunCallback(eVR_CALLBACK_TYPE type, const stVrEvent& event) {
    const auto found = m_Callbacks.find(type);
    if (found == m_Callbacks.end()) return;
    // A callback may delete itself.
    const NVrCallback callback = found->second;
    callback.RunFun(event);
}
