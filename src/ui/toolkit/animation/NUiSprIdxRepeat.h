// A wait that carries a count of sprite indices for whoever runs it.
#pragma once

#include "engine/actions/Action.h"

class NUiSprIdxRepeat : public engine::TimedAction {
public:
    static engine::Retained<NUiSprIdxRepeat> create(float duration, int count) {
        return engine::Make<NUiSprIdxRepeat>(duration, count);
    }

    NUiSprIdxRepeat(float duration, int count) : TimedAction(duration), m_nCount(count) {}

    engine::Retained<NUiSprIdxRepeat> clone() const { return create(getDuration(), m_nCount); }
    int GetCount() const { return m_nCount; }

private:
    int m_nCount;
};
