// The grid of items, six to a row: the player's own in the inventory, where a tap picks one item or toggles a
// material or an item to sell, and the whole catalogue in the codex, where a tap shows the item.
#pragma once

#include <array>

#include "data/ItemKind.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/SlotWidgets.h"

struct stItemInfo;

struct stUiItemSlot {
    engine::Retained<NUiPane> m_UiPaneCheck;
    engine::Retained<NUiPane> m_UiPaneBg;
    engine::Retained<NUiPane> m_UiPaneLimit;
    engine::Retained<NUiText> m_UiTextLimit;
    // Left as the layout has it.
    engine::Retained<NUiPane> m_UiPaneLimitIcon;
    engine::Retained<NUiPane> m_UiPaneNew;
    stUiEquipSlot m_Slot;
    int m_nItemNID = 0;
    int m_nItemSID = 0;
};

struct stUiItemListItem {
    std::array<stUiItemSlot, 6> m_Slots;
};

class NUiScrollItemInfo : public NUiScrollList<stUiItemListItem> {
public:
    enum class ListType { None = -1, Inventory = 0, Codex = 1 };
    static constexpr int kColumnCount = 6;

    explicit NUiScrollItemInfo(ListType type) : m_eListType(type) {}

    int GetMaxUiItemCount() const override;
    void UpdateUiVislbleAndPos() override;

    // The kind of the host's item tab.
    static ItemKind KindOfTab(int tab);

    // Null out of range, or for a row not built.
    NUiButton* GetItemBtnIdx(int position) const;
    NUiButton* GetItemBtnID(int itemId) const;
    // -1 for a button that no cell has.
    int GetItemBtnNID(const NUiButton* button) const;
    int GetBtnSID(const NUiButton* button) const;

    ItemKind m_eItemKind = ItemKind::Any;

private:
    void BindRow(stUiItemListItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiItemListItem& row, int index) override;
    void SetItemInfo(stUiItemSlot& cell, const stItemInfo* item) const;
    void ShowLimit(const stUiItemSlot& cell, const stItemInfo& item) const;
    const stItemInfo* GetEntry(int index) const;
    int GetEntryCount() const;
    int GetOwnerSubType() const;

    void OnSlotBtnUp(const stUiItemSlot& cell);
    void OnSlotInvenUp(int serial);
    void OnSlotBookUp(int itemId);

    template <class Visit>
    const stUiItemSlot* FindCell(const Visit& matches) const;

    ListType m_eListType;
};
