// Says that today's stamina purchases are used up, and offers the shop, where a higher VIP level is bought.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpLackChangeCount : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::LackChangeCount;

    void SetBuyCount(int left, int maximum);

private:
    void CustomizeByType() override;
    void OnDoneUp();
};
