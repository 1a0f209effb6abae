// Caves: opened for gold, searched for some hours by four heroes, and then collected.
#include <algorithm>

#include "core/Containers.h"
#include "core/NHelper.h"
#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

// Each request numbers its refusals for itself: -2 is a hero who is away for StartCave, too little
// gold for BuyCave and no running search for NowEndCave.
enum StartRefusal { kStartClosed = 0, kInUse = -1, kHeroAway = -2, kTooFewHeroes = -4 };
enum BuyRefusal { kOpenAlready = -1, kNoGold = -2 };
enum Refusal { kClosed = -1, kIdle = -2, kNoCash = -3 };
enum RewardRefusal { kTooEarly = -2 };

// An expedition finds one of each for every hour that it lasts.
constexpr int kFindIds[] = {5001, 5002, 5003};

struct Cave {
    int Id() const { return row->caveId; }
    // The key doubles as the mark of a running search. It stays until Recall, so a search whose
    // time is up still runs until it is collected or cancelled.
    bool IsRunning() const { return !key.empty(); }
    // Keeps the row and the open state, and resets the rest to the members' defaults. The list
    // follows the order of the members, so those two must stay first.
    void Recall() { *this = {row, open}; }

    const TblCave* row;
    bool open = false;
    DefenceTeam party{};
    std::int64_t endsAt = 0;
    std::string key;
};

struct Caves {
    // The very first cave is open to everybody, and the first of each area to the veteran.
    explicit Caves(Account& account) {
        for (const TblCave& row : account.realm.charts.caves) {
            // Compares with the cave before, so the chart must list an area's caves together. With
            // areas 1, 1, 2, 2 a veteran starts with the first and third open, others with the
            // first.
            const bool open = all.empty() || (account.IsVeteran() && all.back().row->caveType != row.caveType);
            all.push_back({&row, open});
        }
    }

    std::vector<Cave> all;
};

// Null for an unknown id. The pointer stays good because the list does not grow after its
// constructor.
Cave* FindCave(Account& account, const JsonView& request) {
    return FindBy(account.Part<Caves>().all, &Cave::Id, request.Int("CaveID"));
}

JsonBuilder WriteCave(const Cave& cave) {
    return WriteTeam(cave.party)
        .Set({{"nID", cave.Id()},
              {"CaveID", cave.Id()},
              {"bOpen", cave.open},
              {"bRun", cave.IsRunning()},
              {"CaveEndSec", SecondsUntil(cave.endsAt)},
              {"GameKey", cave.key}});
}

JsonBuilder GetCaveList(Account& account, const JsonView&) {
    return JsonBuilder().SetList("LIST", account.Part<Caves>().all, WriteCave);
}

JsonBuilder StartCave(Account& account, const JsonView& request) {
    Cave* cave = FindCave(account, request);
    const DefenceTeam party = ReadOwnedTeam(account, request);
    if (!cave || !cave->open) return Result(kStartClosed);
    if (cave->IsRunning()) return Result(kInUse);
    // Must come before the search for busy heroes: an idle cave's party is all zeros, so a blank
    // place would match it and be taken for a hero who is away.
    if (Contains(party, 0)) return Result(kTooFewHeroes);
    for (const Cave& other : account.Part<Caves>().all) {
        if (std::ranges::find_first_of(party, other.party) != party.end()) return Result(kHeroAway);
    }
    // Asked at the start, since the finds go into the bag.
    if (account.IsInventoryFull()) return Result(kInventoryFull);

    cave->party = party;
    cave->endsAt = Now() + cave->row->hours * kHour;
    cave->key = MakeSecret();
    return Ok(WriteCave(*cave));
}

JsonBuilder BuyCave(Account& account, const JsonView& request) {
    Cave* cave = FindCave(account, request);
    // An unknown cave gets the same answer as an open one.
    if (!cave || cave->open) return Result(kOpenAlready);
    if (!account.Charge(eREWARD_TYPE::Gold, cave->row->price)) return Result(kNoGold);
    cave->open = true;
    return Ok(WriteCave(*cave).Set("Gold", account.gold));
}

JsonBuilder NowEndCave(Account& account, const JsonView& request) {
    Cave* cave = FindCave(account, request);
    if (!cave || !cave->open) return Result(kClosed);
    if (!cave->IsRunning()) return Result(kIdle);
    const int price = NHelper::GetCaveNowEndPrice(static_cast<float>(SecondsUntil(cave->endsAt)));
    if (!account.Charge(eREWARD_TYPE::Cash, price)) return Result(kNoCash);
    // Only the end moves. The party and the key stay, and CaveReward still has to collect the
    // finds.
    cave->endsAt = Now();
    return Ok(WriteCave(*cave).Set("Cash", account.cash));
}

JsonBuilder CaveReward(Account& account, const JsonView& request) {
    // The client's countdown may end a moment before the server's.
    constexpr int kGraceSeconds = 2;
    Cave* cave = FindCave(account, request);
    if (!cave || !cave->IsRunning() || cave->key != request.Text("GameKey")) return Result(kWrongKey);
    if (SecondsUntil(cave->endsAt) > kGraceSeconds) return Result(kTooEarly);

    // Clears the key, so the same request cannot collect twice. The row survives, and its hours
    // are still needed below.
    cave->Recall();
    // Four hours give four of each find.
    const int count = cave->row->hours;
    // The client adds "nCount" to the stack that it has.
    const auto find = [&](int itemId) { return WriteItem(account.AddItem(itemId, count)).Set("nCount", count); };
    return Ok(WriteCave(*cave).SetList("LIST", kFindIds, find));
}

JsonBuilder CancelCave(Account& account, const JsonView& request) {
    Cave* cave = FindCave(account, request);
    if (!cave || !cave->open) return Result(kClosed);
    if (!cave->IsRunning()) return Result(kIdle);
    // The heroes are free again and nothing is found.
    cave->Recall();
    return Ok(WriteCave(*cave));
}

}  // namespace

void AddCaveRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetCaveList, GetCaveList);
    routes.On(enWEBProtocol::StartCave, StartCave);
    routes.On(enWEBProtocol::BuyCave, BuyCave);
    routes.On(enWEBProtocol::NowEndCave, NowEndCave);
    routes.On(enWEBProtocol::CaveReward, CaveReward);
    routes.On(enWEBProtocol::CancelCave, CancelCave);
}

}  // namespace server
