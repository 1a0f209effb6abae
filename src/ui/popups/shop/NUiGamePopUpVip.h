// The offer of the VIP pass, with its price.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpVip : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Vip;
    // The package that the pass is sold as.
    static constexpr int kVipPackage = 1011;

private:
    void CustomizeByType() override;
};
