// Feeds experience potions to the heroes.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpItemExp : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ItemExp;

    // The potion that the player feeds.
    void SetSelectItemSID(int serial);
    void UpdateItemCount();
    void RefreshHero();
    // Notes potions fed, for the next report to the server.
    void AddUseItemInfo(int heroId, int count);
    // Passes the tick on to the hero list.
    void OnSlotBtnDownTimeTick(float dt);
};
