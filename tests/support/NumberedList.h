// A list view for the gallery layout, whose rows say which entry they show.
#pragma once

#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/WidgetSetters.h"

namespace test {

// Stands in for a game list: its rows show plain numbers, and it records what the list asks of
// them. ShowEntries sets the count, filling a row counts in m_nFills and writes its number, and
// taps collect in m_Tapped.
enum GalleryTag { kListView = 20, kRowName = 40, kRowButton = 42, kStripView = 200, kColumnName = 220 };

struct stNumberedRow {
    engine::Retained<NUiText> m_UiTextName;
    int m_nIndex = 0;
};

class NumberedList : public NUiScrollList<stNumberedRow> {
public:
    explicit NumberedList(int nameTag, bool topAnchored = true) : m_nNameTag(nameTag) {
        m_bIsTopAnchored = topAnchored;
    }

    void ShowEntries(int count) {
        m_nCount = count;
        UpdateList();
    }
    int GetMaxUiItemCount() const override { return m_nCount; }

    int m_nCount = 0;
    int m_nFirstNumber = 0;
    int m_nFills = 0;
    std::vector<int> m_Tapped;

private:
    void BindRow(stNumberedRow& row, const WidgetScope& widgets) override {
        row.m_UiTextName = widgets.FindText(m_nNameTag);
        // The row goes by reference, so a tap reports the entry that the row shows by then, not
        // the one it had when bound. With m_nFirstNumber at 100, entry 3 reads 103 and its tap
        // records 3.
        widgets.BindTap(widgets.FindIfPresent(kRowButton), &NumberedList::OnRowUp, std::cref(row));
    }
    void SetItemInfo(stNumberedRow& row, int index) override {
        ++m_nFills;
        row.m_nIndex = index;
        SetNumber(row.m_UiTextName, m_nFirstNumber + index);
    }
    void OnRowUp(const stNumberedRow& row) { m_Tapped.push_back(row.m_nIndex); }

    const int m_nNameTag;
};

}  // namespace test
