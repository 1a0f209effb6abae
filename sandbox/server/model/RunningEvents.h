// The events that the realm announces to every player.
#pragma once

namespace server {

struct RunningEvents {
    bool doubleEnhanceExp = true;
    bool treasureHunt = true;
    // More hero pieces in the event cities, all bonuses at once, and a bonus on every account's rewards: only a
    // server that answers at the edges runs them, since they would change what every other play of the sample game
    // is paid.
    bool cityPieces = false;
    bool allBonuses = false;
    bool bonusForEveryone = false;
};

}  // namespace server
