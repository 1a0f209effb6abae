/*
 * Shows one guild per row for four kinds of list, which differ in their widgets, their source in
 * g_pNGuildInfo and what the join button does. BindRow finds a row's widgets through the tag table
 * and ties the buttons to the row object. SetItemInfo later fills that row from the entry at an
 * index and stores the guild's id in it. A tap reads the id from the row at that moment and sends
 * the matching request through g_Http, so the handlers need no index.
 */
#include "ui/lists/guild/NUiScrollGuildInfo.h"

#include <fmt/format.h>

#include "core/NHelper.h"
#include "core/Rank.h"
#include "net/web/NHttpConnector.h"
#include "state/NGuildInfo.h"
#include "ui/screens/guild/GuildSummary.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// The tags of row 0, by list type; 0 where the type has no such widget.
struct RowTags {
    int pane, lvName, masterNick, memberCount, joinCaption, rank, icon, joinButton, infoButton;
};
// Indexed by the numeric value of ListType, so the order must follow the enum: GuildBattleRank is
// 3 and takes the last line, whose two zeros leave out the join caption and the join button.
constexpr RowTags kRowTags[] = {
    {335, 337, 339, 343, 349, 352, 354, 347, 344},
    {46, 48, 50, 54, 60, 63, 65, 58, 55},
    {89, 91, 93, 97, 103, 106, 108, 101, 98},
    {22, 31, 34, 32, 0, 27, 29, 0, 35},
};

enum Text { kInGuildAlready = 1042, kJoin = 1009, kCancelRequest = 1026, kScoreUnit = 1723 };

template <class Widget = NUiPane>
Widget* FindOptional(const WidgetScope& widgets, int tag) {
    return tag > 0 ? widgets.Find<Widget>(tag) : nullptr;
}

}  // namespace

void NUiScrollGuildInfo::BindRow(stUiGuildInfoItem& row, const WidgetScope& widgets) {
    const RowTags& tags = kRowTags[static_cast<int>(m_eListType)];
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiTextLvNameText = FindOptional<NUiText>(widgets, tags.lvName);
    row.m_UiTextMgrNickText = FindOptional<NUiText>(widgets, tags.masterNick);
    row.m_UiMemberCountText = FindOptional<NUiText>(widgets, tags.memberCount);
    row.m_UiJoinText = FindOptional<NUiText>(widgets, tags.joinCaption);
    row.m_UiRankText = FindOptional<NUiText>(widgets, tags.rank);
    row.m_UiPaneGuildIcon = FindOptional(widgets, tags.icon);
    row.m_UiBtnJoin = FindOptional<NUiButton>(widgets, tags.joinButton);
    row.m_UiBtnInfo = FindOptional<NUiButton>(widgets, tags.infoButton);
    // The handler gets a reference to the row, not a copy, so it sees the id that SetItemInfo
    // stored last. The row must therefore keep its address while its buttons can be tapped.
    widgets.BindTap(row.m_UiBtnInfo, &NUiScrollGuildInfo::OnInfoBtnUp, std::cref(row));
    // One button serves both purposes: here it withdraws a request, elsewhere it asks to join.
    // SetItemInfo picks the caption by the same test.
    if (m_eListType == ListType::RequestState) {
        widgets.BindTap(row.m_UiBtnJoin, &NUiScrollGuildInfo::OnCancelJoinUp, std::cref(row));
    } else {
        widgets.BindTap(row.m_UiBtnJoin, &NUiScrollGuildInfo::OnJoinBtnUp, std::cref(row));
    }
}

const stGuildListInfo* NUiScrollGuildInfo::GetEntry(int index) const {
    NGuildInfo& guild = *g_pNGuildInfo;
    switch (m_eListType) {
        case ListType::Rank: return guild.GetGuildRankListInfoIdx(index);
        case ListType::Join: return guild.GetRecommendGuildListInfoIdx(index);
        case ListType::RequestState: return guild.GetGuildRequestStateInfoIdx(index);
        case ListType::GuildBattleRank: return guild.GetGuildBattleRankListInfoIdx(index);
    }
    return nullptr;
}

// The count for a type must come from the same list that GetEntry reads for it, so a new type
// needs a case in both.
int NUiScrollGuildInfo::GetMaxUiItemCount() const {
    const NGuildInfo& guild = *g_pNGuildInfo;
    switch (m_eListType) {
        case ListType::Rank: return SizeOf(guild.m_vecGuildRankListInfo);
        case ListType::Join: return SizeOf(guild.m_vecRecommendGuildListInfo);
        case ListType::RequestState: return SizeOf(guild.m_vecGuildRequestStateInfo);
        case ListType::GuildBattleRank: return SizeOf(guild.m_vecGuildBattleRankListInfo);
    }
    return 0;
}

void NUiScrollGuildInfo::SetItemInfo(stUiGuildInfoItem& row, int index) {
    const stGuildListInfo* guild = GetEntry(index);
    // Without an entry the row keeps its former texts and id.
    if (!guild) return;

    const bool battleRank = m_eListType == ListType::GuildBattleRank;
    row.m_nGuildID = guild->nGuildID;
    const int rank = battleRank ? guild->nArenaRank : guild->nRank;
    // An unranked guild gets an empty text, which also wipes a rank the row showed before.
    SetText(row.m_UiRankText, IsRanked(rank) ? NHelper::GetCommaString(rank) : std::string());
    SetText(row.m_UiTextLvNameText, GuildLevelName(guild->nLevel, guild->strName));
    SetText(row.m_UiTextMgrNickText, guild->strMasterName);
    // The battle ranking uses this text for the score and its unit; the other lists show members
    // against capacity, so 12 of 30 reads "12/30".
    SetText(row.m_UiMemberCountText, battleRank ? fmt::format("{}{}", guild->nScore, GameText(kScoreUnit))
                                                : fmt::format("{}/{}", guild->nCount, guild->nMaxUser));
    if (!battleRank) SetTextTable(row.m_UiJoinText, m_eListType == ListType::RequestState ? kCancelRequest : kJoin);
    SetFrame(row.m_UiPaneGuildIcon, guild->nMark);
}

void NUiScrollGuildInfo::OnInfoBtnUp(const stUiGuildInfoItem& row) {
    // The id is 0 until the row is first filled, and such a row sends nothing.
    if (row.m_nGuildID > 0) g_Http->SendGetGuildInfoReq(row.m_nGuildID);
}

void NUiScrollGuildInfo::OnJoinBtnUp(const stUiGuildInfoItem& row) {
    // Membership is checked before the id, so a player who has a guild gets the message and no
    // request goes out.
    if (g_pNGuildInfo->m_bGuild) {
        ShowMessage(kInGuildAlready);
        return;
    }
    if (row.m_nGuildID > 0) g_Http->SendJoinGuildReq(row.m_nGuildID);
}

void NUiScrollGuildInfo::OnCancelJoinUp(const stUiGuildInfoItem& row) {
    if (row.m_nGuildID > 0) g_Http->SendCancelRequestReq(row.m_nGuildID);
}
