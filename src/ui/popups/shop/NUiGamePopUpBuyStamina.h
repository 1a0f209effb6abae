// Offers stamina for gems.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpBuyStamina : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::BuyStamina;

    void SetBuyCount(int left, int maximum);
};
