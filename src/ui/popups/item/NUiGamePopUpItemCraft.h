// Confirms crafting a grade-5 item into its next form, with the gold and the four other currencies it takes. It
// stays open for the reply and plays the success.
#pragma once

#include "core/BusyHold.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiGamePopUpItemCraft : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ItemCraft;

    // After the server has made the new item.
    void PlayOverAni();

private:
    void CustomizeByType() override;
    void OnDoneUp();
    void OnAniEnd();

    int m_nNeedGold = 0;
    UiAnimation m_AniSuccess;
    BusyHold m_EffectHold;
};
