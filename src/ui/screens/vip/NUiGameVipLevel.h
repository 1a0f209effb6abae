// The VIP levels: the account's own and its progress, and a page for each level with the package that it opens.
#pragma once

#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/animation/UiAnimation.h"

struct TblVip;

class NUiGameVipLevel : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    // Hiding it leads back to the shop when the shop opened it.
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    void InitInfo();
    void UpdateMyInfo();
    void UpdateLevelInfo();
    void SetSelectLevel(int level);
    // The page on show; level 0 shows as level 1.
    int GetShownLevel() const;

private:
    void OnRightUp();
    void OnLeftUp();
    void OnBuyVipLevelItemUp();
    void OnGoChargeUp();

    engine::Retained<NUiPane> m_UiPaneVipPackageAni;
    UiAnimation m_AniVipPackage;
    engine::Retained<NUiButton> m_UiBtnVipLevelRight;
    engine::Retained<NUiButton> m_UiBtnVipLevelLeft;
    engine::Retained<NUiPane> m_UiPaneRightAni;
    UiAnimation m_AniRight;
    engine::Retained<NUiPane> m_UiPaneLeftAni;
    UiAnimation m_AniLeft;
    int m_nSelectLevel = 0;
};
