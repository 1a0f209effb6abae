// Confirms over-enhancing an item.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpItemOverEn : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ItemOverEn;

    void PlayOverAni();
};
