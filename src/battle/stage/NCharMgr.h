// Owns every character of a battle: builds them, steps them, finds them, and decides whom an attack reaches.
// Whatever finds or builds a character gives null when it cannot.
#pragma once

#include <vector>

#include "battle/objects/ObjectKinds.h"
#include "battle/objects/stCharWithDist.h"
#include "core/NSingleton.h"
#include "data/NTblPartyBuff.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class NObject_Character;
class NObject_Character_Boss;
class NObject_Effect_Atk;
class NObject_Item;
struct TblSkill;
struct stActionFrameEventData;
struct stCharInfo;
struct udpSetTargetEffect_t;

class NCharMgr : public NSingleton<NCharMgr> {
public:
    using CharPtr = engine::Retained<NObject_Character>;

    // Guards a player who has just entered the colosseum or risen in it.
    static constexpr int kSpawnGuardBuffID = 12;

    // ---- The list (NCharMgr.cpp) ----

    bool Init();
    void Clear();
    // Steps the characters and drops those that have left the field.
    void Update(float dt);
    void RemoveAllChar();

    // In the order of their arrival.
    const std::vector<CharPtr>& GetCharList() const { return m_vecChar; }
    // The character that the player steers.
    NObject_Character* getMainPlayer() const { return m_MainPlayer; }
    // Gives the player control of that hero.
    void SwapMainPlayer(int heroId);

    // By hero id, on the player's side and on the enemy's.
    NObject_Character* GetFindNIDChar(int heroId) const;
    NObject_Character* GetFindNIDMob(int heroId) const;
    NObject_Character* GetFindUIDChar(int uid) const;
    NObject_Character* GetFindTagChar(int tag) const;
    // Whoever has the most HP on the player's side.
    NObject_Character* GetFindLiveChar() const;

    int GetMonsterLiveCount() const;
    int GetMonsterInScreenCount() const;
    // Real players, in the colosseum and the raid.
    int GetPlayerLiveCount() const;
    // From the party's leftmost member to its rightmost.
    float GetPlayerDist() const;
    // Whether a boss other than this one is on the field or still to come.
    bool GetIsMoreBoss(int heroId, int tag) const;

    void ProcGameEnd(bool win);
    void ProcRaidStart();
    void ProcRaidTimeEnd();
    void ProcRaidUserDie(int uid);

    // ---- Building (NCharMgr_Create.cpp) ----

    // These are listed at once. The caller puts them on the map.
    NObject_Character* CreateCharacter(int heroId, engine::Vec2 position, float groundY, bool playerSide, int uid);
    NObject_Character* CreatePlayer(int heroId, engine::Vec2 position, float groundY, int uid);
    NObject_Character* CreateMonster(int heroId, engine::Vec2 position, float groundY, int uid);
    // A main player that exists already becomes that hero.
    NObject_Character* CreateMainPlayer(int heroId, engine::Vec2 position, float groundY, int uid);

    // These are not listed.
    CharPtr CreateTresureBox(int heroId, engine::Vec2 position, float groundY);
    CharPtr CreateBoss(int heroId, engine::Vec2 position, float groundY);
    // A figure for a screen or a popup.
    CharPtr CreateLobbyChar(Team team, int heroId);

    // The loading scene builds one pooled character for each queued id, so that no wave has to.
    void AddPreLoadMobID(int heroId) { m_vecPreLoadMobID.push_back(heroId); }
    int GetPreLoadMobCount() const { return static_cast<int>(m_vecPreLoadMobID.size()); }
    // -1 outside the queue.
    int GetPreLoadMobIDFromIdx(int index) const;
    void CreatePreLoadMonster(int index);
    // Moves a character from the pool to the list.
    NObject_Character* GetPreLoadMonster(int heroId, engine::Vec2 position, float groundY);

    // The hero at a place of the party: the player's own, or in a guild battle a mercenary. Null for an empty place.
    static const stCharInfo* GetPartyHero(int slot);
    // The set bonuses of each side, by hero id.
    void UpdateMyPartySetBuff();
    void UpdateEnemyPartySetBuff();
    const NTblPartyBuff::BuffsByHero& GetMyPartySetBuff() const { return m_mapMyPartySetBuff; }
    const NTblPartyBuff::BuffsByHero& GetEnemyPartySetBuff() const { return m_mapEnemyPartySetBuff; }

    // ---- Combat (NCharMgr_Combat.cpp). A `bool` tells whether anybody was found or hit. ----

    // Appends the opponents within the skill's reach, nearest first.
    bool GetTargetList(const NObject_Character* caster, int skillId, std::vector<stCharWithDist>& targets,
                       bool skipGuarded) const;
    bool ProcCollisionByOnlyDist(int skillId, NObject_Character* caster);
    bool ProcCollision(NObject_Effect_Atk* attack, NObject_Character* owner);
    void CreateTargetSkillEffect(NObject_Character* caster, int skillId, const stActionFrameEventData* event);
    void CreateTargetSkillEffectByUdp(const udpSetTargetEffect_t* packet);
    // Whether a party member touches the item. One who is only near it is named by `nearTag`.
    bool ProcCollisionWithItem(const NObject_Item* item, int* nearTag) const;

private:
    NObject_Character* Enlist(const CharPtr& character);
    // The raid's boss while it lives.
    NObject_Character_Boss* GetRaidBoss() const;
    // The nearest targets, as many as the caster's skill may still reach, which uses them up.
    std::vector<CharPtr> TakeTargets(NObject_Character& caster, const TblSkill& skill, bool skipGuarded) const;

    std::vector<CharPtr> m_vecChar;
    std::vector<CharPtr> m_vecPreLoadMonster;
    std::vector<int> m_vecPreLoadMobID;
    CharPtr m_MainPlayer;
    NTblPartyBuff::BuffsByHero m_mapMyPartySetBuff;
    NTblPartyBuff::BuffsByHero m_mapEnemyPartySetBuff;
};

extern NCharMgr* const g_pNCharMgr;
