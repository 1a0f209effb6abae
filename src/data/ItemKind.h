// The kind of an item, as the item chart gives it.
#pragma once

#include <cstdint>

enum class ItemKind : std::uint8_t {
    Weapon,
    Accessory,
    Jewel,
    Consumable,  // potions and materials
    Armor,
    Wing,
    Any,  // in a filter only
};
