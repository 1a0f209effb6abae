/*
 * Keeps the guild membership, the guild-battle countdown, the mercenary list and the guild-battle
 * party in the one NGuildInfo object. UpdateGuildBattleTime runs the countdown and asks the server
 * for the guild's new state when it ends. Mercenaries are keyed by their owner's user id, and the
 * player's own is looked up with the id in g_pNMyInfo, which must therefore be set first. The
 * party holds owner ids rather than pointers, so sorting the mercenaries leaves it intact.
 */
#include "state/NGuildInfo.h"

#include <algorithm>

#include "core/Containers.h"
#include "core/NSort.h"
#include "data/HeroTables.h"
#include "net/realtime/NChatTCP.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/Team.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/screens/guild/NUiGameGuildBattle.h"

NGuildInfo* const g_pNGuildInfo = NGuildInfo::GetInstance();

namespace {

// By HeroSort.
constexpr std::array kMercenaryOrders = {&NSort::CompMercenarySortPower, &NSort::CompMercenarySortATK,
                                         &NSort::CompMercenarySortArmor, &NSort::CompMercenarySortHp,
                                         &NSort::CompMercenarySortLevel};

// The class is captured by value because the returned filter outlives this call. A hero without a
// table row passes only under kAnyHeroClass.
auto OfClass(int heroClass) {
    return [heroClass](const stGuildMercenaryList& mercenary) {
        if (heroClass == kAnyHeroClass) return true;
        const TblHero* row = g_pNTblHero->GetRecord(mercenary.CharInfo.nID);
        return row && row->heroClass == heroClass;
    };
}

stCharInfo* HeroOf(stGuildMercenaryList* mercenary) {
    return mercenary ? &mercenary->CharInfo : nullptr;
}

}  // namespace

void NGuildInfo::Clear() {
    m_bGuild = false;
    // Outside a guild the player masters none, and only a member list would lower the flag again.
    m_bGuildMaster = false;
    ClearRecommendGuildListInfo();
    ClearMyGuildMemberInfo();
    ClearGuildRequestStateInfo();
    ClearAnotherGuildMemberInfo();
    ClearReceiveRequestInfo();
    ClearGuildRankListInfo();
    ClearSendStaminaList();
    ClearMercenaryList();
    ClearGuildBattleRankListInfo();
}

void NGuildInfo::ClearGuildInfo() {
    m_bGuild = false;
    m_bGuildMaster = false;
    m_nGuildID = 0;
    m_nMark = 0;
    m_nRank = 0;
    m_nLevel = 0;
    m_nMaxUser = 0;
    m_nMemberCount = 0;
    m_nExp = 0;

    m_nArenaRank = 0;
    m_nScore = 0;
    m_nWin = 0;
    m_nLose = 0;
    m_nArenaCount = 0;
    m_fGuildBattleSec = 0;
    m_bGuildBattleRefresh = false;
    m_nEnemyLevel = 0;
    m_nEnemyMark = 0;
    m_nMercenarySortType = HeroSort::Power;

    // The id is already 0 here, so the chat server is told of guild 0. Sending before the reset
    // would name the guild just left.
    g_ChatTcp->SendChangeGuild(m_nGuildID);
}

void NGuildInfo::UpdateGuildBattleTime(float dt) {
    if (m_fGuildBattleSec <= 0) return;
    m_fGuildBattleSec -= dt;
    // The request goes out once, since the next call returns at the first check until a new time
    // is set. With no members loaded, as after Clear, the countdown ends without a request.
    if (m_fGuildBattleSec <= 0 && !m_vecMyGuildMemberInfo.empty()) {
        m_bGuildBattleRefresh = true;
        g_Http->SendGetMyGuildInfoReq();
    } else if (NUiGameGuildBattle* screen = screens::Switchboard().getUiGameGuildBattle()) {
        screen->UpdateGuildTimeBar();
    }
}

void NGuildInfo::AddMercenaryList(const stGuildMercenaryList& mercenary) {
    AddUnique(m_vecMercenaryList, mercenary, &stGuildMercenaryList::nUID);
}

stGuildMercenaryList* NGuildInfo::GetMercenaryListIdx(int index) {
    return AtOrNull(m_vecMercenaryList, index);
}

stGuildMercenaryList* NGuildInfo::GetMercenaryListUID(int uid) {
    return FindBy(m_vecMercenaryList, &stGuildMercenaryList::nUID, uid);
}

void NGuildInfo::ClearMercenaryList() {
    m_vecMercenaryList.clear();
}

stCharInfo* NGuildInfo::GetMyMercenaryInfo() {
    return HeroOf(GetMercenaryListUID(g_pNMyInfo->m_nUID));
}

void NGuildInfo::SetMyMercenaryInfo(const stCharInfo& hero) {
    // Overwriting in place keeps the entry's position and nickname; only a player with nothing
    // lent gets a new entry.
    if (stCharInfo* lent = GetMyMercenaryInfo()) {
        *lent = hero;
    } else {
        AddMercenaryList({.nUID = g_pNMyInfo->m_nUID, .CharInfo = hero, .strNick = g_pNMyInfo->m_strNickName});
    }
}

void NGuildInfo::ClearMyMercenaryInfo() {
    EraseBy(m_vecMercenaryList, &stGuildMercenaryList::nUID, g_pNMyInfo->m_nUID);
}

// With heroes of classes 1, 2 and 1, class 1 counts 2 and kAnyHeroClass counts 3.
int NGuildInfo::GetGuildMercenaryCountWithClass(int heroClass) const {
    return CountIf(m_vecMercenaryList, OfClass(heroClass));
}

// The index runs over the matching mercenaries only, by the same filter as the count. The pointer
// leads into the vector, so fetch it again after adding, removing or sorting.
stCharInfo* NGuildInfo::GetGuildMercenaryIdxWithClass(int index, int heroClass) {
    return HeroOf(NthIf(m_vecMercenaryList, index, OfClass(heroClass)));
}

void NGuildInfo::SortGuildMercenary(HeroSort order) {
    m_nMercenarySortType = order;
    // An order outside the table leaves the list as it stands, though it is still recorded and the
    // popup still refreshed.
    if (const auto* before = AtOrNull(kMercenaryOrders, order)) std::ranges::sort(m_vecMercenaryList, *before);
    NUiGamePopUpReady::RefreshOpenHeroList();
}

bool NGuildInfo::AddPartyUID(int uid) {
    return team::Add(m_nPartyUID, uid);
}

// Goes through the slot, so both ways of deleting close the gap alike: 7, 9, 12 without 9 becomes
// 7, 12.
bool NGuildInfo::DeletePartyUID(int uid) {
    return DeletePartyIdx(team::IndexOf(m_nPartyUID, uid));
}

bool NGuildInfo::DeletePartyIdx(int slot) {
    return team::RemoveAndCloseUp(m_nPartyUID, slot);
}

bool NGuildInfo::GetPartyUID(int uid) const {
    return Contains(m_nPartyUID, uid);
}

int NGuildInfo::GetPartyMemberUIDIdx(int slot) const {
    return AtOr(m_nPartyUID, slot, team::kEmptySlot);
}

int NGuildInfo::GetPartyCount() const {
    return team::Count(m_nPartyUID);
}

void NGuildInfo::ClearPartyInfo() {
    m_nPartyUID.fill(team::kEmptySlot);
}

void NGuildInfo::SwapPartyMember(int a, int b) {
    team::Swap(m_nPartyUID, a, b);
}
