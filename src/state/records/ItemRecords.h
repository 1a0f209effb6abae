// An owned item, and the ways in which the inventory is filtered and ordered.
#pragma once

#include <array>

inline constexpr int kItemOptionCount = 3;

struct stItemInfo {
    void Init() { *this = {}; }

    int nSID = 0;                                 // unique serial, the key of the inventory; grows with newer items
    int nID = 0;                                  // key of NTblItem
    int nPlus = 0;                                // enhance level
    int nExp = 0;                                 // enhance experience
    int nCount = 0;                               // size of the stack
    std::array<int, kItemOptionCount> nOption{};  // keys of NTblItemEnOption, 0 for none
    std::array<int, kItemOptionCount> nOptionValue{};
    bool bNew = false;
};

enum class EquipSlot { None = -1, Weapon, Accessory, Jewel, Armor, Wing };
inline constexpr int kEquipSlotCount = 5;

// The potion quick slots of the battle interface.
inline constexpr int kHpPotionSlot = 0;
inline constexpr int kSpPotionSlot = 1;
inline constexpr int kPotionSlotCount = 2;

enum class ItemSort { Grade, Type, EnhanceLevel, New };

// The inventory's filter tabs, as far as the new marks care.
enum class ItemTab { All = -1, Weapon, Armor, Accessory, Jewel, Wing, None };

// What an item list is shown for: the pages of the inventory screen, or the quick-potion popup.
enum class ItemListMode { Hero, Skills, Items, Sell, Enhance, Merge, OverEnhance, Craft, QuickPotion = 9 };
