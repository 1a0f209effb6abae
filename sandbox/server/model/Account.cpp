/*
 * Keeps what one player owns and applies the rules for changing it: heroes and their pieces,
 * items, currencies, stamina, levels and the battle under way. The charts of the realm supply
 * starting values and the experience that each level needs. Lookups return null for what is not
 * there, and TakeItem, Charge and FinishBattle return false and change nothing when they refuse.
 * Stamina is not counted by a timer but caught up whenever RefillStamina is called.
 */
#include "sandbox/server/model/Account.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/Containers.h"
#include "sandbox/server/model/Realm.h"

namespace server {
namespace {

constexpr int kSecondsPerStamina = 300;

// What each VIP level adds, as the VIP chart's texts promise.
constexpr int kVipStamina = 10;
constexpr int kVipItemSlots = 5;
constexpr int kVipArenaTickets = 1;

// `needExp` is the cost of one level and is paid out of `exp`. With costs of 100 and 150, a level
// 1 with 270 becomes level 3 with 20 left. At the last level of the chart the experience is set to
// 0.
void RaiseLevel(const Charts& charts, int& level, int& exp) {
    while (charts.levels.GetRecord(level + 1)) {
        const TblLevel* current = charts.levels.GetRecord(level);
        if (!current || exp < current->needExp) return;
        exp -= current->needExp;
        ++level;
    }
    exp = 0;
}

}  // namespace

stCharInfo MakeHero(const Realm& realm, int heroId, int level) {
    const TblHero* row = realm.charts.heroes.GetRecord(heroId);
    // An id that the chart lacks gives an empty hero, so a caller that keeps it must set the id
    // itself, as AddPieces does.
    if (!row) return {};

    stCharInfo hero{.nID = heroId, .nGrade = row->defaultGrade, .nLevel = level};
    hero.EquipItem[EquipSlot::Weapon].nID = row->weaponId;
    hero.EquipItem[EquipSlot::Accessory].nID = row->accessoryId;
    hero.EquipItem[EquipSlot::Jewel].nID = row->jewelId;
    hero.EquipItem[EquipSlot::Armor].nID = row->armorId;
    for (int i = 0; i < kHeroSkillCount; ++i) {
        const TblSkill* skill = realm.charts.skills.GetRecord(row->skillId[i]);
        hero.SkillInfo[i] = {row->skillId[i], skill ? skill->attrId : 0};
    }
    return hero;
}

int NationOf(eLANGUAGE_TYPE language) {
    // Flag 0 is the game's own banner, which its system lines show.
    enum Flag { kKorea = 1, kJapan = 2, kChina = 3, kThailand = 4, kVietnam = 5, kIndonesia = 6, kGermany = 7 };
    enum MoreFlags { kFrance = 8, kSpain = 9, kPortugal = 10, kUnitedStates = 12 };
    using Language = eLANGUAGE_TYPE;
    switch (language) {
        case Language::Korean: return kKorea;
        case Language::German: return kGermany;
        case Language::French: return kFrance;
        case Language::ChineseSimplified:
        case Language::ChineseTraditional: return kChina;
        case Language::Japanese: return kJapan;
        case Language::Portuguese: return kPortugal;
        case Language::Spanish: return kSpain;
        case Language::Thai: return kThailand;
        case Language::Indonesian: return kIndonesia;
        case Language::Vietnamese: return kVietnam;
        // The chart has no flag of its own for these.
        case Language::English:
        case Language::Russian: return kUnitedStates;
    }
    // Reached by a value that is none of the listed languages.
    return kUnitedStates;
}

Account::Account(Realm& realm, int uid, Preset preset)
    : realm(realm), uid(uid), preset(preset), m_StaminaCountedAt(Now()) {}

stCharInfo* Account::FindHero(int heroId) {
    return FindBy(heroes, &stCharInfo::nID, heroId);
}

// FindHero also returns heroes of whom the player has just pieces, and this leaves those out.
stCharInfo* Account::FindOwnedHero(int heroId) {
    stCharInfo* hero = FindHero(heroId);
    return hero && hero->IsOwned() ? hero : nullptr;
}

stItemInfo* Account::FindWornItem(int heroId, EquipSlot slot) {
    stCharInfo* hero = FindOwnedHero(heroId);
    stItemInfo* item = hero ? AtOrNull(hero->EquipItem, slot) : nullptr;
    return item && item->nID > 0 ? item : nullptr;
}

stItemInfo* Account::FindItem(int serial) {
    return FindBy(items, &stItemInfo::nSID, serial);
}

stItemInfo* Account::FindItemById(int itemId) {
    return FindBy(items, &stItemInfo::nID, itemId);
}

stCharInfo& Account::AddHero(int heroId) {
    // Adding 0 pieces finds the hero or creates an entry for it. A hero not owned yet then gets
    // the chart's grade in place of the piece-only one, and keeps its pieces. One already owned
    // stays as it is.
    stCharInfo& hero = AddPieces(heroId, 0);
    if (!hero.IsOwned()) hero.nGrade = MakeHero(realm, heroId).nGrade;
    return hero;
}

stCharInfo& Account::AddPieces(int heroId, int pieces) {
    stCharInfo* hero = FindHero(heroId);
    if (!hero) {
        hero = &heroes.emplace_back(MakeHero(realm, heroId));
        // Set again for an id that the chart lacks, so that the next call finds this entry instead
        // of adding another.
        hero->nID = heroId;
        hero->nGrade = kPieceOnlyGrade;
    }
    hero->nPiece += pieces;
    return *hero;
}

stItemInfo& Account::AddItem(int itemId, int count) {
    const TblItem* row = realm.charts.items.GetRecord(itemId);
    // Potions and hero materials pile up in one entry. Anything else, an id without a chart row
    // included, gets a new entry and serial each time.
    const bool stacks = row && (row->Is(ConsumableKind::Potion) || row->Is(ConsumableKind::HeroMaterial));
    if (stItemInfo* stack = stacks ? FindItemById(itemId) : nullptr) {
        stack->nCount += count;
        return *stack;
    }
    return AddItem({.nID = itemId, .nCount = count, .bNew = true});
}

stItemInfo& Account::AddItem(stItemInfo item) {
    item.nSID = ++m_LastSerial;
    // A count below 1 is stored as 1, so no entry starts out empty.
    item.nCount = std::max(item.nCount, 1);
    return items.emplace_back(item);
}

bool Account::TakeItem(int serial, int count) {
    stItemInfo* item = FindItem(serial);
    // All or nothing: asking for 5 of a stack of 3 takes none.
    if (!item || count < 0 || item->nCount < count) return false;
    item->nCount -= count;
    if (item->nCount == 0) EraseBy(items, &stItemInfo::nSID, serial);
    return true;
}

bool Account::IsInventoryFull() const {
    // A stack fills one slot, whatever its count. AddItem does not ask this, so callers have to
    // check first.
    return SizeOf(items) >= itemSlots + vipItemSlots;
}

// Null means that the account keeps no balance of that kind, and Charge then refuses.
int* Account::Balance(eREWARD_TYPE currency) {
    switch (currency) {
        case eREWARD_TYPE::Gold: return &gold;
        case eREWARD_TYPE::Cash: return &cash;
        case eREWARD_TYPE::Stamina: return &stamina;
        case eREWARD_TYPE::PvPPoints: return &pvpPoints;
        case eREWARD_TYPE::Honor: return &honor;
        case eREWARD_TYPE::Popularity: return &hearts;
        case eREWARD_TYPE::GolemStones: return &golemStones;
        case eREWARD_TYPE::SoulStones: return &soulStones;
        case eREWARD_TYPE::Cubes: return &cubes;
        default: return nullptr;
    }
}

bool Account::Charge(eREWARD_TYPE currency, int price) {
    int* balance = Balance(currency);
    if (!balance || price < 0 || *balance < price) return false;
    *balance -= price;
    return true;
}

void Account::RefillStamina() {
    const std::int64_t now = Now();
    // A clock that was set back counts as no time passed.
    const std::int64_t points = std::max<std::int64_t>(now - m_StaminaCountedAt, 0) / kSecondsPerStamina;
    if (stamina + points >= maxStamina) {
        // Stamina above the maximum is kept, not cut. The count restarts from now, so time spent
        // full earns nothing later.
        stamina = std::max(stamina, maxStamina);
        m_StaminaCountedAt = now;
    } else {
        stamina += static_cast<int>(points);
        // Moves on by whole points only, to keep the remainder: after 700 seconds 2 points are
        // added and 100 seconds still count towards the next.
        m_StaminaCountedAt += points * kSecondsPerStamina;
    }
}

int Account::SecondsToNextStamina() const {
    // Counts from the time that RefillStamina last stored, so that should be called first.
    return stamina < maxStamina ? SecondsUntil(m_StaminaCountedAt + kSecondsPerStamina) : 0;
}

int Account::ShieldSeconds() const {
    return SecondsUntil(shieldEndsAt);
}

void Account::AddExp(int amount) {
    exp += amount;
    RaiseLevel(realm.charts, level, exp);
}

void Account::AddHeroExp(stCharInfo& hero, int amount) const {
    hero.nExp += amount;
    RaiseLevel(realm.charts, hero.nLevel, hero.nExp);
}

void Account::AddVipExp(int amount) {
    vipExp += amount;
    while (realm.charts.vipLevels.GetRecord(vipLevel + 1)) {
        const TblVip* current = realm.charts.vipLevels.GetRecord(vipLevel);
        // Unlike `needExp`, `totalExp` is a running total and nothing is subtracted. With totals
        // of 100 and 300 for the first two levels, 350 passes both.
        if (!current || vipExp < current->totalExp) return;
        ++vipLevel;
        maxStamina += kVipStamina;
        vipItemSlots += kVipItemSlots;
        arenaTickets.left += kVipArenaTickets;
        arenaTickets.perDay += kVipArenaTickets;
    }
}

const std::string& Account::StartBattle() {
    // A new key replaces the one before, so a battle that was left unfinished can no longer be
    // finished.
    return m_GameKey = fmt::format("battle-{}-{}", uid, ++m_BattleCount);
}

bool Account::FinishBattle(const std::string& key) {
    // Each key works once, as it is cleared below. The test for an empty key is needed because
    // m_GameKey is empty between battles and would match it.
    if (key.empty() || key != m_GameKey) return false;
    m_GameKey.clear();
    return true;
}

}  // namespace server
