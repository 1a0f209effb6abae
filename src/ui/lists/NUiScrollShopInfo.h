// The products under one of the shop's tabs, in columns of two slots. A slot shows its product's picture, price and
// bonus, and for items and shields a tip; its buy button asks to confirm the purchase, or offers the shop's gems.
#pragma once

#include <array>

#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/animation/UiAnimation.h"

struct TblShop;

class NUiScrollShopInfo;

struct stUiShopItemSlot {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextName;
    engine::Retained<NUiPane> m_UiPaneUseItem;
    engine::Retained<NUiPane> m_UiPaneUseItemIcon;
    engine::Retained<NUiPane> m_UiPaneUseItemEdge;
    engine::Retained<NUiText> m_UiPaneUseItemCount;
    engine::Retained<NUiPane> m_UiPaneAniIcon;
    UiAnimation m_AniIcon;
    engine::Retained<NUiButton> m_UiBtnBuy;
    engine::Retained<NUiPane> m_UiPanePriceCash;
    engine::Retained<NUiText> m_UiTextPriceCash;
    engine::Retained<NUiText> m_UiTextPriceReal;
    engine::Retained<NUiText> m_UiTextBonus;
    engine::Retained<NUiPane> m_UiPaneBonus;
    UiAnimation m_AniBonus;
    engine::Retained<NUiPane> m_UiPaneBonusAni;
    engine::Retained<NUiPane> m_UiPanePriceIcon;
    engine::Retained<NUiPane> m_UiPanePotionTip;
    engine::Retained<NUiPane> m_UiPaneStaminaTip;
    engine::Retained<NUiText> m_UiTextPotionName;
    engine::Retained<NUiText> m_UiTextPotionValue;
    engine::Retained<NUiText> m_UiTextStaminaValue;
    engine::Retained<NUiButton> m_UiBtnTip;
    // 0 while the slot shows no product.
    int m_nID = 0;
    bool m_bTipOpen = false;
};

struct stUiShopItemListItem {
    std::array<stUiShopItemSlot, 2> m_Slots;
};

class NUiScrollShopInfo : public NUiScrollList<stUiShopItemListItem> {
public:
    static constexpr int kNoTip = -1;

    NUiScrollShopInfo();

    // Columns: half the tab's products, rounded up.
    int GetMaxUiItemCount() const override;
    void UpdateUiVislbleAndPos() override;

    // Opens the tip of the product with that id and closes any other; a second call for it closes it. kNoTip closes
    // all.
    void SetVisibleTip(int id);

    // The product of the first slot with that button; -1 for none.
    int GetBtnID(const NUiButton* button) const;
    int GetTipBtnID(const NUiButton* button) const;

private:
    void BindRow(stUiShopItemListItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiShopItemListItem& row, int index) override;

    int GetTab() const;
    void SetSlotInfo(stUiShopItemSlot& slot, int index);
    static void ShowBonus(stUiShopItemSlot& slot, const TblShop& product, bool boughtBefore);
    // The bubble that a slot's product opens on this tab; null when there is none.
    NUiPane* GetTipPane(const stUiShopItemSlot& slot, const TblShop& product) const;

    // The product of the first slot whose button that is; -1 for none.
    int FindSlotId(engine::Retained<NUiButton> stUiShopItemSlot::*which, const NUiButton* button) const;
    void OnSlotBtnUp(NUiPane* sender);
    void OnSlotTipBtnUp(NUiPane* sender);
};
