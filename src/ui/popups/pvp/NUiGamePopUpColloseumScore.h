// The log of the player's colosseum battles.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpColloseumScore : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ColloseumScore;

    void AddInfo(int room, int count, int month, int day, int hour, int minute);
    void UpdateInfo();
};
