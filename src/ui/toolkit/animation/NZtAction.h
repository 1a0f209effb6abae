// One numbered action of an action sequence: a timeline of motion spans, frame events and key events.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/toolkit/animation/ActionRecords.h"

class NZtAction {
public:
    template <class Event>
    using Timeline = std::map<int, std::vector<Event>>;

    // Without a name it is called "[id]".
    explicit NZtAction(int id);
    NZtAction(int id, std::string name) : m_nID(id), m_strName(std::move(name)) {}

    int GetID() const { return m_nID; }
    const std::string& GetName() const { return m_strName; }

    // The span that starts last at or before the frame, or null.
    const stActionMotData* GetMotData(int frame) const;
    int GetMotMaxFrame() const;
    // Null for a frame without such events.
    const std::vector<stActionFrameEventData>* GetFrameEvent(int frame) const;
    const std::vector<stActionKeyData>* GetActionDataList(int frame) const;
    const Timeline<stActionFrameEventData>& GetFrameEvents() const { return m_FrameEvents; }
    const Timeline<stActionKeyData>& GetKeyEvents() const { return m_KeyEvents; }

    // A second span with the same start frame is refused.
    bool AddMotionData(const stActionMotData& span) { return m_Spans.emplace(span.startFrame, span).second; }
    void AddFrameEvent(const stActionFrameEventData& event) { m_FrameEvents[event.frame].push_back(event); }
    void AddEvent(const stActionKeyData& key) { m_KeyEvents[key.frame].push_back(key); }

    // Editing. An event is named by its frame and its place in that frame's list; each tells whether it was there.
    bool DeleteMotionData(int startFrame) { return m_Spans.erase(startFrame) > 0; }
    bool SetFixMotionData(int startFrame, const stActionMotData& span);
    bool DeleteFrameEvent(int frame, int index);
    bool SetFixFrameEvent(int frame, int index, const stActionFrameEventData& event);
    bool DeleteEvent(int frame, int index);
    bool SetFixEvent(int frame, int index, const stActionKeyData& key);

private:
    int m_nID;
    std::string m_strName;
    std::map<int, stActionMotData> m_Spans;
    Timeline<stActionFrameEventData> m_FrameEvents;
    Timeline<stActionKeyData> m_KeyEvents;
};
