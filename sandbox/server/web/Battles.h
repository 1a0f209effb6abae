// What the routes of all battle modes share: teams, the start of a battle and the bookkeeping of its result.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "sandbox/server/model/Players.h"
#include "state/records/PvPRecords.h"

namespace server {

enum BattleOutcome { kLost = 0, kWrongKey = -1, kInventoryFull = -99 };

// "UID", "Nick", "UserLevel", "CID" and "Nation".
JsonBuilder WritePlayer(const Player& player);
// "HID1" to "HID4", and back. A hero whom the account does not own leaves the slot empty.
JsonBuilder WriteTeam(std::span<const int> heroIds);
DefenceTeam ReadOwnedTeam(Account& account, const JsonView& request);

// A success with a fresh "GameKey" and the stamina.
JsonBuilder BeginBattle(Account& account);

// Answers a result request. With a good key it takes the potions used and adds what `settle(won)` returns, where `won`
// is the request's flag `winKey`. Stamina and potions are in the reply in any case.
JsonBuilder EndBattle(Account& account, const JsonView& request, std::string_view winKey,
                      const std::function<JsonBuilder(bool won)>& settle);

// The gold that the request says was picked up, within reason.
int ReadBattleGold(const JsonView& request);
// Pays the player: "Gold", "AddGold", "UserLevel", "Exp" and "AddExp".
JsonBuilder PayPlayer(Account& account, int gold, int exp);
// Pays the party of a result request: a "LIST" of their new levels.
JsonBuilder PayParty(Account& account, const JsonView& request, int exp);

// "nCount" and "nMaxCount".
JsonBuilder WriteTickets(const Tickets& tickets);
// "ip" and "port" of one of the realm's real-time servers.
JsonBuilder WriteAddress(int port);

}  // namespace server
