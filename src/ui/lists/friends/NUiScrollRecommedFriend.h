// The players whom the server recommends as friends, each with a button that asks them.
#pragma once

#include "ui/lists/NUiScrollList.h"

struct stGameRecommendFriendItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiButton> m_UiBtnAdd;
    engine::Retained<NUiPane> m_UiPaneChar;
    engine::Retained<NUiText> m_UiTextLevel;
    engine::Retained<NUiText> m_UiTextNick;
    engine::Retained<NUiPane> m_UiPaneNation;
    int m_nUID = -1;
};

class NUiScrollRecommedFriend : public NUiScrollList<stGameRecommendFriendItem> {
public:
    int GetMaxUiItemCount() const override;

private:
    void BindRow(stGameRecommendFriendItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stGameRecommendFriendItem& row, int index) override;
    void OnAddBtnUp(const stGameRecommendFriendItem& row);
};
