/*
 * Shows the recommended players held in g_pNMyInfo and lets each be asked through a confirmation
 * popup. SetItemInfo stores the player's UID in the row, and OnAddBtnUp uses it to find the record
 * again.
 */
#include "ui/lists/friends/NUiScrollRecommedFriend.h"

#include "state/NMyInfo.h"
#include "ui/lists/friends/FriendRows.h"
#include "ui/toolkit/widgets/NUiButton.h"

namespace {

enum Tag { kLevel = 167, kNick = 168, kFlag = 169, kPortrait = 174, kAskButton = 176 };
enum Text { kAskAdd = 919 };

}  // namespace

int NUiScrollRecommedFriend::GetMaxUiItemCount() const {
    return SizeOf(g_pNMyInfo->m_vecRecommendFriendInfo);
}

void NUiScrollRecommedFriend::BindRow(stGameRecommendFriendItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    // Bound by reference, so a row that is refilled for another player asks the one it shows now.
    row.m_UiBtnAdd = widgets.BindTap(kAskButton, &NUiScrollRecommedFriend::OnAddBtnUp, std::cref(row));
    row.m_UiPaneChar = widgets.Find(kPortrait);
    row.m_UiTextLevel = widgets.FindText(kLevel);
    row.m_UiTextNick = widgets.FindText(kNick);
    row.m_UiPaneNation = widgets.Find(kFlag);
}

void NUiScrollRecommedFriend::SetItemInfo(stGameRecommendFriendItem& row, int index) {
    const stRecommendFriendInfo* player = g_pNMyInfo->GetRecommendFriendInfoIdx(index);
    // An index without a player leaves the row as it was, UID included.
    if (!player) return;
    row.m_nUID = player->nUID;
    friends::ShowPlayer(row.m_UiPaneChar, row.m_UiTextLevel, row.m_UiTextNick, row.m_UiPaneNation, player->nCID,
                        player->nLevel, player->strNick, player->nNation);
}

void NUiScrollRecommedFriend::OnAddBtnUp(const stGameRecommendFriendItem& row) {
    const stRecommendFriendInfo* player =
        row.m_nUID != -1 ? g_pNMyInfo->GetRecommendFriendInfoUID(row.m_nUID) : nullptr;
    // Opens nothing if the player has dropped out of the recommendations since the row was filled;
    // otherwise the popup gets the current nickname.
    if (player) friends::AskAbout(ePOPUP_TYPE::AskAddFriend, kAskAdd, player->strNick, row.m_nUID);
}
