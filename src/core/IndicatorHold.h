// One level of the busy indicator, without its spinner, for as long as an animation runs. However often it is raised
// or lowered it counts once, so an animation that is cut short cannot leave the game locked.
#pragma once

#include <utility>

#include "core/NIndicator.h"

class IndicatorHold {
public:
    IndicatorHold() = default;
    IndicatorHold(const IndicatorHold&) = delete;
    IndicatorHold& operator=(const IndicatorHold&) = delete;
    ~IndicatorHold() { Lower(); }

    void Raise() {
        if (!std::exchange(m_bRaised, true)) g_pNIndicator->StartIndicator(NIndicator::kNoTimeOut, false);
    }
    void Lower() {
        if (std::exchange(m_bRaised, false)) g_pNIndicator->StopIndicator();
    }

private:
    bool m_bRaised = false;
};
