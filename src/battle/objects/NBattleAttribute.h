// The combat numbers of one character: what its chart row, level, equipment, set bonuses and buffs add up to, and its
// current HP and SP.
#pragma once

#include <optional>

#include "battle/objects/CombatStats.h"
#include "battle/objects/NBuff.h"
#include "data/HeroTables.h"

class NObject_Character;
class NObject_Effect;

class NBattleAttribute {
public:
    static constexpr int kNoItem = -1;

    NBattleAttribute() = default;
    NBattleAttribute(const NBattleAttribute&) = delete;
    NBattleAttribute& operator=(const NBattleAttribute&) = delete;
    virtual ~NBattleAttribute() = default;

    void InitAttribute(NObject_Character* owner);
    void Clear();
    // Regeneration and buffs.
    void Update(float dt);
    // Leaves the current HP and SP as they are.
    void CalculateStatus();

    NObject_Character* GetOwnerChar() const { return m_pOwner; }
    NBuff& GetBuffs() { return m_Buffs; }
    const NBuff& GetBuffs() const { return m_Buffs; }

    // ---- From the chart row ----

    CharKind GetCharKind() const { return m_eCharKind; }
    // Not a box, a prop or a raid boss.
    bool IsOrdinaryKind() const { return m_eCharKind < CharKind::TreasureBox; }
    bool IsRaidBoss() const { return m_eCharKind == CharKind::GolemBoss || m_eCharKind == CharKind::DoctorBoss; }
    int GetCategory() const { return m_nCategory; }
    // Also the element of the character's hits.
    int GetWeaponKind() const { return m_nWeaponKind; }
    int GetArmorKind() const { return m_nArmorKind; }
    int GetHeroClass() const { return m_nHeroClass; }
    MonsterRank GetMonsterRank() const { return m_eMonsterRank; }
    bool IsWalker() const { return m_eMonsterRank == MonsterRank::Normal || m_eMonsterRank == MonsterRank::Boss; }
    bool IsStationary() const { return m_eMonsterRank == MonsterRank::Stationary; }

    // ---- HP and SP. The current values stay between 0 and the maximum. ----

    int GetCurHp() const { return m_nCurHp; }
    int GetCurSp() const { return m_nCurSp; }
    int GetMaxHp() const { return m_Stats.maxHp; }
    int GetMaxSp() const { return m_Stats.maxSp; }
    virtual void SetCurHp(int hp);
    virtual void SetBaseMaxHp(int hp) { m_BaseStats.maxHp = hp; }
    virtual void SetCurSp(int sp);
    virtual void SetBaseMaxSp(int sp) { m_BaseStats.maxSp = sp; }
    // Through the two setters. A negative amount takes away.
    void AddCurHp(int amount);
    void AddCurSp(int amount);
    void FillHpAndSp();

    // ---- Level and equipment. A change recalculates. ----

    int GetLevel() const { return m_nLevel; }
    int GetEnLevel() const { return m_nEnLevel; }
    void SetLevel(int level);
    void SetEnLevel(int enhanceLevel);

    int GetWeaponID() const { return m_nWeaponID; }
    int GetWingID() const { return m_nWingID; }
    virtual void SetWeaponID(int itemId, int plus);
    // Returns the effect that shows the wing, if there is one.
    virtual NObject_Effect* SetWingID(int itemId);
    void SetArmorID(int itemId) { Equip(m_nArmorID, itemId); }
    void SetAccessoryID(int itemId) { Equip(m_nAccessoryID, itemId); }
    void SetJemID(int itemId) { Equip(m_nJemID, itemId); }

    // ---- The results ----

    const CombatStats& GetStats() const { return m_Stats; }
    // Both are 0 for a kind that is no skill attribute.
    int GetAttrFirePerUpBuffType(BuffKind kind) const;
    int GetAttrFirePerResistBuffType(BuffKind kind) const;

protected:
    // Takes the row's kinds and base values, without recalculating.
    void LoadAttributes(const TblHero& row);
    // The hero that a character of the player's side stands for: an own one, a guild's mercenary or a raid member's.
    std::optional<stCharInfo> FindHeroRecord() const;

private:
    void Equip(int& slot, int itemId);
    void UpdateHpHeal(float dt);
    void UpdateSpHeal(float dt);
    void GatherPlayerStatus(StatusBlock& status);
    void GatherEnemyStatus(StatusBlock& status);
    void AddSetBuffs(const NTblPartyBuff::BuffsByHero& sets, int heroId);

    NObject_Character* m_pOwner = nullptr;
    NBuff m_Buffs;

    CharKind m_eCharKind = CharKind::Character;
    int m_nCategory = 0;
    int m_nWeaponKind = 0;
    int m_nArmorKind = 0;
    int m_nHeroClass = 0;
    MonsterRank m_eMonsterRank = MonsterRank::Normal;
    int m_nLevel = 1;
    int m_nEnLevel = 0;
    CombatStats m_BaseStats;

    int m_nCurHp = 0;
    int m_nCurSp = 0;
    float m_fHpHealTime = 0;
    float m_fSpHealTime = 0;
    float m_fHpHealInterval = 0;
    float m_fSpHealInterval = 0;
    CombatStats m_Stats;

    int m_nWeaponID = 0;
    int m_nArmorID = kNoItem;
    int m_nAccessoryID = kNoItem;
    int m_nJemID = kNoItem;
    int m_nWingID = kNoItem;
};
