// Shows what merging two items would cost. The server offers no merging, so it only closes.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpItemSum : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ItemSum;

private:
    void CustomizeByType() override;
};
