// The screen of the six rotating shops: a tab for each, the time to the next change of goods, the shop's currency,
// and a refresh for gems. The list of offers sells them.
#pragma once

#include "core/BusyHold.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/TabBar.h"

class NUiScrollEvShopInfo;

class NUiGameEventShop : public NUiGame {
public:
    NUiGameEventShop();
    ~NUiGameEventShop() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    // The shop kind on show; another one fades the list over to it.
    void SetSubUiType(int kind) override;
    void SetSelectMenu(int tab);
    void UpdateTimeInfo();

    void UpdateInfo();
    NUiScrollEvShopInfo* getScrollShop() const;
    // Writes the amount, as plain digits, into the currency text.
    void ShowCurrency(int amount);
    void UpdateMoneyInfo();
    // After a purchase: the same offers, where they stood.
    void RefreshInfo();
    void PlayRefreshList();
    void PlaySoldOut(int offerId);
    void PlayBuySlot(int slotId);

protected:
    void OnCompleteOpen() override;
    void OnCompleteClose() override;
    void onExit() override;

private:
    void OnMenuUp(int tab);
    void OnRefreshUp();
    void PlayGoAnotherShopList();
    void OnGoAnotherShopFadeOutEnd();
    void OnRefreshFadeOutEnd();
    void OnFadeInEnd();
    void FadeList(bool in, void (NUiGameEventShop::*then)());

    TabBar m_Tabs;
    engine::Retained<NUiText> m_UiTextTitle;
    engine::Retained<NUiText> m_UiTextMoney;
    engine::Retained<NUiPane> m_UiPaneMoneyIcon;
    engine::Retained<NUiScrollEvShopInfo> m_ScrollShop;
    BusyHold m_Busy;
};
