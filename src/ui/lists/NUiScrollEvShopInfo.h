// The offers of a rotating shop.
#pragma once

#include "ui/lists/NUiScrollBase.h"

class NUiScrollEvShopInfo : public NUiScrollBase {
public:
    static constexpr int kNoTip = -1;

    void SetVisibleTip(int index);
};
