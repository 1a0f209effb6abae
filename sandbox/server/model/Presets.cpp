#include "sandbox/server/model/Presets.h"

#include <fmt/format.h>

#include <span>

#include "sandbox/server/model/Goods.h"
#include "sandbox/server/model/Realm.h"

namespace server {
namespace {

using enum item::Id;

struct Stack {
    int itemId;
    int count = 1;
    int plus = 0;
};

// What the tutorials ask the player to use.
// The sword that the equip lesson puts on is sharpened, so that it beats the one the hero wears.
constexpr Stack kNewItems[] = {{kHealthPotion, 5}, {kManaPotion, 5}, {kExpPotion, 5}, {1012}, {1010, 1, 3}};

// Something of every kind, and two swords that are ready to be over-enhanced and crafted.
constexpr Stack kVeteranItems[] = {
    {kHealthPotion, 30},
    {kManaPotion, 30},
    {kExpPotion, 50},
    {5004, 10},
    {5005, 3},
    {5006, 3},
    {5100, 20},
    {5201},
    {5202},
    {5301},
    {5301},
    {5401, 50},
    {5402, 50},
    {5403, 50},
    {5404, 50},
    {5405, 50},
    {1000},
    {1010},
    {1010},
    {1012},
    {1012},
    {1014, 1, 5},
    {1015, 1, 7},
    {1032},
    {1044},
    {1074},
    {2000},
    {2002},
    {2004},
    {3000},
    {3002},
    {3004},
    {4000},
    {4002},
    {4004},
    {4012},
    {6001},
};

constexpr int kTutorialCount = 100;
// The stories of the cities' bosses, which the veteran has met, are recorded as 1000 plus the city.
constexpr int kFirstCityStory = 1001;
constexpr int kLastCityStory = 1016;
constexpr int kVeteranLevel = 30;
constexpr int kVeteranHeroCount = 8;
constexpr int kVeteranHeroLevel = 20;
// Of the heroes beyond those, one can be summoned from pieces, one cannot yet, and the others are unknown.
constexpr int kVeteranSparePieces[] = {200, 5};

void GiveItems(Account& account, std::span<const Stack> stacks) {
    for (const Stack& stack : stacks)
        account.AddItem({.nID = stack.itemId, .nPlus = stack.plus, .nCount = stack.count});
    account.potionSlots = {account.FindItemById(kHealthPotion)->nSID, account.FindItemById(kManaPotion)->nSID};
}

void MakeNew(Account& account) {
    account.firstLoginToday = true;
    account.gold = 5'000;
    account.cash = 100;
    account.AddHero(account.realm.charts.playableHeroIds.at(0));
    GiveItems(account, kNewItems);
}

void MakeVeteran(Account& account) {
    const int earlier = account.uid - Realm::kFirstUid;
    account.nickName = earlier == 0 ? "Veteran" : fmt::format("Veteran{}", earlier + 1);
    for (int id = 0; id < kTutorialCount; ++id) account.tutorials.insert(id);
    for (int id = kFirstCityStory; id <= kLastCityStory; ++id) account.tutorials.insert(id);
    account.loginCount = 7;
    account.level = kVeteranLevel;
    account.exp = 1'000;
    account.AddVipExp(250);
    account.gold = 1'000'000;
    account.cash = 10'000;
    account.hearts = 500;
    account.honor = 3'000;
    account.pvpPoints = 3'000;
    account.golemStones = 3'000;
    account.soulStones = 3'000;
    account.cubes = 3'000;
    account.kills = 42;

    const std::vector<int>& heroIds = account.realm.charts.playableHeroIds;
    int next = 0;
    while (next < kVeteranHeroCount) {
        stCharInfo& hero = account.AddHero(heroIds.at(next++));
        hero.nLevel = kVeteranHeroLevel;
        hero.nGrade += 2;
        hero.nPiece = next == 1 ? 200 : 10;
    }
    for (const int pieces : kVeteranSparePieces) account.AddPieces(heroIds.at(next++), pieces);
    GiveItems(account, kVeteranItems);
}

}  // namespace

void ApplyPreset(Account& account) {
    if (account.IsVeteran()) {
        MakeVeteran(account);
    } else {
        MakeNew(account);
    }
    account.stamina = account.maxStamina;
}

std::optional<Preset> ParsePreset(std::string_view name) {
    if (name == "new") return Preset::New;
    if (name == "veteran") return Preset::Veteran;
    return std::nullopt;
}

}  // namespace server
