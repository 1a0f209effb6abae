// The potions that may go into the two quick slots, six to a row, in the popup that fills those slots.
#pragma once

#include <array>

#include "ui/lists/NUiScrollList.h"

struct stItemInfo;

struct stUiUseItemSlot {
    engine::Retained<NUiButton> m_UiBtn;
    engine::Retained<NUiPane> m_UiPaneBg;
    engine::Retained<NUiPane> m_UiPaneIcon;
    engine::Retained<NUiText> m_UiTextCount;
    engine::Retained<NUiPane> m_UiPaneSelect;
    int m_nItemNID = 0;
    int m_nItemSID = 0;
};

struct stUiUseItemListItem {
    std::array<stUiUseItemSlot, 6> m_Slots;
};

class NUiScrollUseItemInfo : public NUiScrollList<stUiUseItemListItem> {
public:
    static constexpr int kColumnCount = 6;

    int GetMaxUiItemCount() const override;

    // -1 for a button that no cell has; null out of range or for a row not built.
    int GetBtnSID(const NUiButton* button) const;
    NUiButton* GetItemBtnIdx(int position) const;
    NUiButton* GetItemBtnID(int itemId) const;

private:
    void BindRow(stUiUseItemListItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiUseItemListItem& row, int index) override;
    static void SetItemInfo(stUiUseItemSlot& cell, const stItemInfo* item);
    void OnSlotBtnUp(const stUiUseItemSlot& cell);
};
