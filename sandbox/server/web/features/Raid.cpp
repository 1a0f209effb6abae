// The web server's part in a boss raid: the raid lobby's address, the key and the reward.
#include <algorithm>

#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"

namespace server {
namespace {

enum Refusal { kNoStamina = -1, kNoEntries = -2 };

constexpr int kStaminaCost = 10;
constexpr int kMaxCubesPerRaid = 10'000;

JsonBuilder GetRaidLobbyServerInfo(Account& account, const JsonView&) {
    return WriteAddress(account.realm.raidLobbyPort).Merge(WriteTickets(account.raidTickets));
}

// A room may be left again, so nothing is charged before the battle starts.
JsonBuilder GetRaidKey(Account& account, const JsonView& request) {
    if (account.stamina < kStaminaCost) return Result(kNoStamina);
    if (account.raidTickets.left <= 0) return Result(kNoEntries);
    return BeginBattle(account).Set("nType", request.Int("nType"));
}

JsonBuilder StartRaid(Account& account, const JsonView&) {
    if (account.raidTickets.left > 0 && account.Charge(eREWARD_TYPE::Stamina, kStaminaCost)) --account.raidTickets.left;
    return {};
}

JsonBuilder ResultRaid(Account& account, const JsonView& request) {
    return EndBattle(account, request, "bWin", [&](bool) {
        account.cubes += std::clamp(request.Int("Cube"), 0, kMaxCubesPerRaid);
        return WriteTickets(account.raidTickets).Set("Cube", account.cubes);
    });
}

}  // namespace

void AddRaidRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetRaidLobbyServerInfo, GetRaidLobbyServerInfo);
    routes.On(enWEBProtocol::GetRaidKey, GetRaidKey);
    routes.On(enWEBProtocol::StartRaid, StartRaid);
    routes.On(enWEBProtocol::ResultRaid, ResultRaid);
}

}  // namespace server
