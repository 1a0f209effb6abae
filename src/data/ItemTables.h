// The charts of items, of their enhancement and options, and of what bonus items grant.
#pragma once

#include <array>

#include "core/NSingleton.h"
#include "data/ItemKind.h"
#include "data/StatType.h"
#include "data/chart/NTblChart.h"

// How far an item goes: enhanced up to +5, over-enhanced up to +7, and then crafted anew when it is of grade 5.
inline constexpr int kHighestEnhance = 5;
inline constexpr int kHighestOverEnhance = 7;
inline constexpr int kCraftableGrade = 5;

// The TblItem::subKind of a consumable.
enum class ConsumableKind { Potion = 0, Bonus = 1, Stamina = 2, HeroMaterial = 3 };

struct TblItem {
    int itemId = 0;
    int nameId = 0;
    // What the game's rules call the item's type: weapon, accessory, jewel, consumable, armour or wing.
    ItemKind kind = ItemKind::Weapon;
    // What the rules call the item's kind, within its type. Of a weapon its TblHero::weaponKind, of an armour its
    // TblHero::armorKind. With `kind` it names the icon sheet.
    int subKind = 0;
    StatType statType = StatType::MaxHp;
    // At level 0. For StatType::GoldBonus and StatType::ExpBonus it is a TblBonus id.
    int baseValue = 0;
    // The picture of a weapon or a wing when it is worn.
    int lookId = 0;
    int iconIndex = 0;
    int grade = 0;
    // In gold: what one sells for, what feeding it to another item costs, and what over-enhancing it costs.
    int sellPrice = 0;
    int materialGold = 0;
    int overEnhanceGold = 0;
    // What each of the levels 1 to 7 adds.
    std::array<int, 7> levelValue{};
    int needLevel = 0;
    // The variant of the grade icon.
    int gradeStep = 0;
    // Bit n: meant for heroes of class n. Negative: left out of the codex.
    int classMask = 0;

    int Key() const { return itemId; }
    bool Is(ConsumableKind consumable) const {
        return kind == ItemKind::Consumable && subKind == static_cast<int>(consumable);
    }
};

struct TblItemExp {
    // The level being reached.
    int level = 0;
    // By item grade.
    std::array<int, 5> needExp{};

    int Key() const { return level; }
};

struct TblItemEnOption {
    int optionId = 0;
    StatType statType = StatType::MaxHp;

    int Key() const { return optionId; }
};

// The two numbers of a bonus item's confirmation. Status texts show bonusValue as days.
struct TblBonus {
    int bonusId = 0;
    int bonusCount = 0;
    int bonusValue = 0;

    int Key() const { return bonusId; }
};

void ListFields(RowFields& fields, TblItem& row);
void ListFields(RowFields& fields, TblItemExp& row);
void ListFields(RowFields& fields, TblItemEnOption& row);
void ListFields(RowFields& fields, TblBonus& row);

class NTblItem : public NTblChart<TblItem>, public NSingleton<NTblItem> {};
class NTblItemExp : public NTblChart<TblItemExp>, public NSingleton<NTblItemExp> {};
class NTblItemEnOption : public NTblChart<TblItemEnOption>, public NSingleton<NTblItemEnOption> {};
class NTblBonus : public NTblChart<TblBonus>, public NSingleton<NTblBonus> {};

extern NTblItem* const g_pNTblItem;
extern NTblItemExp* const g_pNTblItemExp;
extern NTblItemEnOption* const g_pNTblItemEnOption;
extern NTblBonus* const g_pNTblBonus;
