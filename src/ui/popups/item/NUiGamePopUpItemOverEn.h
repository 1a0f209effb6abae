// Confirms over-enhancing an item with one material of its grade. It stays open for the reply and plays the success.
#pragma once

#include "core/BusyHold.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiGamePopUpItemOverEn : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ItemOverEn;

    // After the server has raised the item.
    void PlayOverAni();

private:
    void CustomizeByType() override;
    void OnDoneUp();
    void OnAniEnd();

    UiAnimation m_AniSuccess;
    BusyHold m_EffectHold;
};
