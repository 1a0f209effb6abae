/*
 * Shows the received friend requests held in g_pNMyInfo and turns a tap on a row's button into a
 * confirmation popup. Each row keeps only the player's UID; the handlers look the request up again
 * by that UID, and the popup carries it on.
 */
#include "ui/lists/friends/NUiScrollAgreeFriend.h"

#include "state/NMyInfo.h"
#include "ui/lists/friends/FriendRows.h"
#include "ui/toolkit/widgets/NUiButton.h"

namespace {

enum Tag { kLevel = 147, kNick = 148, kFlag = 149, kPortrait = 154, kRefuseButton = 155, kAcceptButton = 159 };
enum Text { kAskRefuse = 920, kAskAccept = 922 };

}  // namespace

int NUiScrollAgreeFriend::GetMaxUiItemCount() const {
    return SizeOf(g_pNMyInfo->m_vecAgreeFriendInfo);
}

void NUiScrollAgreeFriend::BindRow(stGameAgreeFriendItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    // The handler is bound to the row itself, not to a copy, so it reads the UID that SetItemInfo
    // stored last. The row must therefore stay at the same address while the button lives.
    row.m_UiBtnDelete = widgets.BindTap(kRefuseButton, &NUiScrollAgreeFriend::OnDeleteBtnUp, std::cref(row));
    row.m_UiBtnAdd = widgets.BindTap(kAcceptButton, &NUiScrollAgreeFriend::OnAddBtnUp, std::cref(row));
    row.m_UiPaneChar = widgets.Find(kPortrait);
    row.m_UiTextLevel = widgets.FindText(kLevel);
    row.m_UiTextNick = widgets.FindText(kNick);
    row.m_UiPaneFlag = widgets.Find(kFlag);
}

void NUiScrollAgreeFriend::SetItemInfo(stGameAgreeFriendItem& row, int index) {
    const stRecommendFriendInfo* player = g_pNMyInfo->GetAgreeFriendInfoIdx(index);
    // With no request at this index the row keeps its former contents and UID.
    if (!player) return;
    row.m_nUID = player->nUID;
    friends::ShowPlayer(row.m_UiPaneChar, row.m_UiTextLevel, row.m_UiTextNick, row.m_UiPaneFlag, player->nCID,
                        player->nLevel, player->strNick, player->nNation);
}

void NUiScrollAgreeFriend::OnAddBtnUp(const stGameAgreeFriendItem& row) {
    // Looked up at the time of the tap, so a request that has left the list since the row was
    // drawn opens no popup. -1 marks a row that was never filled.
    const stRecommendFriendInfo* player = row.m_nUID != -1 ? g_pNMyInfo->GetAgreeFriendInfoUID(row.m_nUID) : nullptr;
    if (player) friends::AskAbout(ePOPUP_TYPE::AskAcceptFriend, kAskAccept, player->strNick, row.m_nUID);
}

void NUiScrollAgreeFriend::OnDeleteBtnUp(const stGameAgreeFriendItem& row) {
    const stRecommendFriendInfo* player = row.m_nUID != -1 ? g_pNMyInfo->GetAgreeFriendInfoUID(row.m_nUID) : nullptr;
    if (player) friends::AskAbout(ePOPUP_TYPE::AskRefuseFriend, kAskRefuse, player->strNick, row.m_nUID);
}
