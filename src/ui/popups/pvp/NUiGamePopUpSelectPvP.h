// The choice between the arena and day PvP, each open from a level of its own.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpSelectPvP : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::SelectPvP;

private:
    void CustomizeByType() override;

    void OnArenaPvpUp();
    void OnDayPvpUp();
    void OnCloseUp();
    // True when the player may go, else says from which level.
    static bool PassLevelGate(int openingLevel, int modeName);
};
