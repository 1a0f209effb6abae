// The progress of every mission of the chart, and their rewards.
#include <algorithm>
#include <set>

#include "core/ToInt.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"
#include "state/records/MissionRecords.h"

namespace server {
namespace {

enum Refusal { kNoRewardDue = -1 };

// Whole division: an account at level 23 has 23 / 5 = 4 steps behind it, those at offsets 0 to 3.
constexpr int kLevelsPerStep = 5;

// The beginners' missions that an account like this has long behind it.
bool IsOutgrown(const Account& account, MissionSubType subType) {
    using enum MissionSubType;
    // Relies on the steps standing in unbroken order in the enumeration, as the distance from the
    // first is the step's number.
    if (subType >= FirstLevelStep && subType <= LastLevelStep) {
        return ToInt(subType) - ToInt(FirstLevelStep) < account.level / kLevelsPerStep;
    }
    if (subType >= FirstVipStep && subType <= LastVipStep)
        return ToInt(subType) - ToInt(FirstVipStep) < account.vipLevel;
    return subType == NickName || subType == ReachLevel10;
}

// Progress on one row of the chart. The count never passes the goal, and Advance moves the state
// only forward.
struct Mission {
    void Advance(int amount) {
        // Relies on the order of the states: from RewardReady on, the count is closed.
        if (amount <= 0 || state >= MissionState::RewardReady) return;
        // Adds no more than is missing: at 8 of 10, an amount of 5 adds 2. Comparing with the rest
        // first also keeps a huge amount from overflowing the sum.
        count += std::min(amount, row->goalCount - count);
        state = count < row->goalCount ? MissionState::InProgress : MissionState::RewardReady;
    }
    JsonBuilder Write() const { return {{"ID", row->missionId}, {"Count", count}, {"State", state}}; }

    // Not owned: it points into the realm's chart, which must outlive the mission.
    const TblMission* row;
    int count = 0;
    MissionState state = MissionState::NotStarted;
};

class Missions {
public:
    // The veteran has a reward waiting at the head of each list.
    explicit Missions(Account& account) {
        std::set<MissionList> lists;
        for (const TblMission& row : account.realm.charts.missions) {
            // This reference holds only until the next mission is added, as the vector may then
            // move its elements.
            Mission& mission = all.emplace_back(Mission{&row});
            if (!account.IsVeteran()) continue;
            // The insertion succeeds only for the first mission met of each list, and that one is
            // filled to its goal.
            if (lists.insert(row.missionList).second) {
                mission.Advance(row.goalCount);
            } else if (IsOutgrown(account, row.subType)) {
                mission = {&row, row.goalCount, MissionState::Rewarded};
            } else {
                // Halves are rounded down: a goal of 5 starts at 2, while a goal of 1 gives 0 and
                // stays not started.
                mission.Advance(row.goalCount / 2);
            }
        }
    }

    // Null for an unknown id. The pointer leads into the vector, which must not grow while it is
    // in use.
    Mission* Find(int missionId) {
        return FindIf(all, [missionId](const Mission& mission) { return mission.row->missionId == missionId; });
    }

    std::vector<Mission> all;
};

JsonBuilder GetMissionInfo(Account& account, const JsonView&) {
    return JsonBuilder().SetList("LIST", account.Part<Missions>().all, std::mem_fn(&Mission::Write));
}

JsonBuilder AddMissionCount(Account& account, const JsonView& request) {
    JsonBuilder reply;
    // One request can report a mission for each list, under keys numbered from 1. Numbers that
    // match no mission are skipped.
    for (int number = 1; number <= kMissionListCount; ++number) {
        Mission* mission = account.Part<Missions>().Find(request.Int(Key("ID", number)));
        if (!mission) continue;
        mission->Advance(request.Int(Key("Count", number)));
        // A finished mission is written back too, with its count unchanged.
        reply.Append("LIST", mission->Write());
    }
    return reply;
}

JsonBuilder MissionReward(Account& account, const JsonView& request) {
    Mission* mission = account.Part<Missions>().Find(request.Int("ID"));
    // Refuses unfinished missions and, since the state below moves on, a second claim of the same
    // reward.
    if (!mission || mission->state != MissionState::RewardReady) return Result(kNoRewardDue);
    mission->state = MissionState::Rewarded;
    const TblMission& row = *mission->row;
    return Ok(Grant(account, row.rewardType, row.rewardId, row.rewardCount)
                  .Set({{"ID", row.missionId}, {"ItemType", row.rewardType}}));
}

}  // namespace

void AddMissionRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetMissionInfo, GetMissionInfo);
    routes.On(enWEBProtocol::AddMissionCount, AddMissionCount);
    routes.On(enWEBProtocol::MissionReward, MissionReward);
}

}  // namespace server
