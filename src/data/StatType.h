// What an item, an option or a buff raises, and what a consumable does.
#pragma once

enum class StatType {
    // The slots of a character's status block. A potion of type MaxHp or MaxSp restores that many points.
    MaxHp = 0,
    MaxSp = 1,
    HpRegen = 2,
    SpRegen = 3,
    Attack = 4,
    Critical = 5,  // per mille
    Dodge = 6,     // per mille
    MoveSpeed = 7,
    Duration = 8,           // seconds; shown, but without effect in battle
    CoolTimeReduction = 9,  // tenths of a second
    BonusTargets = 10,
    SpCostReduction = 11,
    DamageReduction = 12,
    ExtraJumps = 13,
    FirstWeaponResist = 14,  // one for each of the eight weapon kinds
    LastWeaponResist = 21,
    Defence = 22,
    FirstAttrChance = 23,  // one for each of the six skill attribute kinds
    LastAttrChance = 28,
    SpOnDodge = 29,
    HpOnCritical = 30,
    FirstAttrResist = 31,
    LastAttrResist = 36,

    // Consumables only.
    ExpPotion = 100,
    GoldBonus = 101,
    ExpBonus = 102,
    PartyHpPercent = 103,
    PartySpPercent = 104,
    SweepTicket = 200,
    FirstHeroMaterial = 210,  // five in a row
    LastHeroMaterial = 214,
};

inline constexpr int kStatusSlotCount = static_cast<int>(StatType::LastAttrResist) + 1;

// Whether the type may index a status block. Charts can hold any number.
constexpr bool IsStatusSlot(StatType type) {
    return type >= StatType::MaxHp && type <= StatType::LastAttrResist;
}
