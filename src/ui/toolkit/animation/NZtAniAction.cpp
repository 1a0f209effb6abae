/*
 * Plays the numbered actions of a script, mapping the frames of an action to frames of motions. A
 * step turns time into action frames, and PerformFrame handles each: control events first, which
 * may move the frame or start another action, then the picture, the signal events and the key
 * events. PlayAction performs the new action's first frame at once, possibly from inside another
 * frame; the start count tells that outer frame to stop.
 */
#include "ui/toolkit/animation/NZtAniAction.h"

#include <utility>

#include "core/Containers.h"

// Hands out a share of the action, so a caller that keeps it can go on reading its events even if
// a callback deletes the action from the script.
NZtAniAction::SharedAction NZtAniAction::FindAction(int id) const {
    const SharedAction* action = FindBy(m_Script.actions, &NZtAction::GetID, id);
    return action ? *action : nullptr;
}

void NZtAniAction::AddZtAction(NZtAction action) {
    m_Script.actions.push_back(std::make_shared<const NZtAction>(std::move(action)));
}

void NZtAniAction::DeleteAction(int id) {
    EraseBy(m_Script.actions, &NZtAction::GetID, id);
}

void NZtAniAction::PlayAction(int id) {
    const StartGuard guard(*this);
    // Set and counted even if the id is unknown or the budget is spent, so a frame that asked for
    // the switch does not go on with the old action.
    m_nCurAction = id;
    ++m_nStartCount;
    if (!GetZtAction(id) || guard.IsOverBudget()) return;
    m_bDone = m_bHeld = false;
    m_nActionFrame = m_nRepeatCount = 0;
    // An action that ended left its node, and a span of the motion shown last would not bring it back there.
    if (engine::Node* owner = GetOwner()) RunOn(*owner);
    PerformFrame();
}

void NZtAniAction::RefreshCurAction() {
    const StartGuard guard(*this);
    if (guard.IsOverBudget()) return;
    const SharedAction action = FindAction(m_nCurAction);
    const stActionMotData* span = action ? action->GetMotData(m_nActionFrame) : nullptr;
    if (!span) return;
    const std::optional<int> frame = EnterSpan(*span);
    if (!frame || *frame == span->lastFrame) return;
    m_nCurFrame = *frame;
    Redraw(*frame, NAniLayer::eREDRAW::Refresh);
}

void NZtAniAction::step(float dt) {
    // This player is itself one of the running actions.
    const engine::Node* owner = getTarget();
    if (!owner || (!owner->isVisible() && owner->getNumberOfRunningActions() <= 1)) return;
    if (m_bDone || m_bHeld || IsPaused()) {
        // While held, the signal events of the held frame are performed again on every step,
        // whatever its length.
        const SharedAction action = m_bHeld ? FindAction(m_nCurAction) : nullptr;
        if (action) PerformSignalEvents(*action, m_nActionFrame);
        return;
    }
    setElapsed(getElapsed() + dt);
    // A long step performs several frames: three and a half intervals give three, and the rest is
    // kept. An action that ends or holds on the way stops the loop.
    while (TakeFrameTime()) {
        const StartGuard frameBudget(*this, StartGuard::Kind::Frame);
        m_nActionFrame = NextFrame(m_nActionFrame);
        PerformFrame();
    }
}

void NZtAniAction::PerformFrame() {
    const SharedAction action = FindAction(m_nCurAction);
    if (!action) return;
    const unsigned startsBefore = m_nStartCount;
    if (const auto* events = action->GetFrameEvent(m_nActionFrame)) {
        for (const stActionFrameEventData& event : *events) {
            if (event.type == eANI_EVENT_TYPE::Control) PerformControlEvent(event);
        }
    }

    // An action that a switch or a callback started has performed its first frame already.
    if (m_nStartCount != startsBefore) return;
    // Read after the control events, so a loop or jump shows its target at once, though the
    // target's own control events are not run in this pass. The copy keeps picture, signals and
    // keys on one frame even if a callback moves the counter.
    const int frame = m_nActionFrame;
    const stActionMotData* span = action->GetMotData(frame);
    const std::optional<int> motionFrame = span ? EnterSpan(*span) : std::nullopt;
    // Without a span, or past its end, the frame's signal and key events are skipped too.
    if (!motionFrame) return;

    ShowFrame(*motionFrame);
    PerformSignalEvents(*action, frame);
    if (const auto* keys = action->GetActionDataList(frame)) {
        for (const stActionKeyData& key : *keys) PerformKeyEvent(key);
    }
}

void NZtAniAction::PerformControlEvent(const stActionFrameEventData& event) {
    switch (static_cast<eANI_CONTROL>(event.code)) {
        case eANI_CONTROL::Loop:
            setElapsed(0);
            m_nActionFrame = 0;
            if (!EndAtRepeatLimit(event)) RunCallback(eVR_CALLBACK_TYPE::Loop, event.code);
            break;
        case eANI_CONTROL::Jump:
            if (EndAtRepeatLimit(event)) break;
            m_nActionFrame = event.target;
            RunCallback(eVR_CALLBACK_TYPE::Jump, event.code);
            break;
        case eANI_CONTROL::Switch: PlayAction(event.target); break;
        case eANI_CONTROL::Hold:
            setElapsed(0);
            // Steps back so that the frame before the event stays on show: a hold on 20 keeps 19.
            m_nActionFrame = PreviousFrame(m_nActionFrame);
            if (!std::exchange(m_bHeld, true)) RunCallback(eVR_CALLBACK_TYPE::Hold, event.code);
            break;
        case eANI_CONTROL::End: EndAction(event); break;
    }
}

bool NZtAniAction::EndAtRepeatLimit(const stActionFrameEventData& event) {
    // With a limit of 3, the first two passes count 1 and 2 and go on, and the third ends the
    // action. A limit of 0 or less neither counts nor ends. The action's loops and jumps share one
    // counter.
    if (event.repeatLimit <= 0 || ++m_nRepeatCount < event.repeatLimit) return false;
    m_nRepeatCount = 0;
    EndAction(event);
    return true;
}

void NZtAniAction::EndAction(const stActionFrameEventData& event) {
    // Set before the callback, which may start a new action and so clear the flag; set afterwards,
    // it would end that new action.
    m_bDone = true;
    RunCallback(eVR_CALLBACK_TYPE::End, event.code);
}

std::optional<int> NZtAniAction::EnterSpan(const stActionMotData& span) {
    if (span.motionIndex != m_nShownMotion) {
        m_nShownMotion = span.motionIndex;
        PlayMotionByAction(span.motionIndex, GetOwner());
    }
    // For a span that starts at 10 and shows frames 5 to 8, action frame 12 gives 7, while 14
    // gives 9, which is past the end. The 64-bit sum keeps extreme frame numbers from overflowing.
    const std::int64_t frame = std::int64_t{span.firstFrame} + m_nActionFrame - span.startFrame;
    return frame <= span.lastFrame ? std::optional(static_cast<int>(frame)) : std::nullopt;
}

// The caller must hold a share of the action throughout, since a callback may delete it while its
// list is being read.
void NZtAniAction::PerformSignalEvents(const NZtAction& action, int frame) {
    const auto* events = action.GetFrameEvent(frame);
    if (!events) return;
    for (const stActionFrameEventData& event : *events) {
        const std::optional<eVR_CALLBACK_TYPE> type = SignalCallbackOf(event.type);
        if (type == eVR_CALLBACK_TYPE::Effect) {
            RunCallback(*type, &event);
        } else if (type) {
            RunCallback(*type, type == eVR_CALLBACK_TYPE::Trigger ? event.target : event.code);
        }
    }
}
