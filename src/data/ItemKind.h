// An item's type, as the item chart gives it (`TblItem::kind`).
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
