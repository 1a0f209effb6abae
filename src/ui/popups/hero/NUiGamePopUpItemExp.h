// Feeds experience potions to the heroes.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpItemExp : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ItemExp;

    void UpdateItemCount();
    void RefreshHero();
};
