// The offers of a rotating shop.
#pragma once

#include "engine/scene/Node.h"

class NUiScrollEvShopInfo : public engine::Node {
public:
    static constexpr int kNoTip = -1;

    void SetVisibleTip(int index);
};
