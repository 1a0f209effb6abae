/*
 * Works out prices, limits, hero restrictions, reward bonuses, random amounts and motion numbers.
 * Fixed tables and charts supply the figures, while g_pNMyInfo and g_pNStage supply the current
 * situation, so the same call can answer differently once the mode, weekday or events change.
 * Values outside a small table get a fallback through LookUp or AtOr. The Hell Gate and weekday
 * checks choose a condition and leave the verdict to GetAbleBattleHero; bonus amounts and their
 * animations share one table of sources.
 */
#include <climits>

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/Random.h"
#include "core/SafeRate.h"
#include "core/Saturate.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/ModeTables.h"
#include "state/NMyInfo.h"

namespace {

// By grade, from kPieceOnlyGrade.
constexpr std::array kPiecesForNextGrade = {20, 50, 80, 120, 160, 200};
// Runs in step with the pieces above, so a new grade needs an entry in both: the first step costs
// 20 pieces and 500 gold, the last 200 pieces and 80000 gold.
constexpr std::array kGoldForNextGrade = {500, 10000, 20000, 40000, 60000, 80000};
// By item grade.
constexpr std::array kMaterialExp = {5, 10, 25, 50, 100, 200, 300};

// By grade step, from 1.
constexpr std::array kCraftGold = {100000, 200000, 400000};
// The amount of each material, not of all together.
constexpr std::array kCraftMaterial = {50, 100, 200};

// The element for `value` in a table that starts at `first`.
template <std::size_t N>
int LookUp(const std::array<int, N>& table, int first, int value, int outside) {
    // The range is tested before the subtraction makes an index. In a table that starts at -1, the
    // value 2 reads element 3.
    return value < first || value >= first + SizeOf(table) ? outside : table[value - first];
}

// Where a bonus can come from, and which animation tells of a package alone, an event alone or
// both at once.
struct BonusSources {
    GameEvent event;
    PackageBonus package;
    int packageAnimation;
    int eventAnimation;
    int bothAnimation;
};

const BonusSources* FindBonusSources(ResultBonus bonus) {
    static constexpr BonusSources kGold = {GameEvent::GoldBonus, PackageBonus::Gold, 0, 2, 3};
    static constexpr BonusSources kExp = {GameEvent::ExpBonus, PackageBonus::Exp, 1, 4, 5};
    // A value that is neither bonus gives null, which both callers test for.
    return bonus == ResultBonus::Gold ? &kGold : bonus == ResultBonus::Exp ? &kExp : nullptr;
}

int EventPercent(GameEvent id) {
    const stEventInfo* event = g_pNMyInfo->GetEventInfoNID(id);
    // An event that is not running counts as 0 percent, so sums need no special case.
    return event ? event->nPer : 0;
}

}  // namespace

int NHelper::GetCharMaxPieceCount(int grade) {
    // A grade past the end of the table gives 1, not 0.
    return LookUp(kPiecesForNextGrade, kPieceOnlyGrade, grade, 1);
}

int NHelper::GetCharUpgradePrice(int grade) {
    return LookUp(kGoldForNextGrade, kPieceOnlyGrade, grade, 1);
}

int NHelper::GetItemEnExp(int grade) {
    return AtOr(kMaterialExp, grade, 1);
}

// The chart holds a row for each level, keyed by the level + 1, with one value for each grade from 0 to 4.
int NHelper::GetItemLevelNeedExp(int level, int grade) {
    // The comparison keeps level + 1 from overflowing. For level 9 the row is 10.
    const TblItemExp* row = level < INT_MAX ? g_pNTblItemExp->GetRecord(level + 1) : nullptr;
    return row ? AtOr(row->needExp, grade, INT_MAX) : INT_MAX;
}

int NHelper::GetCaveNowEndPrice(float remainingSeconds) {
    constexpr float kMinutesPerCash = 10;
    constexpr float kRoundUp = 0.999f;
    // Adding just under one before the cast rounds up: 600 seconds give 1.999 and cost 1, 610 give
    // about 2.016 and cost 2. No time left costs nothing.
    return static_cast<int>(remainingSeconds / 60 / kMinutesPerCash + kRoundUp);
}

EquipSlot NHelper::GetItemTypeToEquipSlot(ItemKind kind) {
    switch (kind) {
        case ItemKind::Armor: return EquipSlot::Armor;
        case ItemKind::Wing: return EquipSlot::Wing;
        case ItemKind::Weapon:
        case ItemKind::Accessory:
        case ItemKind::Jewel:
        // For these kinds the number is also the slot's number, so the two enums must stay in
        // step.
        case ItemKind::Consumable: return static_cast<EquipSlot>(kind);
        default: return EquipSlot::None;
    }
}

int NHelper::GetMaxPartyCount() {
    switch (g_pNStage->GetGameMode()) {
        case eGAME_MODE::GuildBattle: return kGuildPartySize;
        case eGAME_MODE::Raid: return kRaidPartySize;
        default: return kPartySize;
    }
}

float NHelper::GetItemCooltime() {
    constexpr float kColloseumSeconds = 20;
    constexpr float kSeconds = 10;
    return g_pNStage->GetGameMode() == eGAME_MODE::Colloseum ? kColloseumSeconds : kSeconds;
}

HpState NHelper::GetHpState(int hp, int maxHp) {
    constexpr float kLowRate = 0.3f;
    constexpr float kCriticalRate = 0.15f;
    const float rate = SafeRate(hp, maxHp);
    // A rate equal to a limit falls into the worse state; 50 of 200 is a quarter, and so Low.
    return rate > kLowRate ? HpState::Healthy : rate > kCriticalRate ? HpState::Low : HpState::Critical;
}

int NHelper::GetAbleSingleModeLevel(int chapter) {
    constexpr std::array kLevels = {1, 10, 20, 30, 40, 50, 60, 60};
    // Chapter 3 needs level 20, and chapters 7 and 8 both need 60. A chapter outside the table
    // gives 0, which asks for no level.
    return LookUp(kLevels, 1, chapter, 0);
}

int NHelper::GetNeedCraftSource(int grade, int gradeStep, eREWARD_TYPE material) {
    // Other grades need nothing of any material, so a 0 here does not mean that the item can be
    // crafted for free.
    if (grade != kCraftableGrade) return 0;
    switch (material) {
        case eREWARD_TYPE::Gold: return LookUp(kCraftGold, 1, gradeStep, 0);
        case eREWARD_TYPE::PvPPoints:
        case eREWARD_TYPE::Honor:
        case eREWARD_TYPE::GolemStones:
        case eREWARD_TYPE::SoulStones: return LookUp(kCraftMaterial, 1, gradeStep, 0);
        default: return 0;
    }
}

bool NHelper::GetAbleBattleHero(HeroCondition condition, int value, int heroId) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row) return false;
    const stCharInfo* owned = g_pNMyInfo->GetCharInfoNID(heroId);
    switch (condition) {
        case HeroCondition::Category: return row->category == value;
        // A hero that the player does not own passes the grade and level conditions; the other
        // conditions read the chart and treat owned and unowned heroes alike.
        case HeroCondition::MinGrade: return !owned || owned->nGrade >= value;
        case HeroCondition::WeaponKind: return row->weaponKind == value;
        case HeroCondition::HeroClass: return row->heroClass == value;
        case HeroCondition::MinLevel: return !owned || owned->nLevel >= value;
        default: return true;
    }
}

bool NHelper::GetAbleHellGateHero(int floor, int heroId) {
    const TblHellGate* row = nullptr;
    if (g_pNMyInfo->m_nHellGateLevel == HellGateLevel::Normal) row = g_pNTblHellGate->GetRecord(floor);
    if (g_pNMyInfo->m_nHellGateLevel == HellGateLevel::Hell) row = g_pNTblHellGateHell->GetRecord(floor);
    // The row stays null for any other difficulty as well as for an unknown floor, and then no
    // hero may enter.
    return row && GetAbleBattleHero(static_cast<HeroCondition>(row->mainType), row->subType, heroId);
}

bool NHelper::GetAbleDayPvPHero(int heroId) {
    constexpr int kSunday = 1, kMonday = 2, kFriday = 6, kSaturday = 7;
    const int day = g_pNMyInfo->m_nServerWeek;
    if (day == kSunday) return GetAbleBattleHero(HeroCondition::Category, 0, heroId);
    if (day == kSaturday) return GetAbleBattleHero(HeroCondition::Category, 1, heroId);
    // Monday to Friday admit the classes 0 to 4, so on Wednesday, day 4, it is class 2. A day
    // outside 1 to 7 admits nobody.
    return day >= kMonday && day <= kFriday && GetAbleBattleHero(HeroCondition::HeroClass, day - kMonday, heroId);
}

bool NHelper::GetSingleAbleHero(int heroId) {
    const TblSingleMode* stage =
        g_pNTblSingleMode->GetRecord(SingleStageKey(g_pNMyInfo->m_nSingleModeChapter, g_pNMyInfo->m_nSingleModeStage));
    const TblHero* hero = g_pNTblHero->GetRecord(heroId);
    if (!stage || !hero) return false;

    // The mask has a bit for each class, and after those one for each category.
    constexpr int kCategoryCount = 2;
    // The range test keeps a value from reading a bit of the other group: a class too large would
    // land on the category bits.
    const auto admits = [&](int firstBit, int count, int value) {
        return value >= 0 && value < count && (stage->heroMask >> (firstBit + value) & 1) != 0;
    };
    // One match is enough: a hero whose class bit is clear still enters through its category.
    return admits(0, kHeroClassCount, hero->heroClass) || admits(kHeroClassCount, kCategoryCount, hero->category);
}

bool NHelper::GetAbleHeroEnhance(int heroId, int nextLevel) {
    // The material is made for a class of heroes.
    const TblHero* hero = g_pNTblHero->GetRecord(heroId);
    // The -1 for an unknown hero is refused below, together with any other negative count.
    const int material = hero ? g_pNMyInfo->GetHeroEnItem(hero->heroClass) : -1;
    const TblHeroEnLevel* price = g_pNTblHeroEnLevel->GetRecord(nextLevel);
    if (!price || material < 0 || material < price->needMaterial) return false;
    // Gold or cash will do, but the material is needed with either.
    return g_pNMyInfo->m_nMoney >= price->needGold || g_pNMyInfo->m_nCash >= price->needCash;
}

bool NHelper::GetIsEvent(GameEvent event) {
    return g_pNMyInfo->GetEventInfoNID(event) != nullptr;
}

int NHelper::GetResultBonusValue(ResultBonus bonus) {
    const BonusSources* sources = FindBonusSources(bonus);
    if (!sources) return 0;
    const stPackgeInfo* package = g_pNMyInfo->GetPackageInfo(sources->package);
    // The first term is widened so that the whole sum is taken in 64 bits and only then limited to
    // an int. An event of 50, a general one of 20 and a package of 30 make 100.
    return SaturatedInt(std::int64_t{EventPercent(sources->event)} + EventPercent(GameEvent::AllBonuses) +
                        (package ? package->nValue : 0));
}

int NHelper::GetResultBonusAniID(ResultBonus bonus) {
    constexpr int kNoAnimation = -1;
    const BonusSources* sources = FindBonusSources(bonus);
    if (!sources) return kNoAnimation;
    const bool hasPackage = g_pNMyInfo->GetPackageInfo(sources->package) != nullptr;
    // What counts is that an event runs, not its percentage. For gold, an event alone gives
    // animation 2, a package alone 0 and both together 3.
    if (GetIsEvent(sources->event) || GetIsEvent(GameEvent::AllBonuses)) {
        return hasPackage ? sources->bothAnimation : sources->eventAnimation;
    }
    return hasPackage ? sources->packageAnimation : kNoAnimation;
}

namespace {

// The sum is taken in double precision, from a base and a percent held as floats.
double RandomSum(float base, int lowPercent, int highPercent) {
    const double wide = base;
    return wide + wide * (static_cast<float>(RandomBetween(lowPercent, highPercent)) / 100.0);
}

}  // namespace

int NHelper::GetRandomSum(int base, int lowPercent, int highPercent) {
    // The cast drops the fraction: 105 raised by 3 percent is 108.15 and gives 108.
    return static_cast<int>(RandomSum(static_cast<float>(base), lowPercent, highPercent));
}

float NHelper::GetRandomSum(float base, int lowPercent, int highPercent) {
    return static_cast<float>(RandomSum(base, lowPercent, highPercent));
}

float NHelper::GetRangeRandom(float low, float high) {
    constexpr float kToUnitRange = 0x1p-31f;
    // The factor is 2 to the power of -31, so a draw of 2^30 lands halfway: between 2 and 4 it
    // gives 3. A draw of 2^31 - 1 rounds up as a float, so `high` itself can come out.
    return static_cast<float>(Random()) * kToUnitRange * (high - low) + low;
}

int NHelper::GetConvertWeekDayCtoS(int day) {
    // Monday goes from 0 to 2 and Saturday from 5 to 7; Sunday, 6, would be 8 and wraps to 1.
    return day + 2 > 7 ? 1 : day + 2;
}

int NHelper::GetConvertWeekDayStoC(int day) {
    // The inverse: Sunday, 1, becomes 6, and Monday, 2, becomes 0.
    return day < 2 ? 6 : day - 2;
}

int NHelper::GetGradeIconIdx(int grade, int gradeStep) {
    constexpr int kIconsPerGrade = 3;
    // Steps 1 to 3 take a grade's three frames in order, and step 0 shares the last. Grade 2 at
    // step 1 gives 6, at step 0 it gives 8.
    constexpr std::array kIconOfStep = {2, 0, 1, 2};
    // A peer's hero brings its own grade: the frame stops at what an int holds, and a sheet has no such frame.
    return SaturatedInt(std::int64_t{kIconsPerGrade} * grade + AtOr(kIconOfStep, gradeStep, 0));
}

int NHelper::GetCityIconMotFromLevel(int level, bool levelUp) {
    constexpr int kLevelsPerIcon = 3;
    constexpr int kLevelUpMotions = 10;
    // A new icon begins at levels 4, 7, 10 and so on. Level 1 also leaves a remainder of 1, but
    // nothing has grown there. Level 7 has icon 2, and motion 12 with the effect.
    const bool justGrown = level > 1 && level % kLevelsPerIcon == 1;
    return (level - 1) / kLevelsPerIcon + (levelUp && justGrown ? kLevelUpMotions : 0);
}

int NHelper::GetCityBackMotFromState(CityState state, bool alternate) {
    constexpr std::array kMotionOfState = {6, 0, 2, 4, 2};
    // The alternate motion directly follows the state's own, so 2 becomes 3. Undiscovered has no
    // alternate.
    return AtOr(kMotionOfState, state, 0) + (alternate && state != CityState::Undiscovered ? 1 : 0);
}

int NHelper::GetHeroEnhanceShadowMot(int enhanceLevel) {
    constexpr int kFirstLevelWithAura = 6;
    // Levels 6 to 10 give the motions 1 to 5; a level below or above them gives 0.
    return LookUp(std::array{1, 2, 3, 4, 5}, kFirstLevelWithAura, enhanceLevel, 0);
}

void NHelper::ConvertPartyBuff(const NTblPartyBuff::BuffsByHero& buffs, std::map<int, std::vector<int>>& out) {
    for (const auto& [key, entries] : buffs) {
        // Entries are added to what `out` already holds, so a caller who wants only these must
        // pass an empty map. If key 5 supplies the buffs 1 and 2, and key 8 supplies 2, buff 1
        // lists 5 and buff 2 lists both keys.
        for (const NTblPartyBuff::stPartyBuffInfo& entry : entries) out[entry.row->partyBuffId].push_back(key);
    }
}
