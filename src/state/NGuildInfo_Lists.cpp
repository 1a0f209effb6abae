/*
 * Stores the guild, member and stamina lists that the guild screens show, each in its own vector
 * of the shared NGuildInfo object. Entries are added one at a time, then read by id or by
 * position, and a list stays until it is cleared. Sorting reorders a vector in place, so positions
 * and pointers taken earlier no longer lead to the same entry. The member sort first works out
 * which list is on screen, from the view type and, in the management view, from the screen itself.
 */
#include <algorithm>

#include "core/Containers.h"
#include "core/NSort.h"
#include "state/NGuildInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/guild/NUiGameGuild.h"

namespace {

// Null when no member list is on screen.
std::vector<stGuildMemberInfo>* FindShownMembers(NGuildInfo& guilds) {
    // Returns the stored vector itself, not a copy, so that sorting it changes what the getters
    // return.
    switch (guilds.m_nGuildViewType) {
        case GuildView::MyMembers: return &guilds.m_vecMyGuildMemberInfo;
        case GuildView::OtherGuild: return &guilds.m_vecAnotherGuildMemberInfo;
        case GuildView::Management: {
            // The management view shows either members or applicants, and the view type alone does
            // not tell which. Without the screen there is no answer, so nothing is sorted.
            const NUiGameGuild* screen = screens::Switchboard().getUiGameGuild();
            if (!screen) return nullptr;
            return screen->IsManagingMembers() ? &guilds.m_vecMyGuildMemberInfo : &guilds.m_vecReceiveRequestInfo;
        }
        default: return nullptr;
    }
}

}  // namespace

// The guild id is the key: a guild has one entry here, however often it is added.
void NGuildInfo::AddGuildRankListInfo(const stGuildListInfo& guild) {
    AddUnique(m_vecGuildRankListInfo, guild, &stGuildListInfo::nGuildID);
}

// The pointer leads into the vector, so a caller can edit the entry in place. Adding may move the
// storage and deleting shifts later entries, so do not keep it across either.
stGuildListInfo* NGuildInfo::GetGuildRankListInfoID(int guildId) {
    return FindBy(m_vecGuildRankListInfo, &stGuildListInfo::nGuildID, guildId);
}

stGuildListInfo* NGuildInfo::GetGuildRankListInfoIdx(int index) {
    return AtOrNull(m_vecGuildRankListInfo, index);
}

// Later entries move up by one, so a loop that deletes by id while walking by index must not
// advance past the entry that took the place.
void NGuildInfo::DeleteGuildRankListInfoID(int guildId) {
    EraseBy(m_vecGuildRankListInfo, &stGuildListInfo::nGuildID, guildId);
}

void NGuildInfo::ClearGuildRankListInfo() {
    m_vecGuildRankListInfo.clear();
}

void NGuildInfo::AddRecommendGuildListInfo(const stGuildListInfo& guild) {
    AddUnique(m_vecRecommendGuildListInfo, guild, &stGuildListInfo::nGuildID);
}

stGuildListInfo* NGuildInfo::GetRecommendGuildListInfoID(int guildId) {
    return FindBy(m_vecRecommendGuildListInfo, &stGuildListInfo::nGuildID, guildId);
}

stGuildListInfo* NGuildInfo::GetRecommendGuildListInfoIdx(int index) {
    return AtOrNull(m_vecRecommendGuildListInfo, index);
}

void NGuildInfo::DeleteRecommendGuildListInfoID(int guildId) {
    EraseBy(m_vecRecommendGuildListInfo, &stGuildListInfo::nGuildID, guildId);
}

void NGuildInfo::ClearRecommendGuildListInfo() {
    m_vecRecommendGuildListInfo.clear();
}

void NGuildInfo::AddGuildRequestStateInfo(const stGuildListInfo& guild) {
    AddUnique(m_vecGuildRequestStateInfo, guild, &stGuildListInfo::nGuildID);
}

stGuildListInfo* NGuildInfo::GetGuildRequestStateInfoID(int guildId) {
    return FindBy(m_vecGuildRequestStateInfo, &stGuildListInfo::nGuildID, guildId);
}

stGuildListInfo* NGuildInfo::GetGuildRequestStateInfoIdx(int index) {
    return AtOrNull(m_vecGuildRequestStateInfo, index);
}

void NGuildInfo::DeleteGuildRequestStateInfoID(int guildId) {
    EraseBy(m_vecGuildRequestStateInfo, &stGuildListInfo::nGuildID, guildId);
}

void NGuildInfo::ClearGuildRequestStateInfo() {
    m_vecGuildRequestStateInfo.clear();
}

// Appended without a check for the id, so that a guild can hold two rows of the ranking. The order
// of the calls is the order of the rows.
void NGuildInfo::AddGuildBattleRankListInfo(const stGuildListInfo& guild) {
    m_vecGuildBattleRankListInfo.push_back(guild);
}

// Gives a single row even for a guild listed twice; walk by index to reach both.
stGuildListInfo* NGuildInfo::GetGuildBattleRankListInfoID(int guildId) {
    return FindBy(m_vecGuildBattleRankListInfo, &stGuildListInfo::nGuildID, guildId);
}

stGuildListInfo* NGuildInfo::GetGuildBattleRankListInfoIdx(int index) {
    return AtOrNull(m_vecGuildBattleRankListInfo, index);
}

void NGuildInfo::DeleteGuildBattleRankListInfoID(int guildId) {
    EraseBy(m_vecGuildBattleRankListInfo, &stGuildListInfo::nGuildID, guildId);
}

void NGuildInfo::ClearGuildBattleRankListInfo() {
    m_vecGuildBattleRankListInfo.clear();
}

// Guilds that compare equal may change places, because this sort is not stable. The comparison
// must be a strict ordering, or the result is undefined.
void NGuildInfo::SortGuildInfo() {
    std::ranges::sort(m_vecRecommendGuildListInfo, &NSort::CompGuildSort);
}

void NGuildInfo::AddMyGuildMembetInfo(const stGuildMemberInfo& member) {
    AddUnique(m_vecMyGuildMemberInfo, member, &stGuildMemberInfo::nUID);
}

// Searches only the player's own guild; a member of the guild being looked at is in a separate
// list, so the same user id can give different results in the two.
stGuildMemberInfo* NGuildInfo::GetMyGuildMemberInfoID(int uid) {
    return FindBy(m_vecMyGuildMemberInfo, &stGuildMemberInfo::nUID, uid);
}

stGuildMemberInfo* NGuildInfo::GetMyGuildMemberInfoIdx(int index) {
    return AtOrNull(m_vecMyGuildMemberInfo, index);
}

void NGuildInfo::DeleteMyGuildMemberInfoID(int uid) {
    EraseBy(m_vecMyGuildMemberInfo, &stGuildMemberInfo::nUID, uid);
}

void NGuildInfo::ClearMyGuildMemberInfo() {
    m_vecMyGuildMemberInfo.clear();
}

void NGuildInfo::AddAnotherGuildMembetInfo(const stGuildMemberInfo& member) {
    AddUnique(m_vecAnotherGuildMemberInfo, member, &stGuildMemberInfo::nUID);
}

stGuildMemberInfo* NGuildInfo::GetAnotherGuildMemberInfoID(int uid) {
    return FindBy(m_vecAnotherGuildMemberInfo, &stGuildMemberInfo::nUID, uid);
}

stGuildMemberInfo* NGuildInfo::GetAnotherGuildMemberInfoIdx(int index) {
    return AtOrNull(m_vecAnotherGuildMemberInfo, index);
}

void NGuildInfo::DeleteAnotherGuildMemberInfoID(int uid) {
    EraseBy(m_vecAnotherGuildMemberInfo, &stGuildMemberInfo::nUID, uid);
}

void NGuildInfo::ClearAnotherGuildMemberInfo() {
    m_vecAnotherGuildMemberInfo.clear();
}

// Applicants use the member record but are kept apart from the members. Accepting one takes both a
// deletion here and an addition to the member list, as neither call touches the other list.
void NGuildInfo::AddReceiveRequestInfo(const stGuildMemberInfo& applicant) {
    AddUnique(m_vecReceiveRequestInfo, applicant, &stGuildMemberInfo::nUID);
}

stGuildMemberInfo* NGuildInfo::GetReceiveRequestInfoID(int uid) {
    return FindBy(m_vecReceiveRequestInfo, &stGuildMemberInfo::nUID, uid);
}

stGuildMemberInfo* NGuildInfo::GetReceiveRequestInfoIdx(int index) {
    return AtOrNull(m_vecReceiveRequestInfo, index);
}

void NGuildInfo::DeleteReceiveRequestrInfoID(int uid) {
    EraseBy(m_vecReceiveRequestInfo, &stGuildMemberInfo::nUID, uid);
}

void NGuildInfo::ClearReceiveRequestInfo() {
    m_vecReceiveRequestInfo.clear();
}

// Does nothing when no member list is shown. Only the list on screen is sorted; the other two keep
// their order.
void NGuildInfo::SortGuildMemberInfo() {
    if (auto* members = FindShownMembers(*this)) std::ranges::sort(*members, &NSort::CompGuildMemberSort);
}

// The list holds bare user ids, so the value itself is the key and a second gift to the same
// member adds nothing.
void NGuildInfo::AddSendStaminaList(int uid) {
    AddUnique(m_vecSendStaminaList, uid);
}

bool NGuildInfo::GetIsSendStaminaGuild(int uid) const {
    return Contains(m_vecSendStaminaList, uid);
}

// Returns the id by value, so unlike the record getters it has no null and reports a bad index as
// 0.
int NGuildInfo::GetSendStaminaListIdx(int index) const {
    return AtOr(m_vecSendStaminaList, index, 0);
}

void NGuildInfo::ClearSendStaminaList() {
    m_vecSendStaminaList.clear();
}
