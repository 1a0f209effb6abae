/*
 * Adds up one character's combat numbers and keeps its current HP and SP within the maxima when
 * they are set. The level and equipment setters lead to CalculateStatus, which gathers flat
 * bonuses in a StatusBlock, lets the buffs add theirs, derives m_Stats from m_BaseStats and that
 * block, and applies percentage buffs last. m_Stats is rebuilt from the base values each time, so
 * nothing has to be subtracted when an item or buff goes. InitAttribute must run first to supply
 * the owner, and base values from LoadAttributes reach m_Stats only with the next CalculateStatus.
 */
#include "battle/objects/NBattleAttribute.h"

#include <algorithm>

#include "battle/objects/CombatRules.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "core/ToInt.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"

namespace {

constexpr float kHealInterval = 4;
constexpr int kBaseJumps = 2;
// A CoolTimeReduction slot of 15 becomes a reduction of 1.5.
constexpr float kCoolTimeUnitsPerSecond = 10;
// Asks for the grade in the hero's chart row.
constexpr int kDefaultGrade = -1;

// The order of the stat slots that raise and resist the skill attributes.
constexpr std::array<BuffKind, kSkillAttrKindCount> kAttrKinds = {BuffKind::DamageOverTime, BuffKind::Stun,
                                                                  BuffKind::Silence,        BuffKind::Slow,
                                                                  BuffKind::DoubleDamage,   BuffKind::AttackDown};

// The position of a kind in kAttrKinds is its position in the value array: Silence is third there,
// so it reads values[2].
int ByAttrKind(const std::array<int, kSkillAttrKindCount>& values, BuffKind kind) {
    return AtOr(values, IndexBy(kAttrKinds, std::identity{}, kind), 0);
}

// Count comes from the size of the target array, so the slots from first onwards must lie side by
// side in StatusBlock. For the attribute slots their order must also match kAttrKinds, because
// ByAttrKind looks them up by that order.
template <std::size_t Count>
void CopySlots(const StatusBlock& status, StatType first, std::array<int, Count>& out) {
    std::copy_n(status.begin() + ToInt(first), Count, out.begin());
}

// Stats that have a chart value start from base. The others, such as defence and damage reduction,
// come from the status slots alone, so a value for them in base would be ignored.
CombatStats Derive(const CombatStats& base, const StatusBlock& status) {
    using combat::Sum;
    CombatStats stats;
    stats.maxHp = Sum(base.maxHp, status[StatType::MaxHp]);
    stats.maxSp = Sum(base.maxSp, status[StatType::MaxSp]);
    stats.attack = Sum(base.attack, status[StatType::Attack]);
    stats.dodge = Sum(base.dodge, status[StatType::Dodge]);
    stats.critical = Sum(base.critical, status[StatType::Critical]);
    stats.hpRegen = Sum(base.hpRegen, status[StatType::HpRegen]);
    stats.spRegen = Sum(base.spRegen, status[StatType::SpRegen]);
    stats.coolTimeReduction = static_cast<float>(status[StatType::CoolTimeReduction]) / kCoolTimeUnitsPerSecond;
    stats.bonusTargets = status[StatType::BonusTargets];
    stats.spCostReduction = status[StatType::SpCostReduction];
    stats.damageReduction = status[StatType::DamageReduction];
    stats.maxJumps = Sum(kBaseJumps, status[StatType::ExtraJumps]);
    stats.moveBonus = status[StatType::MoveSpeed];
    stats.defence = status[StatType::Defence];
    CopySlots(status, StatType::FirstWeaponResist, stats.weaponResist);
    CopySlots(status, StatType::FirstAttrChance, stats.attrChanceUp);
    CopySlots(status, StatType::FirstAttrResist, stats.attrResist);
    stats.spOnDodge = status[StatType::SpOnDodge];
    stats.hpOnCritical = status[StatType::HpOnCritical];
    return stats;
}

// The other player's hero that an enemy stands for; null for a monster.
const stHeroInfo* FindEnemyHero(const NObject_Character& enemy) {
    // Stored teams are searched by UID and hero ID together, the Colloseum by UID alone. A null
    // result sends GatherEnemyStatus to the chart grade and the items set on this object.
    if (ModeHas(ModeTrait::StoredTeam)) return g_pNMyInfo->GetEnemyHeroInfoUIDAndID(enemy.GetUID(), enemy.GetHeroID());
    if (ModeIs(eGAME_MODE::Colloseum) && enemy.IsRealPlayer()) return g_pNMyInfo->GetEnemyHeroInfoUID(enemy.GetUID());
    return nullptr;
}

// Tells whether a tick is due.
bool RunHealTimer(float& timer, float interval, float dt) {
    // The timer restarts at the full interval and drops any overshoot: with 0.1 left and a dt of
    // 0.3 it goes back to 4, not 3.8. One call therefore gives at most one tick, however long the
    // frame.
    timer -= dt;
    if (timer > 0) return false;
    timer = interval;
    return true;
}

}  // namespace

// The item slots are assigned directly, not through Equip, so no recalculation runs before the
// chart row and level are in place.
void NBattleAttribute::InitAttribute(NObject_Character* owner) {
    m_pOwner = owner;
    m_Buffs.Init(this);
    m_nWeaponID = m_nWingID = m_nArmorID = m_nAccessoryID = m_nJemID = kNoItem;
}

// Buffs go first: removing one calls OnRemoveBuff on the owner, which NBuff finds through
// m_pOwner.
void NBattleAttribute::Clear() {
    m_Buffs.Clear();
    m_pOwner = nullptr;
}

void NBattleAttribute::LoadAttributes(const TblHero& row) {
    m_eCharKind = row.charKind;
    m_nCategory = row.category;
    m_nWeaponKind = row.weaponKind;
    m_nArmorKind = row.armorKind;
    m_nHeroClass = row.heroClass;
    m_eMonsterRank = row.monsterRank;

    // The two maxima go through virtual setters, so a derived class that overrides them sees the
    // chart values too.
    SetBaseMaxHp(row.baseHp);
    SetBaseMaxSp(row.baseSp);
    m_BaseStats.attack = row.baseAttack;
    m_BaseStats.dodge = row.baseDodge;
    m_BaseStats.critical = row.baseCritical;
    m_BaseStats.hpRegen = row.baseHpRegen;
    m_BaseStats.spRegen = row.baseSpRegen;
    m_fHpHealInterval = m_fSpHealInterval = kHealInterval;
}

// Regeneration comes before the buffs, so a damage tick in the same frame strikes the HP that has
// just been healed.
void NBattleAttribute::Update(float dt) {
    UpdateHpHeal(dt);
    UpdateSpHeal(dt);
    m_Buffs.Update(dt);
}

void NBattleAttribute::UpdateHpHeal(float dt) {
    // The HP check stands first, so at 0 HP the timer stands still and regeneration cannot bring a
    // dead character back. SP has no such condition.
    if (m_nCurHp > 0 && RunHealTimer(m_fHpHealTime, m_fHpHealInterval, dt)) AddCurHp(m_Stats.hpRegen);
}

void NBattleAttribute::UpdateSpHeal(float dt) {
    if (RunHealTimer(m_fSpHealTime, m_fSpHealInterval, dt)) AddCurSp(m_Stats.spRegen);
}

void NBattleAttribute::SetCurHp(int hp) {
    // The lower bound is applied last, so the result is at least 0 whatever the maximum. With a
    // maximum of 500, 620 becomes 500 and -30 becomes 0.
    m_nCurHp = std::max(std::min(hp, m_Stats.maxHp), 0);
}

void NBattleAttribute::SetCurSp(int sp) {
    m_nCurSp = std::max(std::min(sp, m_Stats.maxSp), 0);
}

void NBattleAttribute::AddCurHp(int amount) {
    SetCurHp(combat::Sum(m_nCurHp, amount));
}

void NBattleAttribute::AddCurSp(int amount) {
    SetCurSp(combat::Sum(m_nCurSp, amount));
}

// Fills up to the derived maxima, so it has to follow the CalculateStatus that sets them.
void NBattleAttribute::FillHpAndSp() {
    SetCurHp(m_Stats.maxHp);
    SetCurSp(m_Stats.maxSp);
}

void NBattleAttribute::SetLevel(int level) {
    m_nLevel = level;
    CalculateStatus();
}

void NBattleAttribute::SetEnLevel(int enhanceLevel) {
    m_nEnLevel = enhanceLevel;
    CalculateStatus();
}

void NBattleAttribute::SetWeaponID(int itemId, int /*plus*/) {
    Equip(m_nWeaponID, itemId);
}

// This base version only records the ID and creates no effect, hence the null.
NObject_Effect* NBattleAttribute::SetWingID(int itemId) {
    Equip(m_nWingID, itemId);
    return nullptr;
}

// slot refers to one of the item ID members. An unchanged ID returns early and saves the
// recalculation.
void NBattleAttribute::Equip(int& slot, int itemId) {
    if (slot == itemId) return;
    slot = itemId;
    CalculateStatus();
}

int NBattleAttribute::GetAttrFirePerUpBuffType(BuffKind kind) const {
    return ByAttrKind(m_Stats.attrChanceUp, kind);
}

int NBattleAttribute::GetAttrFirePerResistBuffType(BuffKind kind) const {
    return ByAttrKind(m_Stats.attrResist, kind);
}

// Returns a copy, because the raid record is converted into a local object that has no other home.
// The owner must be set, as it is read without a check.
std::optional<stCharInfo> NBattleAttribute::FindHeroRecord() const {
    if (ModeIs(eGAME_MODE::GuildBattle)) {
        const stGuildMercenaryList* mercenary = g_pNGuildInfo->GetMercenaryListUID(m_pOwner->GetUID());
        return mercenary ? std::optional(mercenary->CharInfo) : std::nullopt;
    }
    if (ModeIs(eGAME_MODE::Raid)) {
        const stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoUID(m_pOwner->GetUID());
        if (!member) return std::nullopt;
        stCharInfo hero;
        NHelper::ConvertHeroInfoToCharInfo(member->HeroInfo, hero, 0, 0);
        return hero;
    }
    const stCharInfo* owned = g_pNMyInfo->GetCharInfoNID(m_pOwner->GetHeroID());
    return owned ? std::optional(*owned) : std::nullopt;
}

// A null owner, or one that is not a Character, gets base values and buffs only. Gathering must
// precede UpdateBuffBeforeStatus, since it may add set buffs that count in this same pass.
// Percentages follow Derive so that they act on the total: base attack 100 with 50 from equipment
// and a 20 percent AttackUp gives 180, not 170.
void NBattleAttribute::CalculateStatus() {
    StatusBlock status{};
    if (m_pOwner && m_pOwner->GetObjectKind() == ObjectKind::Character) {
        if (m_pOwner->IsEnemy()) {
            GatherEnemyStatus(status);
        } else {
            GatherPlayerStatus(status);
        }
    }
    m_Buffs.UpdateBuffBeforeStatus(status);
    m_Stats = Derive(m_BaseStats, status);
    m_Buffs.UpdateBuffAfterStatus(m_Stats);
}

void NBattleAttribute::GatherPlayerStatus(StatusBlock& status) {
    const std::optional<stCharInfo> hero = FindHeroRecord();
    if (!hero) return;
    // The grade comes from the hero record, but the level and enhancement are those set on this
    // object. A negative ID skips the level bonus while the equipment still counts.
    if (hero->nID >= 0) NHelper::GetLevelAddStatus(m_pOwner->GetHeroID(), hero->nGrade, m_nLevel, m_nEnLevel, status);
    for (const stItemInfo& item : hero->EquipItem) NHelper::GetItemAddStatus(item, status);
    AddSetBuffs(g_pNCharMgr->GetMyPartySetBuff(), hero->nID);
}

void NBattleAttribute::GatherEnemyStatus(StatusBlock& status) {
    const int heroId = m_pOwner->GetHeroID();
    if (const stHeroInfo* hero = FindEnemyHero(*m_pOwner)) {
        NHelper::GetLevelAddStatus(heroId, hero->nGrade, m_nLevel, m_nEnLevel, status);
        for (const stHeroEquipInfo& item : hero->EquipItem) NHelper::GetItemAddStatus(item, status);
    } else {
        NHelper::GetLevelAddStatus(heroId, kDefaultGrade, m_nLevel, m_nEnLevel, status);
        // Without a hero record, the items set on this object through Equip are the ones that
        // count.
        for (int itemId : {m_nWeaponID, m_nAccessoryID, m_nJemID, m_nArmorID}) {
            NHelper::GetItemAddStatus(itemId, 0, status);
        }
    }
    AddSetBuffs(g_pNCharMgr->GetEnemyPartySetBuff(), heroId);
}

void NBattleAttribute::AddSetBuffs(const NTblPartyBuff::BuffsByHero& sets, int heroId) {
    const auto found = sets.find(heroId);
    if (found == sets.end()) return;
    for (const NTblPartyBuff::stPartyBuffInfo& set : found->second) {
        for (int buffId : {set.row->buffId1, set.row->buffId2}) {
            // This runs on every recalculation for a hero with set bonuses. AddBuff refreshes a
            // buff that is already present, so repeated passes do not stack it. An ID of 0 or
            // below marks an empty place in the row.
            if (buffId > 0) m_Buffs.AddSetPartyBuff(buffId);
        }
    }
}
