// The countdown that is shown while the player leaves the colosseum.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpColloseumExit : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ColloseumExit;

    void SetTime(int seconds);
};
