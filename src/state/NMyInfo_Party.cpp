/*
 * Keeps the ids of the battle party's heroes and a damage record for them. Lookups and edits go
 * through ActiveSlots, so they see just the slots that the current game mode allows, while
 * clearing, backing up and restoring work on a fixed number of slots whatever the mode. A swap is
 * the one edit that also reaches out: to the guild battle's copy of the party and, during a
 * battle, to the played character and the battle interface.
 */
#include <algorithm>
#include <span>

#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/NHelper.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/Team.h"
#include "ui/popups/script/NScript.h"

namespace {

// The sixth slot exists only in raids, where the player brings one hero: it is neither cleared nor backed up.
constexpr int kKeptSlots = kGuildPartySize;

// The slots that count in the current game mode.
template <class Party>
auto ActiveSlots(Party& party) {
    // The mode's count must not exceed the size of the array, since first() does not check it.
    return std::span(party).first(static_cast<std::size_t>(NHelper::GetMaxPartyCount()));
}

}  // namespace

void NMyInfo::ClearPartyInfo() {
    std::fill_n(m_nPartyNID.begin(), kKeptSlots, team::kEmptySlot);
    m_nPartyBackUp.fill(team::kEmptySlot);
}

void NMyInfo::SetPartyNID(int slot, int heroId) {
    const std::span party = ActiveSlots(m_nPartyNID);
    SetAt(party, slot, heroId);
}

// The -1 tells a slot outside the mode's range from an empty one, which holds 0; IsFilled rejects
// both.
int NMyInfo::GetPartyIDFromIdx(int slot) const {
    return AtOr(ActiveSlots(m_nPartyNID), slot, -1);
}

int NMyInfo::GetPartyIdxFromID(int heroId) const {
    return team::IndexOf(ActiveSlots(m_nPartyNID), heroId);
}

bool NMyInfo::GetIsPartyMemberFromID(int heroId) const {
    return Contains(ActiveSlots(m_nPartyNID), heroId);
}

int NMyInfo::GetPartyCount() const {
    return team::Count(ActiveSlots(m_nPartyNID));
}

bool NMyInfo::AddPartyNID(int heroId) {
    return !GetIsPartyMemberFromID(heroId) && team::Add(ActiveSlots(m_nPartyNID), heroId);
}

bool NMyInfo::DeletePartyNID(int heroId) {
    // A tutorial counts on the party that it has had the player put together.
    if (g_pNScript->GetIsPlayScript()) return false;
    // For a hero who is not in the party the index is -1, which RemoveAndCloseUp answers with
    // false.
    return team::RemoveAndCloseUp(ActiveSlots(m_nPartyNID), GetPartyIdxFromID(heroId));
}

// The slot is tested first because RemoveAndCloseUp returns true even for a slot that was already
// empty.
bool NMyInfo::DeletePartyNIDFromIdx(int slot) {
    return team::IsFilled(GetPartyIDFromIdx(slot)) && team::RemoveAndCloseUp(ActiveSlots(m_nPartyNID), slot);
}

void NMyInfo::SwapParyIdx(int a, int b) {
    if (!team::Swap(ActiveSlots(m_nPartyNID), a, b)) return;
    if (g_pNStage->GetGameMode() == eGAME_MODE::GuildBattle) g_pNGuildInfo->SwapPartyMember(a, b);
    if (!screens::InBattle()) return;

    // The first slot decides who is played, so it is passed on after every successful swap.
    g_pNCharMgr->SwapMainPlayer(m_nPartyNID.front());
    if (NUiGameBattle* battle = screens::BattleInterface()) {
        battle->InitStatus();
        battle->InitSkillIcon();
    }
}

void NMyInfo::UpdatePartyBackUp() {
    std::copy_n(m_nPartyNID.begin(), kKeptSlots, m_nPartyBackUp.begin());
}

void NMyInfo::UpdatePartyFromBackUp() {
    std::copy_n(m_nPartyBackUp.begin(), kKeptSlots, m_nPartyNID.begin());
}

void NMyInfo::ClearMyPartyDamage() {
    m_mapMyPartyDamage.Clear();
}

void NMyInfo::AddMyPartyDamage(int heroId) {
    m_mapMyPartyDamage.Enter(heroId);
}

void NMyInfo::SetMyPartyDamage(int heroId, int damage) {
    m_mapMyPartyDamage.AddDamage(heroId, damage);
}

int NMyInfo::GetMyPartyDamage(int heroId) const {
    return m_mapMyPartyDamage.GetDamage(heroId);
}

int NMyInfo::GetMyPartyIDMap(int index) const {
    return m_mapMyPartyDamage.GetID(index);
}
