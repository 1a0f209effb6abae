/*
 * Looks up other players in two sources, a fixed table of residents and the realm's accounts, and
 * brings both to the same form. An account is copied at the time of the call, so the result does
 * not follow later changes. Heroes are not stored with a player but made on demand from avatar and
 * level.
 */
#include "sandbox/server/model/Players.h"

#include <algorithm>

#include "core/Containers.h"

namespace server {
namespace {

constexpr int kPlayerLevelsPerHeroLevel = 3;

// Divides in whole numbers, with 1 as the least: player level 42 gives hero level 14, and level 2
// would give 0 but gets 1.
stCharInfo MakeHeroOf(const Realm& realm, const Player& player, int heroId) {
    return MakeHero(realm, heroId, std::max(player.level / kPlayerLevelsPerHeroLevel, 1));
}

}  // namespace

std::span<const Player> Residents() {
    // Static because the returned span only points into the vector, which must outlive the call.
    static const std::vector<Player> residents = {
        {1, "Ironbark", 42, 7, 1, 3},      {2, "Moonwhisper", 40, 3, 2, 25}, {3, "Redfang", 37, 4, 3, 70},
        {4, "Quickstep", 35, 2, 4, 190},   {5, "Stormcrow", 33, 5, 5, 600},  {6, "Dawnshield", 31, 6, 6, 1500},
        {7, "Thistle", 29, 8, 7, 12},      {8, "Cinder", 27, 1, 8, 45},      {9, "Longshot", 25, 9, 9, 3000},
        {10, "Wintermoor", 23, 10, 10, 8}, {11, "Bramble", 21, 11, 1, 130},  {12, "Saltwind", 19, 12, 2, 5},
        {13, "Hollowbell", 17, 3, 3, 260}, {14, "Pebble", 15, 1, 4, 55},     {15, "Foxtail", 12, 2, 5, 9000},
        {16, "Marigold", 9, 5, 6, 30},
    };
    return residents;
}

Player AsPlayer(const Account& account) {
    // Leaves out minutesAway, which stays 0 for an account.
    return {account.uid, account.nickName, account.level, account.avatar, account.nation};
}

std::optional<Player> FindPlayer(Realm& realm, int uid) {
    if (const Account* account = realm.FindAccount(uid)) return AsPlayer(*account);
    const auto residents = Residents();
    if (const Player* resident = FindBy(residents, &Player::uid, uid)) return *resident;
    return std::nullopt;
}

std::optional<Player> FindPlayerNamed(Realm& realm, std::string_view nickName) {
    const auto residents = Residents();
    // Residents are searched first, so an account with a resident's name is not found by it.
    if (const Player* resident = FindBy(residents, &Player::nickName, nickName)) return *resident;
    const Account* account = realm.FindAccountIf([&](const Account& other) { return other.nickName == nickName; });
    return account ? std::optional(AsPlayer(*account)) : std::nullopt;
}

std::vector<Player> FindPlayers(Realm& realm, std::span<const int> uids) {
    std::vector<Player> players;
    // Unknown ids are skipped, so the result can be shorter than uids and positions need not
    // match.
    for (const int uid : uids) {
        if (const std::optional<Player> player = FindPlayer(realm, uid)) players.push_back(*player);
    }
    return players;
}

stCharInfo LeaderOf(const Realm& realm, const Player& player) {
    return MakeHeroOf(realm, player, player.avatar);
}

std::vector<stCharInfo> TeamOf(const Realm& realm, const Player& player) {
    const std::vector<int>& heroIds = realm.charts.playableHeroIds;
    // An avatar without a place in the list falls back to the first hero. The team wraps round at
    // the end: from index 8 of ten heroes it takes 8, 9, 0 and 1.
    const int first = std::max(IndexBy(heroIds, std::identity(), player.avatar), 0);
    std::vector<stCharInfo> team;
    for (int i = 0; i < kPartySize; ++i)
        team.push_back(MakeHeroOf(realm, player, heroIds[(first + i) % heroIds.size()]));
    return team;
}

}  // namespace server
