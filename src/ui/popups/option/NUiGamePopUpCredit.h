// The credits, with a gift for the first reading.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpCredit : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Credit;

    void OnRecvGift();
};
