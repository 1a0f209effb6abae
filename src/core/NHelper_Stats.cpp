#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/NHelper.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
#include "state/NMyInfo.h"

namespace {

// Levels and option values also come from peers, so sums stop at the limits of an int.
int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

void Add(StatusBlock& status, StatType stat, std::int64_t amount) {
    if (IsStatusSlot(stat)) status[stat] = Saturate(status[stat] + amount);
}

// The first `count` steps of a chart's list, as far as it has them.
template <class Step, std::size_t N>
std::span<const Step> FirstSteps(const std::array<Step, N>& steps, int count) {
    return std::span(steps).first(std::clamp(count, 0, SizeOf(steps)));
}

template <class Item>
void AddItemWithOptions(const Item& item, StatusBlock& status) {
    const TblItem* row = g_pNTblItem->GetRecord(item.nID);
    if (!row || !IsStatusSlot(row->statType)) return;
    NHelper::GetItemAddStatus(item.nID, item.nPlus, status);
    for (int i = 0; i < kItemOptionCount; ++i) {
        const TblItemEnOption* option = item.nOption[i] > 0 ? g_pNTblItemEnOption->GetRecord(item.nOption[i]) : nullptr;
        if (option) Add(status, option->statType, item.nOptionValue[i]);
    }
}

void AddEverythingEarned(const stCharInfo& hero, StatusBlock& status) {
    NHelper::GetLevelAddStatus(hero.nID, hero.nGrade, hero.nLevel, hero.nPlus, status);
    for (const stItemInfo& item : hero.EquipItem) NHelper::GetItemAddStatus(item, status);
}

// What the player's own record and the network's have in common.
template <class From, class To>
void CopyHero(const From& from, To& to) {
    to.nID = from.nID;
    to.nGrade = from.nGrade;
    to.nLevel = from.nLevel;
    to.nPlus = from.nPlus;
    to.SkillInfo = from.SkillInfo;
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        to.EquipItem[slot].nID = from.EquipItem[slot].nID;
        to.EquipItem[slot].nPlus = from.EquipItem[slot].nPlus;
        to.EquipItem[slot].nOption = from.EquipItem[slot].nOption;
        to.EquipItem[slot].nOptionValue = from.EquipItem[slot].nOptionValue;
    }
}

}  // namespace

int NHelper::GetLevelAddStatus(int heroId, int grade, int level, int plus, StatusBlock& status) {
    const TblHero* hero = g_pNTblHero->GetRecord(heroId);
    if (!hero) return 0;

    // A hero starts at level 1; a level below it, as another player's device may send, gains none and loses none.
    constexpr int kFirstLevel = 1;
    const std::int64_t levelsGained = std::max(std::int64_t{level}, std::int64_t{kFirstLevel}) - kFirstLevel;
    Add(status, StatType::MaxHp, levelsGained * hero->hpPerLevel);
    Add(status, StatType::MaxSp, levelsGained * hero->spPerLevel);
    Add(status, StatType::Attack, levelsGained * hero->attackPerLevel);

    // Rows are found by their key, whose width the chart decides: a one-byte key leaves the next byte to a column
    // that nothing reads, so the row's own field may say otherwise. Such a key is at most two bytes wide. The walk
    // ends at the chart's last key, since a list of heroes is sorted by what this sums, each hero many times over.
    constexpr int kHighestEnhanceKey = 0xFFFF;
    const int lastKey = std::min({plus, g_pNTblHeroEnLevel->HighestKey(), kHighestEnhanceKey});
    for (int enLevel = 1; enLevel <= lastKey; ++enLevel) {
        const TblHeroEnLevel* step = g_pNTblHeroEnLevel->GetRecord(enLevel);
        if (!step) continue;
        for (int stat = 0; stat < SizeOf(step->addStatus); ++stat) {
            Add(status, static_cast<StatType>(stat), step->addStatus[stat]);
        }
        Add(status, StatType::Defence, step->addDefence);
    }

    for (const TblHero::GradeBonus& step : FirstSteps(hero->gradeBonus, grade < 0 ? hero->defaultGrade : grade)) {
        Add(status, StatType::MaxHp, step.hp);
        Add(status, StatType::MaxSp, step.sp);
        Add(status, StatType::Attack, step.attack);
    }
    return status[StatType::MaxHp];
}

int NHelper::GetItemLevelValue(int itemId, int plus) {
    const TblItem* item = g_pNTblItem->GetRecord(itemId);
    return item ? Saturate(std::int64_t{item->baseValue} + GetItemOnlyLevelValue(itemId, plus)) : 0;
}

int NHelper::GetItemOnlyLevelValue(int itemId, int plus) {
    const TblItem* item = g_pNTblItem->GetRecord(itemId);
    if (!item) return 0;
    std::int64_t sum = 0;
    for (const int step : FirstSteps(item->levelValue, plus)) sum += step;
    return Saturate(sum);
}

void NHelper::GetItemAddStatus(int itemId, int plus, StatusBlock& status) {
    if (const TblItem* item = g_pNTblItem->GetRecord(itemId))
        Add(status, item->statType, GetItemLevelValue(itemId, plus));
}

void NHelper::GetItemAddStatus(const stHeroEquipInfo& item, StatusBlock& status) {
    AddItemWithOptions(item, status);
}

void NHelper::GetItemAddStatus(const stItemInfo& item, StatusBlock& status) {
    AddItemWithOptions(item, status);
}

StatusBlock NHelper::GetFullStatus(const stCharInfo& hero) {
    StatusBlock status{};
    if (const TblHero* row = g_pNTblHero->GetRecord(hero.nID)) {
        status[StatType::MaxHp] = row->baseHp;
        status[StatType::MaxSp] = row->baseSp;
        status[StatType::Attack] = row->baseAttack;
    }
    AddEverythingEarned(hero, status);
    return status;
}

int NHelper::GetHeroStatus(int heroId, StatType stat) {
    constexpr std::array kTotalled = {StatType::MaxHp, StatType::MaxSp, StatType::Attack, StatType::Defence};
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(heroId);
    if (!hero || !g_pNTblHero->GetRecord(heroId) || !Contains(kTotalled, stat)) return 0;
    return GetFullStatus(*hero)[stat];
}

int NHelper::GetBattlePower(const stCharInfo& hero) {
    constexpr std::int64_t kPowerPerLevel = 5;
    constexpr float kPowerPerPoint = 0.2f;

    // Only what the player earned counts, not the chart's base values.
    StatusBlock status{};
    AddEverythingEarned(hero, status);
    std::int64_t skillLevels = 0;
    for (const stSkillInfo& skill : hero.SkillInfo) {
        if (const TblSkill* row = g_pNTblSkill->GetRecord(skill.nSkillID)) skillLevels += row->skillLevel;
    }

    // Single precision and this order decide how the sum rounds.
    float power = static_cast<float>(kPowerPerLevel * hero.nLevel);
    power += static_cast<float>(status[StatType::MaxHp]) * kPowerPerPoint;
    power += static_cast<float>(status[StatType::MaxSp]) * kPowerPerPoint;
    power += static_cast<float>(status[StatType::Attack]);
    power += static_cast<float>(status[StatType::Defence]);
    power += static_cast<float>(kPowerPerLevel * skillLevels);
    return Saturate(static_cast<std::int64_t>(power));
}

int NHelper::GetBattlePower(const stHeroInfo& hero) {
    stCharInfo converted;
    ConvertHeroInfoToCharInfo(hero, converted, 0, 0);
    return GetBattlePower(converted);
}

int NHelper::GetBattlePower(int heroId, int level) {
    return g_pNTblHero->GetRecord(heroId) ? GetBattlePower(GetDefaultCharInfo(heroId, level)) : 0;
}

stCharInfo NHelper::GetDefaultCharInfo(int heroId, int level) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row) return {};
    stCharInfo hero{.nID = heroId, .nGrade = row->defaultGrade, .nLevel = level};
    for (int i = 0; i < kHeroSkillCount; ++i) hero.SkillInfo[i].nSkillID = row->skillId[i];
    hero.EquipItem[EquipSlot::Weapon].nID = row->weaponId;
    hero.EquipItem[EquipSlot::Armor].nID = row->armorId;
    hero.EquipItem[EquipSlot::Accessory].nID = row->accessoryId;
    hero.EquipItem[EquipSlot::Jewel].nID = row->jewelId;
    return hero;
}

void NHelper::ConvertCharInfoToHeroInfo(const stCharInfo& hero, stHeroInfo& out, int uid, int nation,
                                        std::string_view nickName) {
    CopyHero(hero, out);
    out.nUID = uid;
    out.nNation = nation;
    if (!nickName.empty()) out.SetNickName(nickName);
}

void NHelper::ConvertHeroInfoToCharInfo(const stHeroInfo& hero, stCharInfo& out, int exp, int pieces) {
    CopyHero(hero, out);
    out.nExp = exp;
    out.nPiece = pieces;
}
