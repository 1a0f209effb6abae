// Offers stamina for gems, as often a day as the VIP level allows.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpBuyStamina : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::BuyStamina;
    static constexpr int kCashPrice = 50;
    static constexpr int kStaminaBought = 100;

    void SetBuyCount(int left, int maximum);

private:
    void CustomizeByType() override;
    void OnDoneUp();

    int m_nBuyCount = 0;
    int m_nMaxBuyCount = 0;
};
