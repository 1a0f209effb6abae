// The friends screen's list of game friends, with buttons to delete one, send one stamina and see one's heroes; or, in
// the social mode, the social-network friends with their photos and a button that asks them to be game friends.
#pragma once

#include "ui/lists/NUiScrollList.h"

struct stFriendInfo;

struct stGameFriendItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiButton> m_UiBtnDelete;
    engine::Retained<NUiButton> m_UiBtnStamina;
    engine::Retained<NUiButton> m_UiBtnFriendInfo;
    engine::Retained<NUiButton> m_UiBtnAddFriend;
    engine::Retained<NUiPane> m_UiPaneChar;
    engine::Retained<NUiText> m_UiTextLevel;
    engine::Retained<NUiText> m_UiTextNick;
    engine::Retained<NUiText> m_UiTextLastLogin;
    engine::Retained<NUiPane> m_UiPaneFlag;
    int m_nUID = -1;
};

enum class FriendListType { Game = 0, Social = 1 };

class NUiScrollGameFriend : public NUiScrollList<stGameFriendItem> {
public:
    explicit NUiScrollGameFriend(int listType = static_cast<int>(FriendListType::Game)) : m_nListType(listType) {}

    // Any type but the two shows nothing.
    int GetMaxUiItemCount() const override;

private:
    void AddItem() override;
    void BindRow(stGameFriendItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stGameFriendItem& row, int index) override;
    void AddGameFriendItem(stGameFriendItem& row, const WidgetScope& widgets);
    void AddFBFriendItem(stGameFriendItem& row, const WidgetScope& widgets);
    const stFriendInfo* GetFriend(int index) const;

    void OnInfoBtnUp(const stGameFriendItem& row);
    void OnDeleteBtnUp(const stGameFriendItem& row);
    void OnStaminaBtnUp(const stGameFriendItem& row);
    void OnAddBtnUp(const stGameFriendItem& row);

    int m_nListType;
};
