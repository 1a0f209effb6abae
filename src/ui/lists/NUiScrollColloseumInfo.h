// The colosseum's zones, each open to a range of levels. A tap selects one, which the battle button then enters.
#pragma once

#include "ui/lists/NUiScrollList.h"

struct stUIColloseumItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiButton> m_UiBtn;
    engine::Retained<NUiPane> m_UiPaneBg;
    engine::Retained<NUiPane> m_UiPaneLock;
    engine::Retained<NUiText> m_UiTextLevel;
    engine::Retained<NUiPane> m_UiPaneSelect;
    // Of the zone shown; 0 until the row is first filled.
    int m_nColloseumID = 0;
};

class NUiScrollColloseumInfo : public NUiScrollList<stUIColloseumItem> {
public:
    using stUIColloseumItem = ::stUIColloseumItem;

    int GetMaxUiItemCount() const override;
    // Brings the n-th zone, counted from 1, to the top. Zone k is taken to be the k-th entry.
    void UpdateListSelectID(int n);

private:
    void BindRow(stUIColloseumItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUIColloseumItem& row, int index) override;
    void OnSlotBtnUp(const stUIColloseumItem& row);
};
