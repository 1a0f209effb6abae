// Other players, as an account meets them: a few made-up residents who are always there, and the real accounts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/server/model/Realm.h"

namespace server {

struct Player {
    int uid = 0;
    std::string nickName;
    int level = 1;
    int avatar = 1;
    int nation = 0;
    int minutesAway = 0;
};

// Strongest first. Their user ids count from 1.
std::span<const Player> Residents();

Player AsPlayer(const Account& account);
std::optional<Player> FindPlayer(Realm& realm, int uid);
std::optional<Player> FindPlayerNamed(Realm& realm, std::string_view nickName);
// Those of the user ids that are known.
std::vector<Player> FindPlayers(Realm& realm, std::span<const int> uids);

// The hero who is the player's avatar, and a team of four that this hero leads. They are weak enough for the veteran.
stCharInfo LeaderOf(const Realm& realm, const Player& player);
std::vector<stCharInfo> TeamOf(const Realm& realm, const Player& player);

}  // namespace server
