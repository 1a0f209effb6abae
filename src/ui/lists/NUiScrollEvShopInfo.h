// The offers of the rotating shop on show, in columns of two slots. A slot shows the reward, its name and price in
// the shop's currency, a sold-out stamp once bought, a tip, and in the event shop the lock of a slot still to be
// opened.
#pragma once

#include <array>

#include "core/BusyHold.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/animation/UiAnimation.h"

struct stUiEvShopItemSlot {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextName;
    engine::Retained<NUiPane> m_UiPanePriceIcon;
    engine::Retained<NUiText> m_UiTextPrice;
    engine::Retained<NUiButton> m_UiBtnBuy;
    engine::Retained<NUiPane> m_UiPaneSoldIcon;
    engine::Retained<NUiPane> m_UiPaneSoldBtn;
    engine::Retained<NUiPane> m_UiPaneTip;
    engine::Retained<NUiText> m_UiTextTipName;
    engine::Retained<NUiText> m_UiTextTipVal;
    engine::Retained<NUiButton> m_UiBtnTip;
    engine::Retained<NUiPane> m_UiPaneTipSelect;
    engine::Retained<NUiPane> m_UiPaneTipSelectBg;
    engine::Retained<NUiPane> m_UiPaneLock;
    UiAnimation m_AniLock;
    stUiRewardSlot m_Reward;
    // 0 while the slot shows no offer.
    int m_nID = 0;
};

struct stUiEvShopItemListItem {
    std::array<stUiEvShopItemSlot, 2> m_Slots;
};

class NUiScrollEvShopInfo : public NUiScrollList<stUiEvShopItemListItem> {
public:
    static constexpr int kNoTip = -1;

    NUiScrollEvShopInfo();

    int GetMaxUiItemCount() const override;

    // Opens the tip of that offer and closes the others; a second call for it closes it. kNoTip closes all at once.
    void SetVisibleTip(int id);
    // Closes the first open tip at once.
    void TipVisibleOff();

    void PlaySoldOut(int id);
    // Plays the opening of the slot's lock; input waits for it.
    void PlayBuySlot(int id);

    int GetBtnID(const NUiButton* button) const;
    int GetTipBtnID(const NUiButton* button) const;

private:
    void BindRow(stUiEvShopItemListItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiEvShopItemListItem& row, int index) override;
    void SetSlotInfo(stUiEvShopItemSlot& slot, int index);

    // The offer of the first slot whose button that is; -1 for none.
    int FindSlotId(engine::Retained<NUiButton> stUiEvShopItemSlot::*which, const NUiButton* button) const;
    void OnSlotBtnUp(NUiPane* sender);
    void OnSlotTipBtnUp(NUiPane* sender);
    void OnBuySlotAniEnd();

    BusyHold m_Busy;
};
