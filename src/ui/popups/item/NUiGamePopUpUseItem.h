// The popup in which the potions for the two quick slots are chosen.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpUseItem : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::UseItem;
    void ReUpdateList();
    void UpdateSlot();
};
