// The choice of the hero that stands for the player on the hub and before other players.
#pragma once

#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/TabBar.h"

class NUiGamePopUpAvatar : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Avatar;

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    // The first shows the list from its start, the second keeps its place.
    void UpdateHero();
    void RefreshHero();

private:
    void CustomizeByType() override;
    void OnCompleteOpen() override;

    void SetSelectHeorMenu(int tab);
    void OnCloseUp();

    TabBar m_HeroTabs{eTAB_STYLE::Inven};
    const engine::Retained<NUiScrollCharInfo> m_UiScrollChar = engine::Make<NUiScrollCharInfo>(HeroListType::Avatar);
};
