// What all list views have in common: building the rows from the template, placing them, and filling the right one
// when the engine has moved it. A view gives its row record, its count, and how to bind and to fill a row:
//
//     struct stMailItem {
//         engine::Retained<NUiText> m_UiTextItemTitle;
//         int m_nMailIdx = 0;
//     };
//
//     class NUiScrollMail : public NUiScrollList<stMailItem> {
//         int GetMaxUiItemCount() const override { return g_pNMyInfo->GetMailCount(); }
//         void BindRow(stMailItem& row, const WidgetScope& widgets) override {
//             row.m_UiTextItemTitle = widgets.FindText(kTitle);
//             widgets.BindTap(kReceiveButton, &NUiScrollMail::OnSlotBtnUp, std::cref(row));
//         }
//         void SetItemInfo(stMailItem& row, int index) override;
//         void OnSlotBtnUp(const stMailItem& row);
//     };
//
// and its host says `m_ScrollMail = CreateList<NUiScrollMail>(*this, kMailView);`, then `UpdateList` or `ReUpdateList`.
#pragma once

#include <deque>
#include <vector>

#include "core/Containers.h"
#include "ui/lists/NUiScrollBase.h"
#include "ui/toolkit/NUiGame.h"

template <class Row>
class NUiScrollList : public NUiScrollBase {
public:
    void UpdateList() override {
        NUiScrollBase::UpdateList();
        for (int row = 0; row < GetUiListCount(); ++row) Fill(row, row);
    }
    // Fills every row again with the entry that it shows, without moving anything. The count must be unchanged.
    void RefillRows() {
        for (int row = 0; row < GetUiListCount(); ++row) Fill(row, m_Slots[row].index);
    }

    int GetUiListCount() const override { return SizeOf(m_Slots); }
    // The record of a row, in the order of building; null past the rows.
    const Row* GetRow(int row) const { return row >= 0 && row < SizeOf(m_Rows) ? &m_Rows[row] : nullptr; }
    NUiPane* GetUiItem(int row) const override {
        const stSlot* slot = AtOrNull(m_Slots, row);
        return slot ? slot->pane.get() : nullptr;
    }
    void UpdateUiVislbleAndPos() override {
        const int count = GetMaxUiItemCount();
        for (int row = 0; row < GetUiListCount(); ++row) {
            m_Slots[row].pane->setVisible(row < count);
            PlaceAtHomeSlot(*m_Slots[row].pane, row);
        }
    }

protected:
    // Once for each new row, in whose scope the template's tags are used and the view's members are the handlers.
    virtual void BindRow(Row& row, const WidgetScope& widgets) = 0;
    // Shows data row `index`. `UpdateList` also calls it for the hidden rows, whose index lies beyond the data.
    virtual void SetItemInfo(Row& row, int index) = 0;

    void AddItem() override {
        const WidgetScope widgets = m_pUiGame->For(this).AddRow(getUiPaneBase(), GetUiListCount(), m_nRowTagStep);
        m_Slots.push_back({widgets.GetRootPane(), GetUiListCount()});
        BindRow(m_Rows.emplace_back(), widgets);
    }

    int UpdateUpScrollList() override { return FillLast(NUiScrollBase::UpdateUpScrollList()); }
    int UpdateDownScrollList() override { return FillFirst(NUiScrollBase::UpdateDownScrollList()); }
    int UpdateLeftScrollList() override { return FillLast(NUiScrollBase::UpdateLeftScrollList()); }
    int UpdateRightScrollList() override { return FillFirst(NUiScrollBase::UpdateRightScrollList()); }

    // In the order of building. A record keeps its address, so a handler may be bound to it.
    std::deque<Row> m_Rows;
    // Larger for a template whose own tags already step by 1000.
    int m_nRowTagStep = WidgetScope::kRowTagStep;

private:
    struct stSlot {
        engine::Retained<NUiPane> pane;
        // Of the data row shown.
        int index;
    };

    int FillFirst(int row) { return Fill(row, GetFirstItemIdx()); }
    int FillLast(int row) { return Fill(row, GetLastItemIdx()); }
    int Fill(int row, int index) {
        if (row == kNoRow) return kNoRow;
        m_Slots[row].index = index;
        SetItemInfo(m_Rows[row], index);
        return row;
    }

    std::vector<stSlot> m_Slots;
};

struct stListPlace {
    // The container and the template have the next two tags.
    stListPlace(int viewTag) : viewTag(viewTag) {}
    stListPlace(int viewTag, int poolCount) : viewTag(viewTag), poolCount(poolCount) {}

    int viewTag;
    int poolCount = NUiScrollBase::kDefaultPoolCount;
};

// Makes a list view from `arguments`, binds it to the owner's layout and builds its rows. They are not filled yet.
//
//     m_ScrollRank = CreateList<NUiScrollPvPRank>(*this, {kRankView, kRankPoolCount}, RankType::Arena);
template <std::derived_from<NUiScrollBase> List, class... Arguments>
engine::Retained<List> CreateList(NUiGame& owner, stListPlace place, Arguments&&... arguments) {
    engine::Retained<List> list = engine::Make<List>(std::forward<Arguments>(arguments)...);
    list->Init(&owner, place.viewTag);
    list->m_nPoolCount = place.poolCount;
    list->CreateItem();
    return list;
}
