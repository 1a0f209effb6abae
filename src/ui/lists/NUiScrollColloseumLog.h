// The rows of the colosseum's score log, read from its popup.
#pragma once

#include "ui/lists/NUiScrollList.h"

struct stUiColloLogItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextTitle;
    engine::Retained<NUiText> m_UiTextScore;
    engine::Retained<NUiText> m_UiTextCount;
    engine::Retained<NUiText> m_UiTextTime;
};

class NUiScrollColloseumLog : public NUiScrollList<stUiColloLogItem> {
public:
    using stUiColloLogItem = ::stUiColloLogItem;

    // 0 while the popup is not open.
    int GetMaxUiItemCount() const override;

private:
    void BindRow(stUiColloLogItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiColloLogItem& row, int index) override;
};
