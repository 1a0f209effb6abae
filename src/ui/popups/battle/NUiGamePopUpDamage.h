// The damage ranking, with which a fight against another player's team ends.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpDamage : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Damage;

    void PlayTitleAni(bool win, int honorGained);
};
