/*
 * Keeps the opponents, rankings and defence teams of the player-versus-player modes, along with
 * the enemy heroes of the current battle and the lists of the colosseum. The arena and the day
 * ladder have the same set of methods on separate members, and GetPvPLadder bundles either set so
 * that one piece of code can serve both. The defence teams are edited through the team functions
 * that leave gaps, so a defender keeps the slot when another one is removed. Changes to the enemy
 * list also update the player count on the battle interface while a colosseum battle runs.
 */
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/Team.h"

namespace {

// Differs from team::kEmptySlot, so that readers of a defence team can tell a slot that does not
// exist from an empty one.
constexpr int kNoSuchSlot = -1;

bool InColloseum() {
    return g_pNStage->GetGameMode() == eGAME_MODE::Colloseum;
}

void ShowColloseumPlayers(int others) {
    NUiGameBattle* battle = screens::BattleInterface();
    // The enemy list leaves out the player, who is added here: 4 enemies are shown as 5 users.
    if (battle && InColloseum()) battle->SetUserCount(others + 1);
}

}  // namespace

// Any kind other than Arena gets the day ladder. The values are matched to PvPLadder by position
// alone, so both lists must name their members in the same order, and a change to that struct has
// to be made in both.
PvPLadder NMyInfo::GetPvPLadder(PvPKind kind) {
    if (kind == PvPKind::Arena) {
        return {m_PvPEnemyInfo,    m_vecPvPRankInfo, m_MyPvPRankInfo, m_fPvPWaitSec,
                m_nSelectPvPEnemy, m_nPvPCount,      m_nPvPMaxCount,  m_nDefender};
    }
    return {m_DayPvPEnemyInfo,    m_vecDayPvPRankInfo, m_MyDayPvPRankInfo, m_fDayPvPWaitSec,
            m_nSelectDayPvPEnemy, m_nDayPvPCount,      m_nDayPvPMaxCount,  m_nDayPvpDefender};
}

stPvPEnemyInfo* NMyInfo::GetPvPEnmeyInfoIdx(int slot) {
    return AtOrNull(m_PvPEnemyInfo, slot);
}

stPvPEnemyInfo* NMyInfo::GetPvPEnemyInfoUID(int uid) {
    return FindBy(m_PvPEnemyInfo, &stPvPEnemyInfo::nUID, uid);
}

void NMyInfo::SetPvPEnemyInfo(int slot, const stPvPEnemyInfo& enemy) {
    SetAt(m_PvPEnemyInfo, slot, enemy);
}

stPvPRankInfo* NMyInfo::GetPvPRankInfo(int index) {
    return AtOrNull(m_vecPvPRankInfo, index);
}

// Rows are kept in the order they arrive, and GetPvPRankInfo's index is that position, not the
// rank a row carries. Adding a row can move the vector, so pointers from the getter should not be
// held across calls.
void NMyInfo::AddPvPRankInfo(const stPvPRankInfo& row) {
    m_vecPvPRankInfo.push_back(row);
}

void NMyInfo::ClearPvPRankInfo() {
    m_vecPvPRankInfo.clear();
}

stPvPEnemyInfo* NMyInfo::GetDayPvPEnmeyInfoIdx(int slot) {
    return AtOrNull(m_DayPvPEnemyInfo, slot);
}

stPvPEnemyInfo* NMyInfo::GetDayPvPEnemyInfoUID(int uid) {
    return FindBy(m_DayPvPEnemyInfo, &stPvPEnemyInfo::nUID, uid);
}

void NMyInfo::SetDayPvPEnemyInfo(int slot, const stPvPEnemyInfo& enemy) {
    SetAt(m_DayPvPEnemyInfo, slot, enemy);
}

stPvPRankInfo* NMyInfo::GetDayPvPRankInfo(int index) {
    return AtOrNull(m_vecDayPvPRankInfo, index);
}

void NMyInfo::AddDayPvPRankInfo(const stPvPRankInfo& row) {
    m_vecDayPvPRankInfo.push_back(row);
}

void NMyInfo::ClearDayPvPRankInfo() {
    m_vecDayPvPRankInfo.clear();
}

void NMyInfo::ClearDefenderList() {
    m_nDefender.fill(team::kEmptySlot);
}

void NMyInfo::SetDefender(int slot, int heroId) {
    SetAt(m_nDefender, slot, heroId);
}

// Does not refuse a hero who already defends, unlike AddPartyNID; ask GetIsDefender first. False
// means that the team is full.
bool NMyInfo::AddDefender(int heroId) {
    return team::Add(m_nDefender, heroId);
}

int NMyInfo::GetDefenderNID(int slot) const {
    return AtOr(m_nDefender, slot, kNoSuchSlot);
}

// Meant for ids of 1 and above: 0 is the content of an empty slot and would match any gap.
bool NMyInfo::GetIsDefender(int heroId) const {
    return Contains(m_nDefender, heroId);
}

// Leaves a gap: removing 7 from {5, 7, 9} gives {5, 0, 9}, and the next AddDefender fills the
// middle slot.
bool NMyInfo::DeleteDefender(int heroId) {
    return team::Remove(m_nDefender, heroId);
}

bool NMyInfo::DeleteDefenderFromIdx(int slot) {
    return team::RemoveAt(m_nDefender, slot);
}

// Counts filled slots, which is not where the last one lies: {5, 0, 9} gives 2, so a loop over the
// first two slots would miss hero 9.
int NMyInfo::GetDefenderCount() const {
    return team::Count(m_nDefender);
}

void NMyInfo::ClearDayPvpDefenderList() {
    m_nDayPvpDefender.fill(team::kEmptySlot);
}

void NMyInfo::SetDayPvpDefender(int slot, int heroId) {
    SetAt(m_nDayPvpDefender, slot, heroId);
}

bool NMyInfo::AddDayPvpDefender(int heroId) {
    return team::Add(m_nDayPvpDefender, heroId);
}

int NMyInfo::GetDayPvpDefenderNID(int slot) const {
    return AtOr(m_nDayPvpDefender, slot, kNoSuchSlot);
}

// Searches the day team alone, so the same hero can also stand in the arena's or the invasion's
// defence.
bool NMyInfo::GetIsDayPvpDefender(int heroId) const {
    return Contains(m_nDayPvpDefender, heroId);
}

bool NMyInfo::DeleteDayPvpDefender(int heroId) {
    return team::Remove(m_nDayPvpDefender, heroId);
}

bool NMyInfo::DeleteDayPvpDefenderFromIdx(int slot) {
    return team::RemoveAt(m_nDayPvpDefender, slot);
}

int NMyInfo::GetDayPvpDefenderCount() const {
    return team::Count(m_nDayPvpDefender);
}

// Neither branch of GetPvPLadder carries this third team, so code written against the ladder does
// not reach it.
void NMyInfo::ClearInvadeDefenderList() {
    m_nInvadeDefender.fill(team::kEmptySlot);
}

void NMyInfo::SetInvadeDefender(int slot, int heroId) {
    SetAt(m_nInvadeDefender, slot, heroId);
}

bool NMyInfo::AddInvadeDefender(int heroId) {
    return team::Add(m_nInvadeDefender, heroId);
}

int NMyInfo::GetInvadeDefenderNID(int slot) const {
    return AtOr(m_nInvadeDefender, slot, kNoSuchSlot);
}

bool NMyInfo::GetIsInvadeDefender(int heroId) const {
    return Contains(m_nInvadeDefender, heroId);
}

bool NMyInfo::DeleteInvadeDefender(int heroId) {
    return team::Remove(m_nInvadeDefender, heroId);
}

bool NMyInfo::DeleteInvadeDefenderFromIdx(int slot) {
    return team::RemoveAt(m_nInvadeDefender, slot);
}

int NMyInfo::GetInvadeDefenderCount() const {
    return team::Count(m_nInvadeDefender);
}

void NMyInfo::ClearEnemyHeroList() {
    m_vecEnemyHeroInfo.clear();
}

void NMyInfo::AddEnemyHeroInfo(const stHeroInfo& hero) {
    // In the colosseum a user counts once, and a second entry would raise the number of players
    // shown. In other modes several heroes may share a user id, which is why
    // GetEnemyHeroInfoUIDAndID compares both ids.
    if (InColloseum() && GetEnemyHeroInfoUID(hero.nUID)) return;
    // The server's list is not taken as it comes: each entry becomes a character of the battle.
    if (GetEnemyHeroInfoCount() >= kMaxEnemyHeroes) return;
    m_vecEnemyHeroInfo.push_back(hero);
    ShowColloseumPlayers(GetEnemyHeroInfoCount());
}

void NMyInfo::DeleteEnemyHeroInfo(int uid) {
    // The count is shown again only if an entry was really removed.
    if (EraseBy(m_vecEnemyHeroInfo, &stHeroInfo::nUID, uid)) ShowColloseumPlayers(GetEnemyHeroInfoCount());
}

int NMyInfo::GetEnemyHeroInfoCount() const {
    return SizeOf(m_vecEnemyHeroInfo);
}

stHeroInfo* NMyInfo::GetEnemyHeroInfoIdx(int index) {
    return AtOrNull(m_vecEnemyHeroInfo, index);
}

stHeroInfo* NMyInfo::GetEnemyHeroInfoUID(int uid) {
    return FindBy(m_vecEnemyHeroInfo, &stHeroInfo::nUID, uid);
}

stHeroInfo* NMyInfo::GetEnemyHeroInfoUIDAndID(int uid, int heroId) {
    return FindIf(m_vecEnemyHeroInfo, [=](const stHeroInfo& hero) { return hero.nUID == uid && hero.nID == heroId; });
}

// A missing hero gives the size of the list, not -1: with 3 enemies the answer is 3, for which
// GetEnemyHeroInfoIdx returns null. Callers have to compare with the count.
int NMyInfo::GetEnemyHeroIdx(int heroId) const {
    const int index = IndexBy(m_vecEnemyHeroInfo, &stHeroInfo::nID, heroId);
    return index >= 0 ? index : GetEnemyHeroInfoCount();
}

void NMyInfo::ClearEnemyPartyDamage() {
    m_mapEnemyPartyDamage.Clear();
}

void NMyInfo::AddEnemyPartyDamage(int heroId) {
    m_mapEnemyPartyDamage.Enter(heroId);
}

void NMyInfo::SetEnemyPartyDamage(int heroId, int damage) {
    m_mapEnemyPartyDamage.AddDamage(heroId, damage);
}

int NMyInfo::GetEnemyPartyDamage(int heroId) const {
    return m_mapEnemyPartyDamage.GetDamage(heroId);
}

int NMyInfo::GetEnemyPartyIDMap(int index) const {
    return m_mapEnemyPartyDamage.GetID(index);
}

void NMyInfo::ClearColloseumInfo() {
    m_vecColloseumInfo.clear();
}

void NMyInfo::AddColloseumInfo(const stColloseumInfo& zone) {
    m_vecColloseumInfo.push_back(zone);
}

// Takes a position in the list, while GetColloseumInfoID takes the zone's own id; the two numbers
// need not agree.
stColloseumInfo* NMyInfo::GetColloseumInfo(int index) {
    return AtOrNull(m_vecColloseumInfo, index);
}

stColloseumInfo* NMyInfo::GetColloseumInfoID(int zoneId) {
    return FindBy(m_vecColloseumInfo, &stColloseumInfo::nID, zoneId);
}

void NMyInfo::ClearColloseumRank() {
    m_vecColloseumRank.clear();
}

void NMyInfo::AddColloseumRank(const stColloseumRank& row) {
    m_vecColloseumRank.push_back(row);
}

stColloseumRank* NMyInfo::GetColloseumRank(int index) {
    return AtOrNull(m_vecColloseumRank, index);
}
