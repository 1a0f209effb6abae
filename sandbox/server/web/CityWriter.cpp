/*
 * Builds the reply members for one city from its own state, its tax and the player who holds it.
 */
#include "sandbox/server/web/CityWriter.h"

#include "sandbox/server/model/Players.h"

namespace server {

JsonBuilder WriteCity(Account& account, const City& city) {
    // A holder who is not found becomes a blank player, so the four holder members are still
    // written.
    const Player holder = FindPlayer(account.realm, city.holderUid).value_or(Player{});
    return {{"nID", city.Id()},
            {"nState", city.state},
            {"Type", city.IsSpecial()},
            {"nLevel", city.level},
            {"nExp", city.exp},
            {"nTax", account.Part<Cities>().TaxOf(city)},
            {"TaxRecvSec", city.state == CityState::Owned ? SecondsUntil(city.readyAt) : 0},
            {"EventTimeSec", city.IsSpecial() ? SecondsUntil(city.readyAt) : 0},
            {"BattleCount", city.clearsToday},
            {"nCount", city.clearsToday},
            {"nMaxCount", Cities::kClearsPerDay},
            {"TUID", holder.uid},
            {"TCID", holder.avatar},
            {"TNick", holder.nickName},
            {"TNation", holder.nation}};
}

}  // namespace server
