// The members with which replies describe heroes, items and rewards. Combine them with JsonBuilder::Merge.
#pragma once

#include "core/enums/eREWARD_TYPE.h"
#include "net/web/JsonBuilder.h"
#include "sandbox/server/model/Account.h"
#include "sandbox/server/model/Goods.h"

namespace server {

// "SID", "nID", "nPlus", "nExp", "nCount", "bNew" and the options.
JsonBuilder WriteItem(const stItemInfo& item);
// "IID1", "IPlus1", "IExp1" and the options, numbered by the slot.
JsonBuilder WriteWornItem(const stItemInfo& item, EquipSlot slot);
// With skills and equipment.
JsonBuilder WriteHero(const stCharInfo& hero);

// "Stamina", "MaxStamina", "M" and "S".
JsonBuilder WriteStamina(const Account& account);
// "Gold", "Cash", "Heart", "Honor", "Brave", "Stone", "SoulStone" and "Cube". A client ignores those it did not ask
// for.
JsonBuilder WriteCurrencies(const Account& account);

// Gives `count` of a reward, and returns the new totals as a reward entry carries them. The caller adds the type, whose
// key differs from reply to reply. `id` names the hero or the item; a ticket draws one. The count of a shield is in
// seconds, that of a VIP level-up in VIP experience.
JsonBuilder Grant(Account& account, eREWARD_TYPE type, int id, int count);
inline JsonBuilder Grant(Account& account, const Goods& goods) {
    return Grant(account, goods.type, goods.id, goods.count);
}

}  // namespace server
