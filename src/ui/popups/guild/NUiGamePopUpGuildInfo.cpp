/*
 * Shows another guild's summary, notice and members, and sends the request to join it.
 * CustomizeByType creates the member list; SetGuildInfo then fills in the guild and binds the
 * buttons. Both sort buttons lead to OnSortUp, which writes the order into the shared guild model,
 * sorts the members there and has the list updated from it.
 */
#include "ui/popups/guild/NUiGamePopUpGuildInfo.h"

#include <fmt/format.h>

#include "net/web/NHttpConnector.h"
#include "state/NGuildInfo.h"
#include "ui/lists/guild/NUiScrollGuildMemberInfo.h"
#include "ui/screens/guild/GuildSummary.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kTitle = 7,
    kSortByLevelButton = 8,
    kLevelCaption = 11,
    kLevelMarker = 12,
    kSortByLoginButton = 13,
    kLoginCaption = 16,
    kLoginMarker = 17,
    kRank = 19,
    kNoticeCaption = 41,
    kNotice = 42,
    kJoinButton = 43,
    kJoinCaption = 45,
    kDoneButton = 46,
    kDoneCaption = 48,
    kMemberView = 49,
};

enum Text { kOk = 13, kLevelWord = 904, kLastLoginWord = 905, kJoin = 1009, kNoticeWord = 1021, kGuildInfo = 1030 };

constexpr stGuildSummaryTags kSummary{25, 26, 30, 37, 34};

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// NUiScrollGuildMemberInfo, and the Retained member may need the complete type.
NUiGamePopUpGuildInfo::NUiGamePopUpGuildInfo() = default;

NUiGamePopUpGuildInfo::~NUiGamePopUpGuildInfo() = default;

void NUiGamePopUpGuildInfo::CustomizeByType() {
    SetCaptions({{kLevelCaption, kLevelWord}, {kLoginCaption, kLastLoginWord}});
    Hide(Find(kLoginMarker));
    m_UiScroll =
        CreateList<NUiScrollGuildMemberInfo>(*this, kMemberView, NUiScrollGuildMemberInfo::ListType::OtherGuild);
    m_UiScroll->UpdateList();
}

void NUiGamePopUpGuildInfo::SetGuildInfo(const stGuildListInfo& guild) {
    m_nGuildID = guild.nGuildID;
    SetCaptions({{kTitle, kGuildInfo}, {kNoticeCaption, kNoticeWord}, {kJoinCaption, kJoin}, {kDoneCaption, kOk}});
    ShowGuildSummary(*this, kSummary, SummaryOf(guild));
    ShowGuildNotice(FindText(kNotice), guild.strNotice);
    SetText(FindText(kRank), GuildRankText(guild.nRank));

    BindTap(kDoneButton, &NUiGamePopUpBase::Close);
    NUiButton* join = BindTap(kJoinButton, &NUiGamePopUpGuildInfo::OnRequestUp);
    // A player who already has a guild gets no join button.
    Show(join, !g_pNGuildInfo->m_bGuild);

    // It always opens in the order of level.
    NUiButton* byLevel = BindTap(kSortByLevelButton, &NUiGamePopUpGuildInfo::OnSortUp);
    BindTap(kSortByLoginButton, &NUiGamePopUpGuildInfo::OnSortUp);
    // Runs the handler as if the level button had been tapped, which brings the model, the markers
    // and the list into the same order.
    OnSortUp(byLevel);
    Hide(Find(kLoginMarker));
}

void NUiGamePopUpGuildInfo::OnSortUp(NUiPane* sender) {
    // Anything but the level button, a null sender included, means the order of last login.
    const bool byLevel = sender && sender->getTag() == kSortByLevelButton;
    g_pNGuildInfo->m_nMemberSortType = byLevel ? GuildMemberSort::Level : GuildMemberSort::LastLogin;
    g_pNGuildInfo->m_nGuildViewType = GuildView::OtherGuild;
    Show(Find(kLevelMarker), byLevel);
    Show(Find(kLoginMarker), !byLevel);
    // The sort takes no arguments and goes by the model, so the sort type has to be set first, and
    // the list is updated only after the members are in order.
    g_pNGuildInfo->SortGuildMemberInfo();
    if (m_UiScroll) m_UiScroll->UpdateList();
}

// The join reply is the guild screen's to handle.
void NUiGamePopUpGuildInfo::OnRequestUp() {
    g_Http->SendJoinGuildReq(m_nGuildID);
    Close();
}
