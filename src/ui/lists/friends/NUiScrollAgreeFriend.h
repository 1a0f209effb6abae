// The friend requests that the player has received, each with a button to accept and one to refuse it.
#pragma once

#include "ui/lists/NUiScrollList.h"

struct stGameAgreeFriendItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiButton> m_UiBtnDelete;
    engine::Retained<NUiButton> m_UiBtnAdd;
    engine::Retained<NUiPane> m_UiPaneChar;
    engine::Retained<NUiText> m_UiTextLevel;
    engine::Retained<NUiText> m_UiTextNick;
    engine::Retained<NUiPane> m_UiPaneFlag;
    int m_nUID = -1;
};

class NUiScrollAgreeFriend : public NUiScrollList<stGameAgreeFriendItem> {
public:
    int GetMaxUiItemCount() const override;

private:
    void BindRow(stGameAgreeFriendItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stGameAgreeFriendItem& row, int index) override;
    void OnAddBtnUp(const stGameAgreeFriendItem& row);
    void OnDeleteBtnUp(const stGameAgreeFriendItem& row);
};
