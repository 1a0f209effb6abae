// Guilds in a list: the guild ranking, the guilds recommended for joining, those the player has asked to join, and the
// guild-battle ranking. The host sorts the guild model's vectors; the rows show them in their order.
#pragma once

#include "ui/lists/NUiScrollList.h"

struct stGuildListInfo;

struct stUiGuildInfoItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextLvNameText;
    engine::Retained<NUiText> m_UiTextMgrNickText;
    engine::Retained<NUiText> m_UiMemberCountText;
    engine::Retained<NUiText> m_UiJoinText;
    engine::Retained<NUiText> m_UiRankText;
    engine::Retained<NUiPane> m_UiPaneGuildIcon;
    engine::Retained<NUiButton> m_UiBtnJoin;
    engine::Retained<NUiButton> m_UiBtnInfo;
    int m_nGuildID = 0;
};

class NUiScrollGuildInfo : public NUiScrollList<stUiGuildInfoItem> {
public:
    enum class ListType { Rank = 0, Join = 1, RequestState = 2, GuildBattleRank = 3 };

    explicit NUiScrollGuildInfo(ListType type) : m_eListType(type) {}

    int GetMaxUiItemCount() const override;
    ListType GetListType() const { return m_eListType; }

private:
    void BindRow(stUiGuildInfoItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiGuildInfoItem& row, int index) override;
    const stGuildListInfo* GetEntry(int index) const;

    void OnInfoBtnUp(const stUiGuildInfoItem& row);
    void OnJoinBtnUp(const stUiGuildInfoItem& row);
    void OnCancelJoinUp(const stUiGuildInfoItem& row);

    ListType m_eListType;
};
