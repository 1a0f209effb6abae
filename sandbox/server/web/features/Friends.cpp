// Friends among the residents, who never answer a request, and the social network's friends.
#include <set>

#include "core/Containers.h"
#include "sandbox/server/model/Mailbox.h"
#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

enum RequestRefusal { kAskedAlready = -1, kFriendsAlready = -4 };
// kRefused and kNotFound share a number, but no request uses both.
enum Refusal { kRefused = -1, kNotFound = -1, kSentAlready = -2 };

constexpr int kRecommendedCount = 6;
// The value of "bSend" once stamina was sent; before that it is 1.
constexpr int kStaminaSent = -1;
// What every player carries into a fight, as their hero card tells.
constexpr int kCarriedHealthPotions = 5;
constexpr int kCarriedManaPotions = 3;

struct InviteReward {
    int friends;
    eREWARD_TYPE type;
    int count;
    // For a hero this holds the hero's id; gold, cash and stamina leave it 0.
    int itemId = 0;
};
constexpr InviteReward kInviteRewards[] = {
    {1, eREWARD_TYPE::Gold, 5'000},   {10, eREWARD_TYPE::Cash, 20}, {20, eREWARD_TYPE::Item, 10, 5003},
    {30, eREWARD_TYPE::Stamina, 100}, {40, eREWARD_TYPE::Cash, 50}, {50, eREWARD_TYPE::Item, 20, 5100},
    {60, eREWARD_TYPE::Hero, 1, 12},
};

struct Circle {
    // A veteran starts with five friends and two open requests, anyone else with empty lists.
    explicit Circle(Account& account) {
        if (!account.IsVeteran()) return;
        friendUids = {1, 2, 4, 7, 9};
        requesterUids = {5, 12};
    }

    // Keeps friends, open requests and players already asked out of the recommendations.
    bool Knows(int uid) const {
        return Contains(friendUids, uid) || Contains(requesterUids, uid) || askedUids.contains(uid);
    }

    std::vector<int> friendUids;
    std::vector<int> requesterUids;
    std::set<int> askedUids;
    std::set<int> giftedUids;
    // GetFBFriend pairs the ids with residents by position, so their order matters.
    std::vector<std::string> socialIds;
};

// The lists name a player's id and level each in their own way.
JsonBuilder WriteFriend(const Circle& circle, const Player& player) {
    return WritePlayer(player).Set({{"FID", player.uid},
                                    {"FROM_UID", player.uid},
                                    {"nLevel", player.level},
                                    {"LoginMin", player.minutesAway},
                                    {"bSend", circle.giftedUids.contains(player.uid) ? kStaminaSent : 1}});
}

// The three friend lists share this. The gift mark comes from the asking account's own circle, not
// from the friend's.
JsonBuilder WriteFriends(Account& account, std::span<const int> uids) {
    return JsonBuilder().SetList("LIST", FindPlayers(account.realm, uids),
                                 [&](const Player& player) { return WriteFriend(account.Part<Circle>(), player); });
}

bool Gift(Account& account, int uid) {
    constexpr int kGiftStamina = 5;
    // The insert marks the gift and tests for an earlier one in a single step.
    if (!account.Part<Circle>().giftedUids.insert(uid).second) return false;
    // For a player without an account, such as a resident, nothing is delivered, yet the gift
    // counts as sent.
    if (Account* other = account.realm.FindAccount(uid)) {
        other->Part<Mailbox>().AddStaminaGift(kGiftStamina, MailReason::FriendStamina, account.avatar,
                                              account.nickName);
    }
    return true;
}

JsonBuilder GetRecommendFriendList(Account& account, const JsonView&) {
    std::vector<int> uids;
    for (const Player& resident : Residents()) {
        // Takes the first six residents who are not known yet; later ones fail the size test.
        if (SizeOf(uids) < kRecommendedCount && !account.Part<Circle>().Knows(resident.uid))
            uids.push_back(resident.uid);
    }
    return WriteFriends(account, uids);
}

JsonBuilder GetAgreeFriendList(Account& account, const JsonView&) {
    return WriteFriends(account, account.Part<Circle>().requesterUids);
}

JsonBuilder GetGameFriendList(Account& account, const JsonView&) {
    return WriteFriends(account, account.Part<Circle>().friendUids);
}

JsonBuilder RequestAddFriend(Account& account, const JsonView& request) {
    Circle& circle = account.Part<Circle>();
    const int uid = request.Int("TOUID");
    // Comes before the insert, so a friend is not noted as asked.
    if (Contains(circle.friendUids, uid)) return Result(kFriendsAlready);
    if (!circle.askedUids.insert(uid).second) return Result(kAskedAlready);
    // The request shows up in the other player's list only if they have an account.
    if (Account* other = account.realm.FindAccount(uid)) AddUnique(other->Part<Circle>().requesterUids, account.uid);
    return Ok({{"TOUID", uid}});
}

JsonBuilder AgreeFriendOrder(Account& account, const JsonView& request) {
    Circle& circle = account.Part<Circle>();
    const int uid = request.Int("FROMUID");
    const std::optional<Player> requester = FindPlayer(account.realm, uid);
    // The request is struck off whatever the answer, so a second answer finds nothing. A refusal
    // by the player, an unknown requester and a request never made all return kRefused.
    const bool asked = std::erase(circle.requesterUids, uid) > 0;
    if (!asked || !requester || !request.Flag("bOK")) return Result(kRefused, {{"FROMUID", uid}});

    // Friendship is kept on both sides, so each list gets the other's uid; DeleteFriend undoes
    // both in the same way.
    AddUnique(circle.friendUids, uid);
    if (Account* other = account.realm.FindAccount(uid)) AddUnique(other->Part<Circle>().friendUids, account.uid);
    return Ok(WriteFriend(circle, *requester));
}

JsonBuilder SendStamina(Account& account, const JsonView& request) {
    const int uid = request.Int("FID");
    // Checked before Gift, which would mark any uid it is given.
    if (!Contains(account.Part<Circle>().friendUids, uid)) return Result(kNotFound);
    return Gift(account, uid) ? Ok({{"FID", uid}}) : Result(kSentAlready);
}

JsonBuilder SendAllStamina(Account& account, const JsonView&) {
    // Friends who already had their gift are passed over, as the answer of Gift is ignored. Gift
    // changes giftedUids and not the list that the loop walks through.
    for (const int uid : account.Part<Circle>().friendUids) Gift(account, uid);
    return Ok();
}

JsonBuilder DeleteFriend(Account& account, const JsonView& request) {
    const int uid = request.Int("FID");
    // Erasing tells whether the uid was there: a count of 0 means no such friend.
    if (std::erase(account.Part<Circle>().friendUids, uid) == 0) return Result(kNotFound);
    if (Account* other = account.realm.FindAccount(uid)) std::erase(other->Part<Circle>().friendUids, account.uid);
    return Ok({{"FID", uid}});
}

JsonBuilder GetFriendInfo(Account& account, const JsonView& request) {
    // An unknown uid falls back to a blank player, so the request is not refused.
    const Player player = FindPlayer(account.realm, request.Int("FID")).value_or(Player{});
    return WritePlayer(player)
        .Merge(WriteHero(LeaderOf(account.realm, player)))
        .Set({{"PID1", item::kHealthPotion},
              {"nCount1", kCarriedHealthPotions},
              {"PID2", item::kManaPotion},
              {"nCount2", kCarriedManaPotions}});
}

JsonBuilder SearchFriend(Account& account, const JsonView& request) {
    const std::optional<Player> player = FindPlayerNamed(account.realm, request.Text("Nick"));
    // Searching for one's own name finds nobody.
    if (!player || player->uid == account.uid) return Result(kNotFound);
    return Ok(WritePlayer(*player).Set("nGrade", LeaderOf(account.realm, *player).nGrade));
}

// Every friend on the social network turns out to be one of the residents.
JsonBuilder GetFBFriend(Account& account, const JsonView& request) {
    const Circle& circle = account.Part<Circle>();
    JsonBuilder reply{{"bAfterAdd", request.Flag("bAfterAdd")}};
    // Counts the rows across the calls of the lambda. The remainder starts the residents over when
    // there are more ids than residents: with 20 residents, the 21st id would get the first one
    // again.
    std::size_t next = 0;
    reply.SetList("LIST", circle.socialIds, [&](const std::string& id) {
        return WriteFriend(circle, Residents()[next++ % Residents().size()]).Set("FaceBook", id);
    });
    // Tells which steps are reached: with 12 ids, "b1" and "b10" are true and "b20" to "b60" are
    // false.
    for (const InviteReward& step : kInviteRewards)
        reply.Set(Key("b", step.friends), SizeOf(circle.socialIds) >= step.friends);
    return reply;
}

JsonBuilder AddFBFriend(Account& account, const JsonView& request) {
    // An id sent again is not added twice, and the earlier ones keep their place.
    for (const JsonView& row : request.List("LIST")) AddUnique(account.Part<Circle>().socialIds, row.Text("FaceBook"));
    return Ok();
}

JsonBuilder DeleteFBFriend(Account& account, const JsonView& request) {
    for (const JsonView& row : request.List("LIST")) std::erase(account.Part<Circle>().socialIds, row.Text("FaceBook"));
    return Ok();
}

JsonBuilder GetFBRewardList(Account&, const JsonView&) {
    // The ids are the positions in kInviteRewards from 1, so a new step in the middle would
    // renumber those after it.
    int id = 0;
    return JsonBuilder().SetList("LIST", kInviteRewards, [&](const InviteReward& step) {
        return JsonBuilder{{"nID", ++id}, {"ItemType", step.type}, {"ItemCount", step.count}, {"ItemID", step.itemId}};
    });
}

}  // namespace

void AddFriendRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetRecommendFriendList, GetRecommendFriendList);
    routes.On(enWEBProtocol::GetAgreeFriendList, GetAgreeFriendList);
    routes.On(enWEBProtocol::GetGameFriendList, GetGameFriendList);
    routes.On(enWEBProtocol::RequestAddFriend, RequestAddFriend);
    routes.On(enWEBProtocol::AgreeFriendOrder, AgreeFriendOrder);
    routes.On(enWEBProtocol::SendStamina, SendStamina);
    routes.On(enWEBProtocol::SendAllStamina, SendAllStamina);
    routes.On(enWEBProtocol::DeleteFriend, DeleteFriend);
    routes.On(enWEBProtocol::GetFriendInfo, GetFriendInfo);
    routes.On(enWEBProtocol::SearchFriend, SearchFriend);
    routes.On(enWEBProtocol::GetFBFriend, GetFBFriend);
    routes.On(enWEBProtocol::AddFBFriend, AddFBFriend);
    routes.On(enWEBProtocol::DeleteFBFriend, DeleteFBFriend);
    routes.On(enWEBProtocol::GetFBRewardList, GetFBRewardList);
}

}  // namespace server
