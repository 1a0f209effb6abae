/*
 * Turns rows of the hero table into characters for the battle, the lobby and the preload pool. The
 * create functions build and initialise an object, and those for fighters in battle pass it to
 * Enlist, which lists it and gives it an aura. CreateTresureBox, CreateBoss and CreateLobbyChar
 * return the object without enlisting it. Preloaded monsters wait in a pool of their own until
 * GetPreLoadMonster places and enlists them. The party functions at the end fill a Lineup and
 * store the set bonuses for each side.
 */
#include <algorithm>

#include "battle/bosses/NObject_Char_Boss_Doctor.h"
#include "battle/bosses/NObject_Char_Boss_Golem.h"
#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NObject_Character_Obj.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"

using engine::Make;
using engine::Retained;
using engine::Vec2;

namespace {

bool IsProp(const TblHero& row) {
    return row.charKind == CharKind::TreasureBox || row.charKind == CharKind::Breakable;
}

bool IsRaidBoss(const TblHero& row) {
    return row.charKind == CharKind::GolemBoss || row.charKind == CharKind::DoctorBoss;
}

// Depth follows the y coordinate, cut to a whole number: y 120.7 gives depth 120. Both are set
// together so that they cannot drift apart.
void Place(NObject_Character& character, Vec2 position) {
    character.setPosition(position);
    character.SetZpos(static_cast<int>(position.y));
}

template <class Character>
Retained<Character> MakeAt(Vec2 position) {
    const auto character = Make<Character>();
    // The tag is drawn before the character is initialised, so a failed init leaves a gap in the
    // numbers.
    character->setTag(g_pNMapMgr->GetGameLayerNewTag());
    Place(*character, position);
    return character;
}

NCharMgr::CharPtr MakeFighter(int heroId, Vec2 position, float groundY, Team team, int uid) {
    const auto character = MakeAt<NObject_Character>(position);
    return character->InitObjectChar(team, heroId, groundY, uid) ? character : nullptr;
}

// Who stands in each place of a party, as the set bonuses see it.
class Lineup {
public:
    // Taken from the table's own array, so that the places here and those the bonus lookup expects
    // have the same length.
    static constexpr int kSize = SizeOf(NTblPartyBuff::kEmptyPlaces);

    // An id without a table row leaves the place empty. The place itself is not checked here, so
    // callers keep it from 0 to kSize - 1.
    void Put(int place, int heroId, int grade) {
        const TblHero* row = g_pNTblHero->GetRecord(heroId);
        if (!row) return;
        m_HeroIDs[place] = heroId;
        m_Classes[place] = row->heroClass;
        m_Grades[place] = grade;
    }

    NTblPartyBuff::BuffsByHero GetSetBuffs() const {
        NTblPartyBuff::BuffsByHero buffs;
        g_pNTblPartyBuff->GetApplyPartyBuff(m_HeroIDs, m_Classes, m_Grades, buffs, false);
        return buffs;
    }

private:
    // Every empty place is negative, not only the first, or the empty places would count as heroes of class 0.
    NTblPartyBuff::Places m_HeroIDs = NTblPartyBuff::kEmptyPlaces;
    NTblPartyBuff::Places m_Classes = NTblPartyBuff::kEmptyPlaces;
    NTblPartyBuff::Places m_Grades = NTblPartyBuff::kEmptyPlaces;
};

}  // namespace

// Null passes straight through, so a create function can hand over its result without testing it
// first.
NObject_Character* NCharMgr::Enlist(const CharPtr& character) {
    if (!character) return nullptr;
    m_vecChar.push_back(character);
    // The aura starts at the character's present position, so the character must be placed before
    // it is enlisted.
    g_pNEffectMgr->CreateEffect(EffectType::HeroAura, character, character->getPosition());
    return character;
}

// Props ignore playerSide and uid, because CreateTresureBox puts them on the enemy team. Any other
// kind becomes a plain fighter here; the golem and doctor classes come from CreateBoss.
NObject_Character* NCharMgr::CreateCharacter(int heroId, Vec2 position, float groundY, bool playerSide, int uid) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row) return nullptr;
    if (IsProp(*row)) return Enlist(CreateTresureBox(heroId, position, groundY));
    return Enlist(MakeFighter(heroId, position, groundY, playerSide ? Team::Player : Team::Enemy, uid));
}

NObject_Character* NCharMgr::CreatePlayer(int heroId, Vec2 position, float groundY, int uid) {
    return CreateCharacter(heroId, position, groundY, true, uid);
}

NObject_Character* NCharMgr::CreateMonster(int heroId, Vec2 position, float groundY, int uid) {
    return CreateCharacter(heroId, position, groundY, false, uid);
}

// An existing main player is initialised again with the new hero instead of being replaced, so
// pointers to it stay good and it is not enlisted twice. The position counts only when the object
// is first made.
NObject_Character* NCharMgr::CreateMainPlayer(int heroId, Vec2 position, float groundY, int uid) {
    if (m_MainPlayer) {
        m_MainPlayer->InitObjectChar(Team::Player, heroId, groundY, uid);
    } else {
        m_MainPlayer = CreatePlayer(heroId, position, groundY, uid);
    }
    NCamera& camera = g_pNStage->GetCamera();
    // Speed and ground height belong to the hero just initialised, so the camera is set after that
    // step, and only while it follows the player.
    if (m_MainPlayer && camera.GetMoveType() == NCamera::eCAMERA_MOVE_TYPE::FollowPlayer) {
        camera.SetFollow(m_MainPlayer->GetMoveSpeed(), m_MainPlayer->GetGroundY());
    }
    return m_MainPlayer;
}

NCharMgr::CharPtr NCharMgr::CreateTresureBox(int heroId, Vec2 position, float groundY) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row || !IsProp(*row)) return nullptr;
    const auto prop = MakeAt<NObject_Character_Obj>(position);
    return prop->InitObjectCharObj(Team::Enemy, heroId, groundY) ? prop : nullptr;
}

NCharMgr::CharPtr NCharMgr::CreateBoss(int heroId, Vec2 position, float groundY) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row || !IsRaidBoss(*row)) return nullptr;
    Retained<NObject_Character_Boss> boss;
    if (row->charKind == CharKind::GolemBoss) {
        boss = MakeAt<NObject_Char_Boss_Golem>(position);
    } else {
        // IsRaidBoss has let two kinds through, so whatever is not a golem is a doctor. A third
        // raid boss needs a branch here as well as an entry in IsRaidBoss.
        boss = MakeAt<NObject_Char_Boss_Doctor>(position);
    }
    return boss->InitObjectCharBoss(Team::Enemy, heroId, groundY) ? boss : nullptr;
}

// The figure gets no position, tag or place in the battle list. Null means that the id has no
// table row; the results of the init calls are not passed on.
NCharMgr::CharPtr NCharMgr::CreateLobbyChar(Team team, int heroId) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row) return nullptr;
    if (IsRaidBoss(*row)) {
        const auto boss = Make<NObject_Character_Boss>();
        boss->InitObjectCharBoss(team, heroId, 0);
        return boss;
    }
    const auto figure = Make<NObject_Character>();
    figure->InitObjectLobbyChar(team, heroId);
    return figure;
}

int NCharMgr::GetPreLoadMobIDFromIdx(int index) const {
    return AtOr(m_vecPreLoadMobID, index, -1);
}

// Monsters are built at the origin with ground height 0, since GetPreLoadMonster supplies the real
// values later. An index without a table row, or a failed init, adds nothing to the pool.
void NCharMgr::CreatePreLoadMonster(int index) {
    const TblHero* row = g_pNTblHero->GetRecord(GetPreLoadMobIDFromIdx(index));
    if (!row) return;
    CharPtr monster;
    if (IsProp(*row)) {
        monster = CreateTresureBox(row->heroId, {}, 0);
    } else if (IsRaidBoss(*row)) {
        monster = CreateBoss(row->heroId, {}, 0);
    } else {
        // The same index picks the monster id and the enemy hero, so both lists must keep the same
        // order. Without such a hero the uid is 0.
        const stHeroInfo* hero = ModeHas(ModeTrait::EnemyHeroes) ? g_pNMyInfo->GetEnemyHeroInfoIdx(index) : nullptr;
        monster = MakeFighter(row->heroId, {}, 0, Team::Enemy, hero ? hero->nUID : 0);
    }
    if (monster) m_vecPreLoadMonster.push_back(monster);
}

// Each pooled monster is handed out once. With ids 7, 9, 7 in the pool, two requests for 7 take
// the first and the third, and another one gets null.
NObject_Character* NCharMgr::GetPreLoadMonster(int heroId, Vec2 position, float groundY) {
    const auto pooled = std::ranges::find(m_vecPreLoadMonster, heroId, [](const CharPtr& c) { return c->GetHeroID(); });
    if (pooled == m_vecPreLoadMonster.end()) return nullptr;
    // This copy keeps the monster referenced while the pool's entry is erased; Enlist then adds
    // the battle list's own.
    const CharPtr monster = *pooled;
    m_vecPreLoadMonster.erase(pooled);

    Place(*monster, position);
    monster->SetGroundY(groundY);
    Enlist(monster);
    g_pNEffectMgr->UpdateEffectZpos(monster);
    return monster;
}

// In a guild battle the slots hold mercenaries, found by uid; in other modes they hold the
// player's own characters. The result points into the owner's data and is meant for use at once.
const stCharInfo* NCharMgr::GetPartyHero(int slot) {
    if (!ModeIs(eGAME_MODE::GuildBattle)) return g_pNMyInfo->GetCharInfoNID(g_pNMyInfo->GetPartyIDFromIdx(slot));
    const stGuildMercenaryList* mercenary =
        g_pNGuildInfo->GetMercenaryListUID(g_pNGuildInfo->GetPartyMemberUIDIdx(slot));
    return mercenary ? &mercenary->CharInfo : nullptr;
}

void NCharMgr::UpdateMyPartySetBuff() {
    Lineup party;
    // The smaller limit wins, because Put would otherwise write past its arrays. With a party
    // limit of 6 and 5 places, slots 0 to 4 are read.
    for (int slot = 0; slot < std::min(NHelper::GetMaxPartyCount(), Lineup::kSize); ++slot) {
        if (const stCharInfo* hero = GetPartyHero(slot)) party.Put(slot, hero->nID, hero->nGrade);
    }
    // The whole map is replaced, so no bonus of an earlier party lingers.
    m_mapMyPartySetBuff = party.GetSetBuffs();
}

// Asks for every place regardless of the party limit; a place without an enemy hero stays empty.
void NCharMgr::UpdateEnemyPartySetBuff() {
    Lineup party;
    for (int slot = 0; slot < Lineup::kSize; ++slot) {
        if (const stHeroInfo* hero = g_pNMyInfo->GetEnemyHeroInfoIdx(slot)) party.Put(slot, hero->nID, hero->nGrade);
    }
    m_mapEnemyPartySetBuff = party.GetSetBuffs();
}
