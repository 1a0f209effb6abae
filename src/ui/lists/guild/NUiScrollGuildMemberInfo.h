// Guild members in a list: the player's guild (with a stamina gift for each), the join requests the guild has
// received, the guild for its master, another guild's members, and the guild with guild-battle scores. The rows show
// the guild model's vectors in their order; the host sorts them.
#pragma once

#include "ui/lists/NUiScrollList.h"

struct stGuildMemberInfo;

struct stUiGuildMemberItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiButton> m_UiBtnInfo;
    engine::Retained<NUiPane> m_UiPaneChar;
    engine::Retained<NUiText> m_UiTextLevel;
    engine::Retained<NUiText> m_UiTextNick;
    engine::Retained<NUiText> m_UiTextLastLogin;
    engine::Retained<NUiPane> m_UiPaneMgrIcon;
    engine::Retained<NUiButton> m_UiBtnSendStamina;
    engine::Retained<NUiPane> m_UiPaneFlag;
    engine::Retained<NUiText> m_UiTextScore;
    int m_nUID = 0;
    bool m_bMaster = false;
};

class NUiScrollGuildMemberInfo : public NUiScrollList<stUiGuildMemberItem> {
public:
    enum class ListType { Main = 0, ReceivedRequests = 1, Manage = 2, OtherGuild = 3, GuildBattle = 4 };

    explicit NUiScrollGuildMemberInfo(ListType type) : m_eListType(type) {}

    // The management page switches between its two types on one layout; refresh afterwards.
    void SetListType(ListType type) { m_eListType = type; }
    ListType GetListType() const { return m_eListType; }
    int GetMaxUiItemCount() const override;

private:
    void BindRow(stUiGuildMemberItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiGuildMemberItem& row, int index) override;
    const stGuildMemberInfo* GetEntry(int index) const;

    void OnInfoBtnUp(const stUiGuildMemberItem& row);
    void OnSendStaminaUp(const stUiGuildMemberItem& row);

    ListType m_eListType;
};
