// The hell gate's two towers.
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"

namespace server {

void AddHellGateRoutes(Routes& routes) {
    for (const enWEBProtocol id : {enWEBProtocol::HellInfo, enWEBProtocol::HellGateHellInfo}) {
        routes.On(id, [](Account&, const JsonView&) { return Ok({{"nID", 1}}); });
    }
}

}  // namespace server
