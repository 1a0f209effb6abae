// Feeds experience potions to heroes picked from a list, by taps or by holding a hero. Each potion counts on the
// device at once; the server hears of them together, two seconds after the last, or when the popup closes.
#pragma once

#include <vector>

#include "net/web/NHttpConnector.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/TabBar.h"

class NUiGamePopUpItemExp : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ItemExp;

    // The potion to feed; one that the bag lacks is ignored.
    void SetSelectItemSID(int serial);
    void UpdateItemCount();
    // The first shows the list from its start, the second keeps its place.
    void UpdateHero();
    void RefreshHero();
    // Notes potions fed, for the next report to the server.
    void AddUseItemInfo(int heroId, int count);
    // Passes the tick on to the hero list.
    void OnSlotBtnDownTimeTick(float dt);
    void UpdateSendTick(float dt);

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    const std::vector<stUseExpInfo>& GetPendingUses() const { return m_vecUseInfo; }

    static constexpr float kSendDelay = 2.0f;

private:
    void CustomizeByType() override;
    void OnCompleteOpen() override;

    void SetSelectHeorMenu(int tab);
    void SendPendingUses();

    TabBar m_HeroTabs{eTAB_STYLE::Inven};
    int m_nItemSID = -1;
    const engine::Retained<NUiScrollCharInfo> m_UiScrollChar = engine::Make<NUiScrollCharInfo>(HeroListType::ExpPotion);
    engine::Retained<NUiText> m_UiTextCount;
    std::vector<stUseExpInfo> m_vecUseInfo;
    float m_fSendTime = 0;
};
