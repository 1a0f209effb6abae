/*
 * Keeps the player's four friend lists as plain vectors and answers lookups in them by position or
 * by nUID. The FB list differs from the others: its entries are matched by social id, and
 * CompareFBList copies the nUID, level and login time into them from the server's registered list.
 * That comparison also sends the add and delete requests that bring the server in line with the
 * local list. Lookups hand out pointers into the vectors, so adding, deleting, clearing or sorting
 * can leave an earlier pointer stale or aimed at another player.
 */
#include <algorithm>

#include "core/NSort.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/friends/NUiGameFriend.h"

namespace {

// The social ids of `friends` that `others` lacks.
std::vector<std::string> SocialIDsMissingFrom(const std::vector<stFriendInfo>& others,
                                              const std::vector<stFriendInfo>& friends) {
    std::vector<std::string> ids;
    for (const stFriendInfo& player : friends) {
        // The result keeps the order of `friends`, and a social id that occurs twice there is
        // returned twice.
        if (!Contains(others, player.strSocialID, &stFriendInfo::strSocialID)) ids.push_back(player.strSocialID);
    }
    return ids;
}

}  // namespace

stFriendInfo* NMyInfo::GetGameFriendInfoIdx(int index) {
    return AtOrNull(m_vecGameFriendInfo, index);
}

stFriendInfo* NMyInfo::GetGameFriendInfoUID(int uid) {
    return FindBy(m_vecGameFriendInfo, &stFriendInfo::nUID, uid);
}

void NMyInfo::AddGameFriendInfo(const stFriendInfo& player) {
    AddUnique(m_vecGameFriendInfo, player, &stFriendInfo::nUID);
}

void NMyInfo::DeleteGameFriendInfo(int uid) {
    EraseBy(m_vecGameFriendInfo, &stFriendInfo::nUID, uid);
}

void NMyInfo::ClearGameFriendInfo() {
    m_vecGameFriendInfo.clear();
}

stRecommendFriendInfo* NMyInfo::GetAgreeFriendInfoIdx(int index) {
    return AtOrNull(m_vecAgreeFriendInfo, index);
}

stRecommendFriendInfo* NMyInfo::GetAgreeFriendInfoUID(int uid) {
    return FindBy(m_vecAgreeFriendInfo, &stRecommendFriendInfo::nUID, uid);
}

void NMyInfo::AddAgreeFriendInfo(const stRecommendFriendInfo& player) {
    AddUnique(m_vecAgreeFriendInfo, player, &stRecommendFriendInfo::nUID);
}

void NMyInfo::DeleteAgreeFriendInfo(int uid) {
    EraseBy(m_vecAgreeFriendInfo, &stRecommendFriendInfo::nUID, uid);
}

void NMyInfo::ClearAgreeFriendInfo() {
    m_vecAgreeFriendInfo.clear();
}

stRecommendFriendInfo* NMyInfo::GetRecommendFriendInfoIdx(int index) {
    return AtOrNull(m_vecRecommendFriendInfo, index);
}

stRecommendFriendInfo* NMyInfo::GetRecommendFriendInfoUID(int uid) {
    return FindBy(m_vecRecommendFriendInfo, &stRecommendFriendInfo::nUID, uid);
}

void NMyInfo::AddRecommendFriendInfo(const stRecommendFriendInfo& player) {
    AddUnique(m_vecRecommendFriendInfo, player, &stRecommendFriendInfo::nUID);
}

void NMyInfo::DeleteRecommendFriendInfo(int uid) {
    EraseBy(m_vecRecommendFriendInfo, &stRecommendFriendInfo::nUID, uid);
}

void NMyInfo::ClearRecommendFriendInfo() {
    m_vecRecommendFriendInfo.clear();
}

stFriendInfo* NMyInfo::GetFBFriendInfoIdx(int index) {
    return AtOrNull(m_vecFBFriendInfo, index);
}

stFriendInfo* NMyInfo::GetFBFriendInfoUID(int uid) {
    return FindBy(m_vecFBFriendInfo, &stFriendInfo::nUID, uid);
}

void NMyInfo::AddFBFriendInfo(const stFriendInfo& player) {
    // Appended without the nUID check that the other lists use, since CompareFBList may fill in an
    // entry's nUID only later.
    m_vecFBFriendInfo.push_back(player);
}

void NMyInfo::DeleteFBFriendInfo(int uid) {
    EraseBy(m_vecFBFriendInfo, &stFriendInfo::nUID, uid);
}

void NMyInfo::ClearFBFriendInfo() {
    m_vecFBFriendInfo.clear();
}

// With A and B held locally and B and C registered, A is unregistered and C is gone. The first
// pass asks the server to add A and to delete C. A pass with afterAdd set drops A from the local
// list instead of asking for it again.
void NMyInfo::CompareFBList(const std::vector<stFriendInfo>& registered, bool afterAdd) {
    for (stFriendInfo& player : m_vecFBFriendInfo) {
        // An entry without a registered account keeps the values it had, so its nUID means nothing
        // until a match is found.
        if (const stFriendInfo* account = FindBy(registered, &stFriendInfo::strSocialID, player.strSocialID)) {
            player.nUID = account->nUID;
            player.nLevel = account->nLevel;
            player.nLoginMin = account->nLoginMin;
        }
    }

    const std::vector<std::string> unregistered = SocialIDsMissingFrom(registered, m_vecFBFriendInfo);
    const std::vector<std::string> gone = SocialIDsMissingFrom(m_vecFBFriendInfo, registered);
    if (afterAdd) {
        // The ids were collected before this erase, so the test does not depend on the vector
        // while it is being changed.
        std::erase_if(m_vecFBFriendInfo,
                      [&](const stFriendInfo& player) { return Contains(unregistered, player.strSocialID); });
    } else if (!unregistered.empty()) {
        g_Http->SendAddFBFriendReq(unregistered);
    }
    // Sent in both passes, and only when there is something to delete.
    if (!gone.empty()) g_Http->SendDeleteFBFriendReq(gone);

    // The friend screen may not exist when the comparison runs, in which case only the data
    // changes.
    if (NUiGameFriend* screen = screens::Switchboard().getUiGameFriend()) screen->SetFBText(true);
}

void NMyInfo::SortFriendInfo() {
    // Both lists share one comparison. The agree and recommend lists are left in the order in
    // which they were filled.
    std::ranges::sort(m_vecGameFriendInfo, &NSort::CompFriendSort);
    std::ranges::sort(m_vecFBFriendInfo, &NSort::CompFriendSort);
}
