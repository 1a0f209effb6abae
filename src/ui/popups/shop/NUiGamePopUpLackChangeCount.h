// Says that today's stamina purchases are used up.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpLackChangeCount : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::LackChangeCount;

    void SetBuyCount(int left, int maximum);
};
