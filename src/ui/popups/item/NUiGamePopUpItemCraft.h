// Confirms crafting an item into its next form.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpItemCraft : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ItemCraft;

    void PlayOverAni();
};
