// One level of the busy indicator, without time-out, for as long as an animation must not be disturbed.
// It is lowered at the latest when its holder goes, as a scene switch may cut that animation short.
#pragma once

#include <utility>

#include "core/NIndicator.h"

class BusyHold {
public:
    BusyHold() = default;
    BusyHold(const BusyHold&) = delete;
    BusyHold& operator=(const BusyHold&) = delete;
    ~BusyHold() { Lower(); }

    // With `spinner`, the platform's own spinner shows as well.
    void Raise(bool spinner = false) {
        if (!std::exchange(m_bRaised, true)) g_pNIndicator->StartIndicator(NIndicator::kNoTimeOut, spinner);
    }
    void Lower() {
        if (std::exchange(m_bRaised, false)) g_pNIndicator->StopIndicator();
    }
    bool IsRaised() const { return m_bRaised; }

private:
    bool m_bRaised = false;
};
