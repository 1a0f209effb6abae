/*
 * Keeps the player's heroes in one vector, owned ones together with those that are known only by
 * their collected pieces. HeroFilter decides which of them a given screen may list, and the count
 * and the indexed lookup both go through it. Experience potions, evolution and skill checks read
 * the chart tables and the player's level and gold. The selection is stored as a hero id, so
 * sorting moves positions but not the selected hero. Pointers returned from here point into the
 * vector and may go stale once a hero is added or the list is sorted.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "core/NHelper.h"
#include "core/NSort.h"
#include "core/Saturate.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/ModeTables.h"
#include "data/SkillTables.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text { kHeroAtPlayerLevel = 334, kCannotUseItem = 601 };

// The fewest pieces of a hero. Every reply that sets a hero's pieces passes here, and none sends fewer than none.
constexpr int kFewestPieces = 0;

// By HeroSort.
constexpr std::array kHeroOrders = {&NSort::CompCharSortPower, &NSort::CompCharSortATK, &NSort::CompCharSortArmor,
                                    &NSort::CompCharSortHp, &NSort::CompCharSortLevel};

// Checks run from general to specific: chart row, class, level range, then the rule of the list
// being shown.
struct HeroFilter {
    bool operator()(const stCharInfo& hero) const {
        const TblHero* row = g_pNTblHero->GetRecord(hero.nID);
        // A hero without a chart row fails even when any class is accepted.
        if (!row || (heroClass != kAnyHeroClass && heroClass != row->heroClass)) return false;
        if (!HasLevel(hero)) return false;
        // The inventory also shows heroes that are not owned yet and skips the grade and mode
        // rules. The other lists need an owned hero.
        return list == HeroListType::Inventory || (hero.IsOwned() && SuitsList(hero));
    }

    bool HasLevel(const stCharInfo& hero) const {
        // One open bound switches off the whole range: a minimum of 10 with any maximum also lets
        // a level 5 hero through.
        if (minLevel == kAnyHeroLevel || maxLevel == kAnyHeroLevel) return true;
        return hero.nLevel >= minLevel && hero.nLevel <= maxLevel;
    }

    bool HasGrade(const stCharInfo& hero) const { return minGrade == kAnyHeroGrade || hero.nGrade >= minGrade; }

    // The minimum grade counts only for the cave party and set buff lists; elsewhere it is
    // ignored.
    bool SuitsList(const stCharInfo& hero) const {
        switch (list) {
            case HeroListType::CaveParty: return !player.GetIsCaveSearchHero(hero.nID) && HasGrade(hero);
            case HeroListType::SetBuff: return HasGrade(hero);
            case HeroListType::HellGate:
            case HeroListType::HellGateHell:
                return NHelper::GetAbleHellGateHero(player.GetSelectHellGateID(player.m_nHellGateLevel), hero.nID);
            case HeroListType::SingleMode: return NHelper::GetSingleAbleHero(hero.nID);
            case HeroListType::WeekBattle: {
                const TblWeekBattle* battle = g_pNTblWeekBattle->GetRecord(player.m_nWeekBattleNID);
                // Without a chart row for the current week battle, no hero suits the list.
                return battle && NHelper::GetAbleBattleHero(battle->limitType, battle->limitValue, hero.nID);
            }
            case HeroListType::DayPvPDefence:
            case HeroListType::DayPvPParty: return NHelper::GetAbleDayPvPHero(hero.nID);
            default: return true;
        }
    }

    // Held by reference, so a filter must not outlive the player it was made for.
    const NMyInfo& player;
    HeroListType list;
    int heroClass;
    int minGrade;
    int minLevel;
    int maxLevel;
};

// The hero as it will be once summoned, with the chart's equipment and skills.
stCharInfo MakePieceHero(const TblHero& row) {
    stCharInfo hero;
    hero.nID = row.heroId;
    hero.EquipItem[EquipSlot::Weapon] = {.nID = row.weaponId, .nCount = 1};
    hero.EquipItem[EquipSlot::Accessory] = {.nID = row.accessoryId, .nCount = 1};
    hero.EquipItem[EquipSlot::Jewel] = {.nID = row.jewelId, .nCount = 1};
    hero.EquipItem[EquipSlot::Armor] = {.nID = row.armorId, .nCount = 1};
    for (int i = 0; i < kHeroSkillCount; ++i) {
        const TblSkill* skill = g_pNTblSkill->GetRecord(row.skillId[i]);
        // A skill that is not in the chart keeps its id and gets attribute 0.
        hero.SkillInfo[i] = {.nSkillID = row.skillId[i], .nAttrID = skill ? skill->attrId : 0};
    }
    return hero;
}

// Null for a hero that is neither listed nor in the chart.
stCharInfo* FindOrAddPieceHero(std::vector<stCharInfo>& heroes, int heroId) {
    // Looking first keeps one entry per hero id. The add below may move the whole vector, so
    // pointers to other heroes must be fetched again afterwards.
    if (stCharInfo* hero = FindBy(heroes, &stCharInfo::nID, heroId)) return hero;
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    return row ? &heroes.emplace_back(MakePieceHero(*row)) : nullptr;
}

bool CanEvolve(const stCharInfo& hero) {
    // The grade limit is tested first, so the piece count is never looked up for a hero already at
    // the top grade.
    return hero.nGrade < kMaxHeroGrade && hero.nPiece >= NHelper::GetCharMaxPieceCount(hero.nGrade);
}

// True when either the skill or its attribute can go up. Each needs a level below the player's and
// enough gold, and a skill that fails falls through to the attribute.
bool CanRaise(const stSkillInfo& skill, int playerLevel, int gold) {
    const TblSkill* row = g_pNTblSkill->GetRecord(skill.nSkillID);
    if (row && row->skillLevel < playerLevel && gold >= row->levelUpGold) return true;
    const TblSkillAttr* attribute = g_pNTblSkillAttr->GetRecord(skill.nAttrID);
    return attribute && attribute->attrLevel < playerLevel && gold >= attribute->levelUpGold;
}

const TblItem* FindExpPotionRow(const stItemInfo& item) {
    const TblItem* row = g_pNTblItem->GetRecord(item.nID);
    return row && row->kind == ItemKind::Consumable && row->statType == StatType::ExpPotion ? row : nullptr;
}

struct Growth {
    int level;
    int exp;
};

// Where `gain` more experience takes a hero that may not pass `maxLevel`; nothing when it has no room for any.
std::optional<Growth> Grow(const stCharInfo& hero, std::int64_t gain, int maxLevel) {
    const TblLevel* row = g_pNTblLevel->GetRecord(hero.nLevel);
    if (!row) return Growth{hero.nLevel, hero.nExp};

    // Taken wide and kept within the unsigned count that the thresholds are held against, so that a stack of
    // potions worth more than an int takes the hero as far as it should instead of wrapping round to a little.
    const auto need = [](const TblLevel& next) { return std::int64_t{static_cast<unsigned>(next.needExp)}; };
    int level = hero.nLevel;
    std::int64_t exp = std::clamp<std::int64_t>(std::int64_t{hero.nExp} + gain, 0, UINT_MAX);
    // Each pass pays one level's threshold out of the pool. A level 3 hero with 80 experience who
    // gains 100, where level 3 needs 100 and level 4 needs 150, has 180, pays 100 and ends at
    // level 4 with 80.
    while (exp >= need(*row)) {
        if (level == maxLevel) {
            if (hero.nExp >= row->needExp) return std::nullopt;
            // The bar stops full at the player's level; only the surplus is dropped.
            return Growth{level, row->needExp};
        }
        exp -= need(*row);
        row = g_pNTblLevel->GetRecord(++level);
        // The chart ends here: the hero keeps the level just reached, with an empty bar.
        if (!row) return Growth{level, 0};
    }
    // What is left lies below an unsigned threshold, which may still exceed an int, hence the
    // saturation.
    return Growth{level, SaturatedInt(exp)};
}

// Lets a failed check show its message and return false in one statement.
bool Refuse(Text reason) {
    ShowMessage(reason);
    return false;
}

}  // namespace

void NMyInfo::AddCharInfo(const stCharInfo& hero) {
    Upsert(m_vecCharInfo, hero, &stCharInfo::nID);
}

void NMyInfo::ClearCharInfo() {
    m_vecCharInfo.clear();
}

stCharInfo* NMyInfo::GetCharInfoIdx(int index) {
    return AtOrNull(m_vecCharInfo, index);
}

stCharInfo* NMyInfo::GetCharInfoNID(int heroId) {
    return FindBy(m_vecCharInfo, &stCharInfo::nID, heroId);
}

void NMyInfo::SortCharInfo(HeroSort order) {
    // Stored even when the order has no entry in kHeroOrders; the list then keeps its present
    // order, and the screens are still redrawn.
    m_nCharSortType = order;
    if (const auto* before = AtOrNull(kHeroOrders, order)) std::ranges::sort(m_vecCharInfo, *before);
    if (NUiGameInven* inventory = screens::IfVisible(screens::LobbyInventory())) inventory->RefreshHero();
    NUiGamePopUpReady::RefreshOpenHeroList();
}

// Pairs with GetCharInfoIdxWithClass: given the same arguments and an unchanged list, the
// positions below this count are the ones that yield a hero. Note that the two take their
// parameters in a different order.
int NMyInfo::GetCharInfoCountWithClass(int heroClass, HeroListType list, int minGrade, int minLevel,
                                       int maxLevel) const {
    return CountIf(m_vecCharInfo, HeroFilter{*this, list, heroClass, minGrade, minLevel, maxLevel});
}

stCharInfo* NMyInfo::GetCharInfoIdxWithClass(int index, HeroListType list, int heroClass, int minGrade, int minLevel,
                                             int maxLevel) {
    return NthIf(m_vecCharInfo, index, HeroFilter{*this, list, heroClass, minGrade, minLevel, maxLevel});
}

void NMyInfo::SetCharPiece(int heroId, int pieces) {
    // Sets the total rather than adding to it, and lists the hero first if needed. A total of -3
    // is stored as 0.
    if (stCharInfo* hero = FindOrAddPieceHero(m_vecCharInfo, heroId)) hero->nPiece = std::max(pieces, kFewestPieces);
}

void NMyInfo::AddCharPiece(int heroId, int pieces) {
    if (stCharInfo* hero = FindOrAddPieceHero(m_vecCharInfo, heroId))
        hero->nPiece = SaturatedInt(std::int64_t{hero->nPiece} + pieces);
}

bool NMyInfo::GetIsPieceHero(int heroId) const {
    const stCharInfo* hero = FindBy(m_vecCharInfo, &stCharInfo::nID, heroId);
    // A hero that is not listed at all counts as a piece hero too.
    return !hero || !hero->IsOwned();
}

bool NMyInfo::GetHeroEvolutionAble(int heroId) const {
    const stCharInfo* hero = FindBy(m_vecCharInfo, &stCharInfo::nID, heroId);
    return hero && CanEvolve(*hero);
}

bool NMyInfo::GetIsEvolutionHero() const {
    return std::ranges::any_of(m_vecCharInfo, CanEvolve);
}

bool NMyInfo::GetIsSkillUpHero() const {
    const auto canRaise = [this](const stSkillInfo& skill) { return CanRaise(skill, m_nUserLevel, m_nMoney); };
    return std::ranges::any_of(m_vecCharInfo, [&](const stCharInfo& hero) {
        // Unowned heroes already carry their chart skills from MakePieceHero, so they must be left
        // out or they would count as ready to raise.
        return hero.IsOwned() && std::ranges::any_of(hero.SkillInfo, canRaise);
    });
}

// Changes nothing when it returns false. levelUp is only ever set to true, so the caller must
// clear it beforehand, and one flag can gather the result of several calls.
bool NMyInfo::AddCharExpItem(int heroId, int itemSerial, int count, bool* levelUp) {
    stCharInfo* hero = GetCharInfoNID(heroId);
    stItemInfo* item = GetItemInfoSID(itemSerial);
    const TblItem* potion = item ? FindExpPotionRow(*item) : nullptr;
    if (!hero || !potion || !levelUp || item->nCount < count) return Refuse(kCannotUseItem);
    if (hero->nLevel >= m_nUserLevel) return Refuse(kHeroAtPlayerLevel);

    // Widened before multiplying: 3000 potions worth 1000000 each give 3000000000, which is more
    // than an int holds.
    const std::int64_t gain = std::int64_t{count} * potion->baseValue;
    const std::optional<Growth> growth = Grow(*hero, gain, m_nUserLevel);
    if (!growth) return Refuse(kHeroAtPlayerLevel);

    if (growth->level > hero->nLevel) *levelUp = true;
    hero->nLevel = growth->level;
    hero->nExp = growth->exp;
    // A stack that reaches zero stays in the list; nothing here removes it.
    item->nCount -= count;
    return true;
}

stCharInfo* NMyInfo::GetCharSelectInfo() {
    return GetCharInfoNID(m_nSelectHeroNID);
}

int NMyInfo::GetSelectHeroIdx() const {
    return IndexBy(m_vecCharInfo, &stCharInfo::nID, m_nSelectHeroNID);
}

// First and last positions of owned heroes. With owned heroes at 1 and 3 of five, the range is 1
// to 3. When none is owned, first equals the list size and last is 0, which callers must check
// for.
void NMyInfo::GetEnableHeroRange(int* first, int* last) const {
    *first = SizeOf(m_vecCharInfo);
    *last = 0;
    for (int index = 0; index < SizeOf(m_vecCharInfo); ++index) {
        if (!m_vecCharInfo[index].IsOwned()) continue;
        *first = std::min(*first, index);
        *last = index;
    }
}

void NMyInfo::SetSelectHeroNID(int heroId) {
    // Choosing the same hero again skips the redraws below.
    if (heroId == m_nSelectHeroNID) return;
    m_nSelectHeroNID = heroId;

    if (NUiGameLobby* hub = screens::LobbyHub()) hub->UpdateLobbyFace();
    if (NUiGameInven* inventory = screens::LobbyInventory()) {
        inventory->UpdateStatusInfo(false);
        inventory->UpdateSkillInfo();
        inventory->OnClearEquipItem();
        if (GetItemSelectInfo()) inventory->UpdateItemInfo();
    }
}

// Steps round the owned range: with a range of 1 to 3, index 4 goes to 1 and index 0 goes to 3.
void NMyInfo::SetSelectHeroIdx(int index) {
    int first = 0;
    int last = 0;
    GetEnableHeroRange(&first, &last);
    // With no owned hero the range is empty and the selection stays as it was.
    if (first == SizeOf(m_vecCharInfo)) return;

    const int wrapped = index < first ? last : index > last ? first : index;
    SetSelectHeroNID(m_vecCharInfo[wrapped].nID);
}
