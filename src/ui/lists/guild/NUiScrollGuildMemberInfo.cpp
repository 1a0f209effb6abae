/*
 * Shows one guild member or applicant per row in five kinds of list built on four widget layouts.
 * BindRow looks up the widgets of the layout and ties the two buttons to the row object;
 * SetItemInfo fills the row from the entry at an index and keeps the member's id in it for the
 * taps. The info tap first records in g_pNMyInfo which kind of hero card is wanted and then asks
 * the server for the member, while the stamina tap only sends its request. Entry and count are
 * read from g_pNGuildInfo by list type.
 */
#include "ui/lists/guild/NUiScrollGuildMemberInfo.h"

#include <fmt/format.h>

#include "core/BuildFlavour.h"
#include "core/NHelper.h"
#include "net/web/NHttpConnector.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/guild/NUiGameGuild.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// The tags of row 0, by layout; 0 where the layout has no such widget.
struct RowTags {
    int pane, infoButton, portrait, level, nick, lastLogin, masterIcon, staminaButton, flag, score;
};
constexpr RowTags kMainRow{131, 146, 140, 135, 136, 142, 137, 143, 141, 0};
constexpr RowTags kManageRow{203, 215, 212, 207, 208, 214, 209, 0, 213, 0};
constexpr RowTags kPopupRow{51, 63, 57, 58, 59, 62, 60, 0, 61, 0};
constexpr RowTags kBattleRow{41, 52, 47, 48, 50, 55, 0, 0, 51, 49};

enum Text { kLastLogin = 907, kScoreUnit = 1723 };

constexpr engine::Color3 kSentColor{120, 120, 120};

// ReceivedRequests and Manage share one layout, which is what lets SetListType switch between them
// on rows that are already built. Switching to a type with another layout would leave the rows
// with the wrong widgets.
const RowTags& TagsOf(NUiScrollGuildMemberInfo::ListType type) {
    using Type = NUiScrollGuildMemberInfo::ListType;
    switch (type) {
        case Type::Main: return kMainRow;
        case Type::ReceivedRequests:
        case Type::Manage: return kManageRow;
        case Type::OtherGuild: return kPopupRow;
        case Type::GuildBattle: return kBattleRow;
    }
    // Reached only by a value outside the enum.
    return kMainRow;
}

template <class Widget = NUiPane>
Widget* FindOptional(const WidgetScope& widgets, int tag) {
    return tag > 0 ? widgets.Find<Widget>(tag) : nullptr;
}

}  // namespace

void NUiScrollGuildMemberInfo::BindRow(stUiGuildMemberItem& row, const WidgetScope& widgets) {
    const RowTags& tags = TagsOf(m_eListType);
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiBtnInfo = FindOptional<NUiButton>(widgets, tags.infoButton);
    row.m_UiPaneChar = FindOptional(widgets, tags.portrait);
    row.m_UiTextLevel = FindOptional<NUiText>(widgets, tags.level);
    row.m_UiTextNick = FindOptional<NUiText>(widgets, tags.nick);
    row.m_UiTextLastLogin = FindOptional<NUiText>(widgets, tags.lastLogin);
    row.m_UiPaneMgrIcon = FindOptional(widgets, tags.masterIcon);
    row.m_UiBtnSendStamina = FindOptional<NUiButton>(widgets, tags.staminaButton);
    row.m_UiPaneFlag = FindOptional(widgets, tags.flag);
    row.m_UiTextScore = FindOptional<NUiText>(widgets, tags.score);
    // Both handlers refer to the row itself, so a tap acts on the member shown at that moment, and
    // the row must not move in memory after this.
    widgets.BindTap(row.m_UiBtnInfo, &NUiScrollGuildMemberInfo::OnInfoBtnUp, std::cref(row));
    widgets.BindTap(row.m_UiBtnSendStamina, &NUiScrollGuildMemberInfo::OnSendStaminaUp, std::cref(row));
}

const stGuildMemberInfo* NUiScrollGuildMemberInfo::GetEntry(int index) const {
    NGuildInfo& guild = *g_pNGuildInfo;
    switch (m_eListType) {
        case ListType::ReceivedRequests: return guild.GetReceiveRequestInfoIdx(index);
        case ListType::OtherGuild: return guild.GetAnotherGuildMemberInfoIdx(index);
        // Three types show the player's own guild from one list and differ only in layout and in
        // what SetItemInfo shows. GetMaxUiItemCount groups the types in the same way and must stay
        // in step.
        case ListType::Main:
        case ListType::Manage:
        case ListType::GuildBattle: return guild.GetMyGuildMemberInfoIdx(index);
    }
    return nullptr;
}

int NUiScrollGuildMemberInfo::GetMaxUiItemCount() const {
    const NGuildInfo& guild = *g_pNGuildInfo;
    switch (m_eListType) {
        case ListType::ReceivedRequests: return SizeOf(guild.m_vecReceiveRequestInfo);
        case ListType::OtherGuild: return SizeOf(guild.m_vecAnotherGuildMemberInfo);
        case ListType::Main:
        case ListType::Manage:
        case ListType::GuildBattle: return SizeOf(guild.m_vecMyGuildMemberInfo);
    }
    return 0;
}

void NUiScrollGuildMemberInfo::SetItemInfo(stUiGuildMemberItem& row, int index) {
    const stGuildMemberInfo* member = GetEntry(index);
    // Without an entry the row is left as it was, with the former member's id.
    if (!member) return;

    row.m_nUID = member->nUID;
    row.m_bMaster = member->bMaster;

    // The gift is offered in the Main list alone, and not on the player's own row, since a member
    // cannot be their own receiver.
    const bool canGift = m_eListType == ListType::Main && !GetIsIOSReviewServer() && member->nUID != g_pNMyInfo->m_nUID;
    Show(row.m_UiBtnSendStamina, canGift);
    if (canGift) {
        const bool sent = g_pNGuildInfo->GetIsSendStaminaGuild(member->nUID);
        // Colour and touch are set in both states, so a row that showed a member already served
        // turns white and tappable again when it shows another. The grey button stays visible but
        // takes no taps.
        SetRestingColor(row.m_UiBtnSendStamina, sent ? kSentColor : engine::kWhite);
        SetTouchEnabled(row.m_UiBtnSendStamina, !sent);
    }

    NUiHelper::SetCharImg(row.m_UiPaneChar, member->nCID);
    SetText(row.m_UiTextLevel, fmt::format("Lv.{}", member->nUserLevel));
    SetText(row.m_UiTextNick, member->strNick);
    // The caption and the time since the last login, counted in minutes by the model, share one
    // text on two lines.
    SetText(row.m_UiTextLastLogin,
            fmt::format("{}\n{}", GameText(kLastLogin), NHelper::GetConvertMinToPassString(member->nLoginMin, true)));
    Show(row.m_UiPaneMgrIcon, row.m_bMaster);
    SetFrame(row.m_UiPaneFlag, member->nNation);
    // The other layouts have tag 0 for the score, so there is no text to fill.
    if (m_eListType == ListType::GuildBattle) {
        SetText(row.m_UiTextScore, fmt::format("{}{}", member->nScore, GameText(kScoreUnit)));
    }
}

void NUiScrollGuildMemberInfo::OnSendStaminaUp(const stUiGuildMemberItem& row) {
    if (row.m_nUID > 0) g_Http->SendSendStaminaGuildReq(row.m_nUID);
}

void NUiScrollGuildMemberInfo::OnInfoBtnUp(const stUiGuildMemberItem& row) {
    // Seen from the management page, another member's card offers the master's buttons. The page counts only while the
    // guild screen shows it: one left on that page keeps it behind the screens opened since, as another guild's page.
    if (const NUiGameGuild* screen = screens::Switchboard().getUiGameGuild()) {
        const bool managing = screen->isVisible() && screen->GetSubUiType() == NUiGameGuild::kManageTab &&
                              row.m_nUID != g_pNMyInfo->m_nUID;
        // Stored before the request below is sent, so the choice is in place by the time the
        // answer arrives. Both outcomes are written, which keeps the value of an earlier tap from
        // lingering while the guild screen exists.
        g_pNMyInfo->m_nCharInfoPopUpType = managing ? HeroCardKind::ManagedGuildMember : HeroCardKind::OtherPlayer;
    }
    if (row.m_nUID > 0) g_Http->SendGetFriendInfoReq(row.m_nUID);
}
