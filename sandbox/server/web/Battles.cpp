/*
 * Does the bookkeeping that battle routes share, from handing out a game key to paying the result.
 * BeginBattle gives the key and EndBattle must get it back before anything is taken or paid; the
 * mode's own rewards come from its `settle` callback, for which PayPlayer and PayParty write the
 * common parts. Counts, gold and hero ids in a request are the client's word, so they are bounded
 * or checked against the account.
 */
#include "sandbox/server/web/Battles.h"

#include <algorithm>

#include "core/Containers.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

constexpr int kMaxBattleGold = 100'000;

int PotionCount(Account& account, int slot) {
    const stItemInfo* potion = account.FindItem(account.potionSlots[slot]);
    return potion ? potion->nCount : 0;
}

void TakeUsedPotions(Account& account, const JsonView& request) {
    for (int slot = 0; slot < kPotionSlotCount; ++slot) {
        // Bounded by what the account holds: a request for 5 with 3 left takes 3, and a negative
        // count takes none.
        const int used = std::clamp(request.Int(Key("nCount", slot + 1)), 0, PotionCount(account, slot));
        account.TakeItem(account.potionSlots[slot], used);
    }
}

JsonBuilder WritePotions(Account& account) {
    return {{"HPID", account.potionSlots[kHpPotionSlot]},
            {"HPCount", PotionCount(account, kHpPotionSlot)},
            {"SPID", account.potionSlots[kSpPotionSlot]},
            {"SPCount", PotionCount(account, kSpPotionSlot)}};
}

}  // namespace

JsonBuilder WritePlayer(const Player& player) {
    return {{"UID", player.uid},
            {"Nick", player.nickName},
            {"UserLevel", player.level},
            {"CID", player.avatar},
            {"Nation", player.nation}};
}

JsonBuilder WriteTeam(std::span<const int> heroIds) {
    JsonBuilder members;
    for (int i = 0; i < SizeOf(heroIds); ++i) members.Set(Key("HID", i + 1), heroIds[i]);
    return members;
}

DefenceTeam ReadOwnedTeam(Account& account, const JsonView& request) {
    DefenceTeam team{};
    for (int i = 0; i < kPartySize; ++i) {
        const stCharInfo* hero = account.FindHero(request.Int(Key("HID", i + 1)));
        // A hero that is unknown, not owned or already in the team leaves its slot at 0, and the
        // others keep their places: owned ids 5, 5, 7 give 5, 0, 7, 0.
        if (hero && hero->IsOwned() && !Contains(team, hero->nID)) team[i] = hero->nID;
    }
    return team;
}

JsonBuilder BeginBattle(Account& account) {
    return Ok(WriteStamina(account).Set("GameKey", account.StartBattle()));
}

JsonBuilder EndBattle(Account& account, const JsonView& request, std::string_view winKey,
                      const std::function<JsonBuilder(bool won)>& settle) {
    // This stands unless the key is good; with a bad one no potion is taken and `settle` is not
    // called.
    JsonBuilder reply = Result(kWrongKey);
    if (account.FinishBattle(request.Text("GameKey"))) {
        TakeUsedPotions(account, request);
        const bool won = request.Flag(winKey, true);
        // `settle` runs for a lost battle too, and must itself decide what that pays.
        reply = Result(won ? kResultOk : kLost, settle(won));
    }
    // Written last, so that the reply shows what is left after the potions and the rewards.
    return reply.Merge(WriteStamina(account)).Merge(WritePotions(account));
}

int ReadBattleGold(const JsonView& request) {
    return std::clamp(request.Int("Gold"), 0, kMaxBattleGold);
}

JsonBuilder PayPlayer(Account& account, int gold, int exp) {
    account.gold += gold;
    // Comes before the reply is built, so that "UserLevel" and "Exp" already count this gain.
    account.AddExp(exp);
    return {
        {"Gold", account.gold}, {"AddGold", gold}, {"UserLevel", account.level}, {"Exp", account.exp}, {"AddExp", exp}};
}

JsonBuilder PayParty(Account& account, const JsonView& request, int exp) {
    JsonBuilder members;
    // Set first, so that the reply has a "LIST" even when no hero is paid.
    members.SetEmptyList("LIST");
    for (const int heroId : ReadOwnedTeam(account, request)) {
        stCharInfo* hero = account.FindHero(heroId);
        if (!hero) continue;
        // Each hero gets the full amount, not a share; ReadOwnedTeam drops repeats, so none is
        // paid twice.
        account.AddHeroExp(*hero, exp);
        members.Append("LIST", {{"nID", heroId}, {"nLevel", hero->nLevel}, {"nExp", hero->nExp}});
    }
    return members;
}

JsonBuilder WriteTickets(const Tickets& tickets) {
    return {{"nCount", tickets.left}, {"nMaxCount", tickets.perDay}};
}

JsonBuilder WriteAddress(int port) {
    return {{"ip", kLoopback}, {"port", port}};
}

}  // namespace server
