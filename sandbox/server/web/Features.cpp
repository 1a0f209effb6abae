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

    // The game modes, and other players.
    AddHellGateRoutes(routes);

    return routes;
}

}  // namespace server
