/*
 * Looks up and edits the timeline of one action. Spans are keyed by their start frame, one for
 * each, while events sit in a list for each frame. Erasing the last event of a frame drops its
 * list too, and an edited entry moves to the frame that its new data names.
 */
#include "ui/toolkit/animation/NZtAction.h"

#include <algorithm>

#include "core/Containers.h"
#include "core/Format.h"

namespace {

template <class Event>
const std::vector<Event>* EventsAt(const NZtAction::Timeline<Event>& timeline, int frame) {
    const auto found = timeline.find(frame);
    return found != timeline.end() ? &found->second : nullptr;
}

template <class Event>
bool Erase(NZtAction::Timeline<Event>& timeline, int frame, int index) {
    const auto found = timeline.find(frame);
    if (found == timeline.end() || !AtOrNull(found->second, index)) return false;
    found->second.erase(found->second.begin() + index);
    if (found->second.empty()) timeline.erase(found);
    return true;
}

// An event that stays on its frame keeps its place in the list.
template <class Event>
bool Replace(NZtAction::Timeline<Event>& timeline, int frame, int index, Event event) {
    // The event was passed by value, so it outlives this even if the caller took it from the same
    // list.
    if (!Erase(timeline, frame, index)) return false;
    std::vector<Event>& list = timeline[event.frame];
    list.insert(event.frame == frame ? list.begin() + index : list.end(), std::move(event));
    return true;
}

}  // namespace

NZtAction::NZtAction(int id) : NZtAction(id, FormatText("[%d]", id)) {}

const stActionMotData* NZtAction::GetMotData(int frame) const {
    // With spans at 0 and 10, frame 9 gives the first and frame 10 the second. The span may
    // already have run out by that frame; the caller has to check.
    const auto following = m_Spans.upper_bound(frame);
    return following != m_Spans.begin() ? &std::prev(following)->second : nullptr;
}

int NZtAction::GetMotMaxFrame() const {
    int last = 0;
    // A span that starts at 10 and shows motion frames 5 to 8 ends at 13. All are compared, as an
    // earlier span may reach further than a later one.
    for (const auto& [start, span] : m_Spans) last = std::max(last, start + span.lastFrame - span.firstFrame);
    return last;
}

const std::vector<stActionFrameEventData>* NZtAction::GetFrameEvent(int frame) const {
    return EventsAt(m_FrameEvents, frame);
}

const std::vector<stActionKeyData>* NZtAction::GetActionDataList(int frame) const {
    return EventsAt(m_KeyEvents, frame);
}

bool NZtAction::SetFixMotionData(int startFrame, const stActionMotData& span) {
    // Checked before anything is deleted, so a refused edit keeps the old span.
    if (span.startFrame != startFrame && m_Spans.contains(span.startFrame)) return false;
    // Copied because the argument may refer to the very span that is deleted next.
    const stActionMotData fixed = span;
    return DeleteMotionData(startFrame) && AddMotionData(fixed);
}

bool NZtAction::DeleteFrameEvent(int frame, int index) {
    return Erase(m_FrameEvents, frame, index);
}

bool NZtAction::SetFixFrameEvent(int frame, int index, const stActionFrameEventData& event) {
    return Replace(m_FrameEvents, frame, index, event);
}

bool NZtAction::DeleteEvent(int frame, int index) {
    return Erase(m_KeyEvents, frame, index);
}

bool NZtAction::SetFixEvent(int frame, int index, const stActionKeyData& key) {
    return Replace(m_KeyEvents, frame, index, key);
}
