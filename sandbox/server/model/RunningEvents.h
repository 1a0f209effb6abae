// The events that the realm announces to every player.
#pragma once

namespace server {

struct RunningEvents {
    bool doubleEnhanceExp = true;
    bool treasureHunt = true;
};

}  // namespace server
