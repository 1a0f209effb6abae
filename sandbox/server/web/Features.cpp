/*
 * Builds the one table that the web server answers from, by handing a single Routes object to each
 * feature's registration function in turn. The order matters only where two features claim the
 * same id in the same way: Routes assigns into a map, so the later registration replaces the
 * earlier.
 */
#include "sandbox/server/web/Features.h"

#include "sandbox/server/web/Routes.h"

namespace server {

Routes MakeRoutes() {
    Routes routes;

    // Logging in.
    AddGatewayRoutes(routes);
    AddLoginRoutes(routes);
    AddProfileRoutes(routes);

    // What the player owns, buys and is given.
    AddHeroRoutes(routes);
    AddItemRoutes(routes);
    AddForgeRoutes(routes);
    AddShopRoutes(routes);
    AddRotatingShopRoutes(routes);
    AddGachaRoutes(routes);
    AddMissionRoutes(routes);
    AddEventRoutes(routes);
    AddTreasureHuntRoutes(routes);
    AddMailRoutes(routes);

    // The game modes, and other players.
    AddWorldRoutes(routes);
    AddWorldBattleRoutes(routes);
    AddInvasionRoutes(routes);
    AddCaveRoutes(routes);
    AddHellGateRoutes(routes);
    AddSingleModeRoutes(routes);
    AddWeekBattleRoutes(routes);
    AddPvPRoutes(routes);
    AddColloseumRoutes(routes);
    AddRaidRoutes(routes);
    AddFriendRoutes(routes);
    AddGuildRoutes(routes);
    AddGuildBattleRoutes(routes);

    return routes;
}

}  // namespace server
