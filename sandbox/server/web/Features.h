// The features of the web server, each one source file in features/.
#pragma once

namespace server {

class Routes;

// Below this the patch archives are served.
inline constexpr const char* kPatchPath = "/patch";

// Logging in.
void AddGatewayRoutes(Routes& routes);
void AddLoginRoutes(Routes& routes);
void AddProfileRoutes(Routes& routes);

// What the player owns, buys and is given.
void AddHeroRoutes(Routes& routes);
void AddItemRoutes(Routes& routes);
void AddForgeRoutes(Routes& routes);
void AddShopRoutes(Routes& routes);
void AddRotatingShopRoutes(Routes& routes);
void AddGachaRoutes(Routes& routes);
void AddMissionRoutes(Routes& routes);
void AddEventRoutes(Routes& routes);
void AddTreasureHuntRoutes(Routes& routes);
void AddMailRoutes(Routes& routes);

// The game modes, and other players.
void AddWorldRoutes(Routes& routes);
void AddWorldBattleRoutes(Routes& routes);
void AddInvasionRoutes(Routes& routes);
void AddCaveRoutes(Routes& routes);
void AddHellGateRoutes(Routes& routes);
void AddSingleModeRoutes(Routes& routes);
void AddWeekBattleRoutes(Routes& routes);
void AddPvPRoutes(Routes& routes);
void AddColloseumRoutes(Routes& routes);
void AddRaidRoutes(Routes& routes);
void AddFriendRoutes(Routes& routes);
void AddGuildRoutes(Routes& routes);
void AddGuildBattleRoutes(Routes& routes);

// All of the above.
Routes MakeRoutes();

}  // namespace server
