// The hell gate's two towers, which start over every day.
#include <algorithm>

#include "core/Containers.h"
#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"
#include "state/records/WorldRecords.h"

namespace server {
namespace {

// Runs two towers of floors, one per HellGateLevel, with the same handlers instantiated for each
// level. The Towers record of an account holds the next floor of each tower and one list of
// wounded heroes for both. A client reads GetTable and GetInfo, starts the next floor with
// StartFloor and reports it to FinishFloor, which pays the reward and moves the tower on. GetInfo
// also applies the daily reset, and the other handlers work with the floors as they stand.
enum Refusal { kNoStamina = -1, kNotOpen = -2 };

constexpr int kExpPerFloor = 40;
constexpr int kVeteranFloor = 3;
constexpr int kWoundedHp = 1;

// What sets one tower apart from another; the floors themselves come from the shared plans.
struct TowerRules {
    int floorCount;
    int staminaCost;
    int rewardFactor;
};
// Indexed by level, so the rows must keep the order of the enumerators. The first has 25 floors at
// 2 stamina, the second 10 floors at 4 stamina with doubled rewards.
constexpr EnumArray<HellGateLevel, TowerRules, kHellGateLevelCount> kRules{{{{25, 2, 1}, {10, 4, 2}}}};

// The floors repeat these five.
struct FloorPlan {
    const char* name;
    HeroCondition condition;
    // Its meaning depends on the condition: a least level of 10 for MinLevel, a category for
    // Category, and nothing for None.
    int conditionValue;
    eREWARD_TYPE rewardType;
    int rewardId;
    int rewardCount;
};
constexpr FloorPlan kPlans[] = {
    {"Open to all", HeroCondition::None, 0, eREWARD_TYPE::Gold, 0, 500},
    {"Open to all", HeroCondition::None, 0, eREWARD_TYPE::Item, 5003, 2},
    {"Open to all", HeroCondition::None, 0, eREWARD_TYPE::AnyHeroTicket, 0, 3},
    {"Men only", HeroCondition::Category, 0, eREWARD_TYPE::Popularity, 0, 10},
    {"Level 10 and up", HeroCondition::MinLevel, 10, eREWARD_TYPE::Cash, 0, 10},
};

struct Towers {
    explicit Towers(Account& account) {
        // The member initialisers have already run, so other players keep floor 1 in both towers
        // and no wounds.
        if (!account.IsVeteran()) return;
        nextFloor[HellGateLevel::Normal] = kVeteranFloor;
        // The floors climbed left the last of the veteran's heroes barely standing.
        const auto owned = std::find_if(account.heroes.rbegin(), account.heroes.rend(),
                                        [](const stCharInfo& hero) { return hero.nLevel > 0; });
        // The search runs from the back, so this is the last hero with a level above 0. With no
        // such hero, nobody is wounded.
        if (owned != account.heroes.rend()) wounded.push_back({owned->nID, kWoundedHp, 0});
    }

    // Puts every player back on floor 1, veterans included. The next reset is a day after this
    // call, not at a fixed hour, so it moves later when the player comes back late.
    void ResetIfDue() {
        if (Now() < resetsAt) return;
        nextFloor.fill(1);
        wounded.clear();
        resetsAt = Now() + kDay;
    }

    EnumArray<HellGateLevel, int, kHellGateLevelCount> nextFloor{{1, 1}};
    std::vector<stHeroStatusInfo> wounded;
    std::int64_t resetsAt = Now() + kDay;
};

const FloorPlan& PlanOf(int floor) {
    // Floors count from 1 and plans from 0. Floor 5 uses the last plan, and floor 6 gives (6 - 1)
    // % 5 = 0, the first again. A floor of 0 would give a negative index.
    return kPlans[(floor - 1) % SizeOf(kPlans)];
}

// The floors take turns among the maps and the zone files. Map 1 is the arena's.
constexpr int kFirstMap = 2;
constexpr int kMapCount = 2;
constexpr int kZoneFileCount = 3;

// Both the table and the payout use this count, so the amount shown is the amount granted. Floor 6
// at factor 2 gives 500 * 2 = 1000.
int RewardCountOf(HellGateLevel level, int floor) {
    return PlanOf(floor).rewardCount * kRules[level].rewardFactor;
}

JsonBuilder WriteReward(HellGateLevel level, int floor) {
    const FloorPlan& plan = PlanOf(floor);
    return {
        {"eRewardType", plan.rewardType}, {"nRewardID", plan.rewardId}, {"nRewardCount", RewardCountOf(level, floor)}};
}

template <HellGateLevel level>
JsonBuilder GetTable(Account&, const JsonView&) {
    JsonBuilder reply;
    for (int floor = 1; floor <= kRules[level].floorCount; ++floor) {
        const FloorPlan& plan = PlanOf(floor);
        // The remainders spread the floors over maps 2 and 3 and zones 1 to 3: floor 1 gets map 3
        // and zone 2, floor 2 gets map 2 and zone 3.
        reply.Append("LIST", WriteReward(level, floor)
                                 .Set({{"nID", floor},
                                       {"szName", plan.name},
                                       {"eMainType", plan.condition},
                                       {"eSubType", plan.conditionValue},
                                       {"nNeedHeart", kRules[level].staminaCost},
                                       {"nHeroCount", kPartySize},
                                       {"nMapID", kFirstMap + floor % kMapCount},
                                       {"nZoneID", 1 + floor % kZoneFileCount}}));
    }
    return reply;
}

template <HellGateLevel level>
JsonBuilder GetInfo(Account& account, const JsonView&) {
    Towers& towers = account.Part<Towers>();
    // Must come before the reply is built, or it would show yesterday's floors and wounds.
    towers.ResetIfDue();
    JsonBuilder reply{{"nID", towers.nextFloor[level]}, {"UpdateDate", SecondsUntil(towers.resetsAt)}};
    return Ok(reply.SetList("LIST", towers.wounded, [](const stHeroStatusInfo& hero) {
        return JsonBuilder{{"HID", hero.nHID}, {"HP", hero.nHP}, {"SP", hero.nSP}};
    }));
}

// Only the next floor can be fought, whichever the request names.
template <HellGateLevel level>
JsonBuilder StartFloor(Account& account, const JsonView&) {
    const int floor = account.Part<Towers>().nextFloor[level];
    // After the top floor is won, nextFloor stands one past it, for example 26 of 25, and the
    // tower stays shut until the reset.
    if (floor > kRules[level].floorCount) return Result(kNotOpen);
    if (account.IsInventoryFull()) return Result(kInventoryFull);
    // Charged last, so a shut tower or a full inventory costs no stamina.
    if (!account.Charge(eREWARD_TYPE::Stamina, kRules[level].staminaCost)) return Result(kNoStamina);
    return BeginBattle(account).Set("HellID", floor);
}

void KeepWounds(Towers& towers, const JsonView& request) {
    for (int i = 1; i <= kPartySize; ++i) {
        const stHeroStatusInfo hero{request.Int(Key("HID", i)), request.Int(Key("HP", i)), request.Int(Key("SP", i))};
        // An empty place has no positive id and is skipped. A hero already listed has the entry
        // replaced, so each keeps only the latest state.
        if (hero.nHID > 0) Upsert(towers.wounded, hero, &stHeroStatusInfo::nHID);
    }
}

template <HellGateLevel level>
JsonBuilder FinishFloor(Account& account, const JsonView& request) {
    return EndBattle(account, request, "bClear", [&](bool won) -> JsonBuilder {
        Towers& towers = account.Part<Towers>();
        // Comes before the test for a win, so a lost battle leaves its wounds too. The other tower
        // records none.
        if (level == HellGateLevel::Hell) KeepWounds(towers, request);
        if (!won) return PayParty(account, request, 0);

        // Yields the floor just won and moves the tower on in one step; the rewards below must use
        // this value, not nextFloor.
        const int floor = towers.nextFloor[level]++;
        const FloorPlan& plan = PlanOf(floor);
        // A floor of gold pays it with the coins picked up; any other floor's reward is granted beside them.
        const bool paysGold = plan.rewardType == eREWARD_TYPE::Gold;
        // Gold is left out here because PayPlayer adds it below; granting it as well would pay it
        // twice.
        JsonBuilder reply =
            paysGold ? JsonBuilder() : Grant(account, plan.rewardType, plan.rewardId, RewardCountOf(level, floor));
        const int floorGold = paysGold ? RewardCountOf(level, floor) : 0;
        // Experience grows with the floor, for the player and the party alike: floor 5 gives 5 *
        // 40 = 200.
        return reply.Merge(WriteReward(level, floor))
            .Merge(PayPlayer(account, floorGold + ReadBattleGold(request), floor * kExpPerFloor))
            .Merge(PayParty(account, request, floor * kExpPerFloor))
            .Set("NewHellID", floor + 1);
    });
}

}  // namespace

// Each level needs its own four routes, since the level is fixed at compile time and not read from
// the request.
void AddHellGateRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetHellTable, GetTable<HellGateLevel::Normal>);
    routes.On(enWEBProtocol::HellInfo, GetInfo<HellGateLevel::Normal>);
    routes.On(enWEBProtocol::HellStart, StartFloor<HellGateLevel::Normal>);
    routes.On(enWEBProtocol::HellResult, FinishFloor<HellGateLevel::Normal>);
    routes.On(enWEBProtocol::GetHellGateHellTable, GetTable<HellGateLevel::Hell>);
    routes.On(enWEBProtocol::HellGateHellInfo, GetInfo<HellGateLevel::Hell>);
    routes.On(enWEBProtocol::HellGateHellStart, StartFloor<HellGateLevel::Hell>);
    routes.On(enWEBProtocol::HellGateHellResult, FinishFloor<HellGateLevel::Hell>);
}

}  // namespace server
