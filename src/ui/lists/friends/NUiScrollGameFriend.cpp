/*
 * Serves two lists with one row type, chosen by m_nListType: game friends and social-network
 * friends. The type decides which vector of g_pNMyInfo supplies the count and the records, and
 * which widgets BindRow looks for, so it has to be settled before rows are made. A row holds the
 * widgets of both layouts, and those of the other layout stay unset. Taps go by the row's stored
 * UID, either straight to the server or through a confirmation popup.
 */
#include "ui/lists/friends/NUiScrollGameFriend.h"

#include "core/BuildFlavour.h"
#include "core/Format.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "net/web/NHttpConnector.h"
#include "platform/NPhotoMgr.h"
#include "state/NMyInfo.h"
#include "ui/lists/friends/FriendRows.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiButton.h"

namespace {

// Of row 0, by list type.
enum GameTag {
    kGameRow = 88,
    kStaminaButton = 91,
    kGameLastLogin = 90,
    kInfoButton = 94,
    kDeleteButton = 97,
    kGamePortrait = 104,
    kGameLevel = 105,
    kGameNick = 106,
    kGameFlag = 107,
};
enum SocialTag {
    kSocialRow = 54,
    kSocialLastLogin = 56,
    kSocialInfoButton = 57,
    kPhoto = 64,
    kSocialLevel = 65,
    kSocialNick = 66,
    kSocialFlag = 67,
    kAddButton = 68,
};

enum Text { kLastLogin = 907, kAskDelete = 918, kAskAdd = 919 };

constexpr engine::Color3 kActive{255, 255, 255};
constexpr engine::Color3 kSpent{120, 120, 120};

bool IsKnownType(int type) {
    return type == static_cast<int>(FriendListType::Game) || type == static_cast<int>(FriendListType::Social);
}

}  // namespace

// Must choose the same vector as GetMaxUiItemCount, or the indexes would run over a different list
// from the one counted.
const stFriendInfo* NUiScrollGameFriend::GetFriend(int index) const {
    switch (m_nListType) {
        case static_cast<int>(FriendListType::Game): return g_pNMyInfo->GetGameFriendInfoIdx(index);
        case static_cast<int>(FriendListType::Social): return g_pNMyInfo->GetFBFriendInfoIdx(index);
        default: return nullptr;
    }
}

int NUiScrollGameFriend::GetMaxUiItemCount() const {
    switch (m_nListType) {
        case static_cast<int>(FriendListType::Game): return SizeOf(g_pNMyInfo->m_vecGameFriendInfo);
        case static_cast<int>(FriendListType::Social): return SizeOf(g_pNMyInfo->m_vecFBFriendInfo);
        default: return 0;
    }
}

void NUiScrollGameFriend::AddItem() {
    // The type is a plain int and can hold any value. For an unknown one no row is built, since
    // BindRow would treat it as social.
    if (IsKnownType(m_nListType)) NUiScrollList::AddItem();
}

void NUiScrollGameFriend::BindRow(stGameFriendItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    if (m_nListType == static_cast<int>(FriendListType::Game)) {
        AddGameFriendItem(row, widgets);
    } else {
        AddFBFriendItem(row, widgets);
    }
}

void NUiScrollGameFriend::AddGameFriendItem(stGameFriendItem& row, const WidgetScope& widgets) {
    row.m_UiBtnDelete = widgets.BindTap(kDeleteButton, &NUiScrollGameFriend::OnDeleteBtnUp, std::cref(row));
    row.m_UiBtnStamina = widgets.BindTap(kStaminaButton, &NUiScrollGameFriend::OnStaminaBtnUp, std::cref(row));
    row.m_UiBtnFriendInfo = widgets.BindTap(kInfoButton, &NUiScrollGameFriend::OnInfoBtnUp, std::cref(row));
    row.m_UiPaneChar = widgets.Find(kGamePortrait);
    row.m_UiTextLevel = widgets.FindText(kGameLevel);
    row.m_UiTextNick = widgets.FindText(kGameNick);
    row.m_UiTextLastLogin = widgets.FindText(kGameLastLogin);
    row.m_UiPaneFlag = widgets.Find(kGameFlag);
}

// Leaves the delete and stamina buttons unset, and SetItemInfo relies on that to skip the stamina
// part.
void NUiScrollGameFriend::AddFBFriendItem(stGameFriendItem& row, const WidgetScope& widgets) {
    row.m_UiBtnFriendInfo = widgets.BindTap(kSocialInfoButton, &NUiScrollGameFriend::OnInfoBtnUp, std::cref(row));
    row.m_UiBtnAddFriend = widgets.BindTap(kAddButton, &NUiScrollGameFriend::OnAddBtnUp, std::cref(row));
    row.m_UiPaneChar = widgets.Find(kPhoto);
    row.m_UiTextLevel = widgets.FindText(kSocialLevel);
    row.m_UiTextNick = widgets.FindText(kSocialNick);
    row.m_UiTextLastLogin = widgets.FindText(kSocialLastLogin);
    row.m_UiPaneFlag = widgets.Find(kSocialFlag);
}

void NUiScrollGameFriend::SetItemInfo(stGameFriendItem& row, int index) {
    const stFriendInfo* player = GetFriend(index);
    // Without a record the row keeps its former contents and UID.
    if (!player) return;
    row.m_nUID = player->nUID;
    const bool social = m_nListType == static_cast<int>(FriendListType::Social);

    if (social) {
        // The photo is requested by UID and picture string, while a game friend's portrait comes
        // from a character id. The social list has no level to show, so its text is hidden.
        if (row.m_UiPaneChar) g_pNPhotoMgr->SetPhotoImg(row.m_UiPaneChar, player->nUID, player->strPicture);
        Hide(row.m_UiTextLevel);
    } else {
        NUiHelper::SetCharImg(row.m_UiPaneChar, player->nCID);
        SetText(row.m_UiTextLevel, FormatText("Lv.%d", player->nLevel));
        Show(row.m_UiTextLevel);
    }
    SetText(row.m_UiTextNick, player->strNick);
    SetText(row.m_UiTextLastLogin,
            FormatText("%s %s", GameText(kLastLogin), NHelper::GetConvertMinToPassString(player->nLoginMin, true)));

    // Set only in the game list, so this also tells the two layouts apart.
    if (row.m_UiBtnStamina) {
        if (GetIsIOSReviewServer()) {
            Hide(row.m_UiBtnStamina);
            SetTouchEnabled(row.m_UiBtnStamina, false);
            // The delete button moves into the gap. The hidden button itself stays where it is, so
            // filling the row again gives the same position.
            SetPosition(row.m_UiBtnDelete, GetPosition(row.m_UiBtnStamina));
        } else {
            const bool canSend = player->nSend > 0;
            SetRestingColor(row.m_UiBtnStamina, canSend ? kActive : kSpent);
            // Colour and touch go together: with nSend at 0 the button is grey and dead, with 1 or
            // more it is white and live. Both are set each time, because the row may have shown
            // another friend before.
            SetTouchEnabled(row.m_UiBtnStamina, canSend);
        }
    }
    // Someone who is already a game friend is not offered the add button, even when listed as a
    // social friend.
    Show(row.m_UiBtnAddFriend, g_pNMyInfo->GetGameFriendInfoUID(player->nUID) == nullptr);
    SetFrame(row.m_UiPaneFlag, player->nNation);
}

void NUiScrollGameFriend::OnInfoBtnUp(const stGameFriendItem& row) {
    if (row.m_nUID <= 0) return;
    // Set before the request goes out, so that the popup type is already right when the answer
    // arrives.
    g_pNMyInfo->m_nCharInfoPopUpType = HeroCardKind::OtherPlayer;
    g_Http->SendGetFriendInfoReq(row.m_nUID);
}

void NUiScrollGameFriend::OnDeleteBtnUp(const stGameFriendItem& row) {
    // Found again by UID, so a friend removed since the row was drawn brings up no question.
    const stFriendInfo* player = row.m_nUID != -1 ? g_pNMyInfo->GetGameFriendInfoUID(row.m_nUID) : nullptr;
    if (player) friends::AskAbout(ePOPUP_TYPE::AskDeleteFriend, kAskDelete, player->strNick, row.m_nUID);
}

void NUiScrollGameFriend::OnStaminaBtnUp(const stGameFriendItem& row) {
    // Sent without a confirmation, unlike deleting and adding. The -1 test stops a row that was
    // never filled.
    if (row.m_nUID != -1) g_Http->SendSendStaminaReq(row.m_nUID);
}

void NUiScrollGameFriend::OnAddBtnUp(const stGameFriendItem& row) {
    // Searches the social list, because the add button exists only on social rows. A UID below 1
    // is refused, as it is in OnInfoBtnUp.
    const stFriendInfo* player = row.m_nUID >= 1 ? g_pNMyInfo->GetFBFriendInfoUID(row.m_nUID) : nullptr;
    if (player) friends::AskAbout(ePOPUP_TYPE::AskAddFriend, kAskAdd, player->strNick, row.m_nUID);
}
