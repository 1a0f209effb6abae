// The busy indicator. While it is raised no touch or key reaches the game, and the Java part may show its spinner.
// Waits can overlap, so every StartIndicator needs its own StopIndicator.
#pragma once

#include "core/NSingleton.h"
#include "engine/scene/Node.h"

class NIndicator : public engine::Node, public NSingleton<NIndicator> {
public:
    static constexpr float kNoTimeOut = 0;

    // Lets the time-out run although the node belongs to no scene.
    void Init();

    // A time-out above 0 lowers the indicator once, after that many seconds. Any start cancels an earlier time-out.
    void StartIndicator(float timeOut = kNoTimeOut, bool nativeSpinner = true);
    void StopIndicator();
    void TimeOut(float elapsed);

    // Starts minus stops; it may go below 0.
    int GetCount() const { return m_nCount; }

private:
    int m_nCount = 0;
};

extern NIndicator* const g_pNIndicator;
