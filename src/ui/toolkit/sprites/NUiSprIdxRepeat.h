// A wait that carries a count of sprite frames for whoever finds it running. It changes nothing itself.
#pragma once

#include "engine/actions/Action.h"

class NUiSprIdxRepeat : public engine::TimedAction {
public:
    NUiSprIdxRepeat(float duration, int count) : TimedAction(duration), m_nCount(count) {}

    static engine::Retained<NUiSprIdxRepeat> create(float duration, int count) {
        return engine::Make<NUiSprIdxRepeat>(duration, count);
    }
    int GetCount() const { return m_nCount; }

private:
    const int m_nCount;
};
