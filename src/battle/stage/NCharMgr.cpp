/*
 * Keeps the characters on the field in one list, with a separate pool of monsters built ahead for
 * later waves. Update steps the list and is where the dead leave it; other code just marks a
 * character as no longer live. The finders scan the list in order of arrival and give null when
 * nobody fits. The main player is a second reference to a listed character, so it has to be let go
 * together with the list entry. The raid methods work on the same list, with the party and boss
 * taken from the raid's state.
 */
#include "battle/stage/NCharMgr.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/bosses/NObject_Character_Boss.h"
#include "battle/stage/NMapMgr.h"
#include "core/Containers.h"
#include "net/realtime/NRaidGameTcp.h"
#include "state/NRaidInfo.h"

NCharMgr* const g_pNCharMgr = NCharMgr::GetInstance();

namespace {

constexpr float kRaidStartX = 300;
constexpr float kRaidStartSpacing = 50;

template <class Test>
NObject_Character* First(const std::vector<NCharMgr::CharPtr>& characters, Test test) {
    const NCharMgr::CharPtr* found = FindIf(characters, test);
    return found ? found->get() : nullptr;
}

bool IsBoss(const NObject_Character* character) {
    return character->GetMonsterRank() == MonsterRank::Boss;
}

}  // namespace

bool NCharMgr::Init() {
    Clear();
    return true;
}

void NCharMgr::Clear() {
    m_mapMyPartySetBuff.clear();
    m_mapEnemyPartySetBuff.clear();
    m_MainPlayer.reset();
    m_vecPreLoadMobID.clear();
    // Letting go is not enough: an AI holds its target, and two fighters hold each other.
    for (NObject_Character* character : std::exchange(m_vecChar, {})) character->Clear();
    // The exchange empties the member before the first Clear runs, so code called from there finds
    // no half-cleared characters in it. The temporary vector keeps them alive until its loop ends.
    for (NObject_Character* character : std::exchange(m_vecPreLoadMonster, {})) character->Clear();
}

void NCharMgr::Update(float dt) {
    // By index, because a death may release the next wave.
    for (std::size_t index = 0; index < m_vecChar.size();) {
        // This reference keeps the character alive through its own Update and past its removal
        // from the list.
        const CharPtr character = m_vecChar[index];
        character->Update(dt);
        if (character->IsLive()) {
            ++index;
            continue;
        }
        // After a removal the index stays, because the next character has moved into the place:
        // when B of A, B, C goes, C is stepped next at index 1. Once the main player is gone,
        // getMainPlayer gives null.
        if (character.get() == m_MainPlayer.get()) m_MainPlayer.reset();
        character->Clear();
        EraseBy(m_vecChar, &CharPtr::get, character.get());
    }
}

void NCharMgr::RemoveAllChar() {
    // Marking alone is safe inside a loop over the list. The next Update steps these characters
    // once more before it drops them.
    for (NObject_Character* character : m_vecChar) character->SetbLive(false);
}

void NCharMgr::SwapMainPlayer(int heroId) {
    NObject_Character* next = GetFindNIDChar(heroId);
    if (!next || !m_MainPlayer) return;
    // The new hero inherits the old one's mode, so a player who steers by hand goes on doing so
    // while the AI takes over the hero left behind. Swapping to the current hero changes nothing
    // in the end.
    const bool autoMode = m_MainPlayer->GetAiMode();
    m_MainPlayer->SetAiMode(true);
    m_MainPlayer = next;
    m_MainPlayer->SetAiMode(autoMode);
}

NObject_Character* NCharMgr::GetFindNIDChar(int heroId) const {
    return First(m_vecChar, [=](const NObject_Character* c) { return !c->IsEnemy() && c->GetHeroID() == heroId; });
}

NObject_Character* NCharMgr::GetFindNIDMob(int heroId) const {
    return First(m_vecChar, [=](const NObject_Character* c) { return c->IsEnemy() && c->GetHeroID() == heroId; });
}

NObject_Character* NCharMgr::GetFindUIDChar(int uid) const {
    return First(m_vecChar, [=](const NObject_Character* c) { return c->GetUID() == uid; });
}

NObject_Character* NCharMgr::GetFindTagChar(int tag) const {
    return g_pNMapMgr->GetGameObject<NObject_Character>(tag);
}

NObject_Character* NCharMgr::GetFindLiveChar() const {
    NObject_Character* strongest = nullptr;
    for (NObject_Character* character : m_vecChar) {
        // Starting from 0 leaves out anyone without HP, and of two equals the earlier arrival
        // wins.
        const int hpToBeat = strongest ? strongest->GetCurHp() : 0;
        if (character->IsLive() && !character->IsEnemy() && character->GetCurHp() > hpToBeat) strongest = character;
    }
    return strongest;
}

int NCharMgr::GetMonsterLiveCount() const {
    return CountIf(m_vecChar, [](const NObject_Character* c) { return c->IsLive() && c->IsEnemy(); });
}

int NCharMgr::GetMonsterInScreenCount() const {
    return CountIf(m_vecChar,
                   [](const NObject_Character* c) { return c->IsLive() && c->IsEnemy() && c->GetEverIsInArea(); });
}

int NCharMgr::GetPlayerLiveCount() const {
    return CountIf(m_vecChar, [](const NObject_Character* c) { return c->IsLive() && c->GetUID() > 0; });
}

float NCharMgr::GetPlayerDist() const {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const NObject_Character* character : m_vecChar) {
        if (character->IsEnemy()) continue;
        left = std::min(left, character->getPositionX());
        right = std::max(right, character->getPositionX());
    }
    // With no party member the limits are still crossed, and with a single one they are equal;
    // both give 0.
    return right > left ? right - left : 0;
}

bool NCharMgr::GetIsMoreBoss(int heroId, int tag) const {
    // A character is left out just when both hero id and tag match, so a second boss of the same
    // hero id still counts. In the pool any boss counts.
    const auto isOtherBoss = [=](const NObject_Character* c) {
        return c->IsEnemy() && IsBoss(c) && (c->GetHeroID() != heroId || c->getTag() != tag);
    };
    return First(m_vecChar, isOtherBoss) || First(m_vecPreLoadMonster, IsBoss);
}

void NCharMgr::ProcGameEnd(bool win) {
    for (NObject_Character* character : m_vecChar) {
        // Whoever is in the air takes the pose on landing, and whoever has fallen stays down.
        if (!character->IsLive() || character->IsJumping() || character->IsDie()) continue;
        // True for the winning side: the party after a win, the enemies after a loss. Losers under
        // AI control get their own ending instead.
        if (character->IsEnemy() != win) {
            character->ClearControl();
            character->SetMotState(MotionState::Victory, true);
        } else if (character->GetAiMode()) {
            character->ProcAiGameEnd();
        }
    }
}

void NCharMgr::ProcRaidStart() {
    if (!m_MainPlayer) return;
    m_MainPlayer->ClearControl();
    // The host alone sends the starting places, so that one device decides them for the party.
    if (!g_pNRaidInfo->m_bHost) return;

    std::array<int, kRaidPartySize> uids{};
    std::array<engine::Vec2, kRaidPartySize> positions{};
    int placed = 0;
    const std::vector<stRaidPartyInfo>& party = g_pNRaidInfo->m_vecRaidPartyInfo;
    // Goes through the party from its last member: the first one found stands at 300, the next at
    // 350, then 400. A member without a character takes no place, and places left over keep a uid
    // of 0. The limit keeps the writes inside the arrays.
    for (auto member = party.rbegin(); member != party.rend() && placed < kRaidPartySize; ++member) {
        const NObject_Character* character = GetFindUIDChar(member->HeroInfo.nUID);
        if (!character) continue;
        uids[placed] = member->HeroInfo.nUID;
        positions[placed] = {kRaidStartX + kRaidStartSpacing * static_cast<float>(placed), character->GetGroundY()};
        ++placed;
    }
    g_RaidGameTcp->SendInitPos(uids, positions);
}

NObject_Character_Boss* NCharMgr::GetRaidBoss() const {
    // The cast gives null both when no such enemy is listed and when it is not a boss, so one test
    // covers both.
    auto* boss = dynamic_cast<NObject_Character_Boss*>(GetFindNIDMob(g_pNRaidInfo->m_nRaidBossID));
    return boss && !boss->IsDie() ? boss : nullptr;
}

void NCharMgr::ProcRaidTimeEnd() {
    if (NObject_Character_Boss* boss = GetRaidBoss()) boss->FireAllDie();
}

void NCharMgr::ProcRaidUserDie(int uid) {
    if (NObject_Character_Boss* boss = GetRaidBoss()) boss->InitAgroUID(uid);
}
