// Announces the VIP level that a present has raised the account to, and leads to the VIP screen.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiGamePopUpVipLevelUp : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::VipLevelUp;

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

private:
    void CustomizeByType() override;
    void OnTitleTrigger();
    void OnGoVip();

    UiAnimation m_AniTitle;
};
