// Single mode: the stars and daily plays of its stages, and its chapters' missions.
#include <algorithm>
#include <map>
#include <set>

#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"
#include "state/records/WorldRecords.h"

namespace server {
namespace {

// kNoStamina and kNotEarned are both -1, which works because SingleModeStart returns only the one
// and GetSingleModeReward only the other.
enum Refusal { kNoStamina = -1, kNoPlays = -2, kNoCash = -3, kNotEarned = -1 };

constexpr int kMaxStars = 3;
constexpr int kResetPrice = 5;
constexpr int kGoldPerStar = 100;
constexpr int kVeteranStagesOfSecondChapter = 2;

// The defaults describe a stage never played: no stars and a full day's plays. Looking up a new
// key in the campaign's map creates exactly this.
struct Stage {
    int stars = 0;
    int playsLeft = kSinglePlaysPerDay;
};

struct Campaign {
    explicit Campaign(Account& account) {
        if (!account.IsVeteran()) return;
        // 3 - i % 2 gives the odd stages two stars and the even ones three, so a veteran's first
        // chapter is cleared but not perfect.
        for (int i = 1; i <= kSingleStageCount; ++i) stages[SingleStageKey(1, i)].stars = kMaxStars - i % 2;
        for (int i = 1; i <= kVeteranStagesOfSecondChapter; ++i) stages[SingleStageKey(2, i)].stars = 1;
    }

    // Turns an id that runs on through all chapters into a number within its chapter. If a chapter
    // had three missions, id 5 would give (5 - 1) % 3 + 1 = 2.
    static int NumberOf(const TblSingleMission& mission) { return (mission.missionId - 1) % kSingleMissionCount + 1; }

    // Every mission of a chapter counts its stars, as the chapter's page measures the mission.
    int ProgressOf(const TblSingleMission& mission) const {
        int progress = 0;
        for (int i = 1; i <= kSingleStageCount; ++i) {
            // Uses find because a const map has no operator[]. A stage without an entry simply
            // adds no stars.
            const auto stage = stages.find(SingleStageKey(mission.chapterId, i));
            if (stage == stages.end()) continue;
            progress += stage->second.stars;
        }
        // Capped at the goal, so 20 stars against a goal of 15 report 15. StateOf therefore sees a
        // finished mission as exactly equal to its goal.
        return std::min(progress, mission.goalCount);
    }

    MissionState StateOf(const TblSingleMission& mission) const {
        // Has to come first: the stars remain after the payment, and the mission would otherwise
        // read as ready and could be paid again.
        if (paidMissionIds.contains(mission.missionId)) return MissionState::Rewarded;
        return ProgressOf(mission) < mission.goalCount ? MissionState::InProgress : MissionState::RewardReady;
    }

    // By stage key.
    std::map<int, Stage> stages;
    std::set<int> paidMissionIds;
    // Links a start to its result: SingleModeStart sets it, and SingleModeResult credits the win
    // to this stage.
    int runningStageKey = 0;
};

// Lists only the stages that have an entry, but every mission in the charts, whether begun or not.
JsonBuilder GetSingleModeInfo(Account& account, const JsonView&) {
    const Campaign& campaign = account.Part<Campaign>();
    const auto writeStage = [](const std::pair<const int, Stage>& stage) {
        return JsonBuilder{{"nID", stage.first}, {"nStar", stage.second.stars}, {"nCount", stage.second.playsLeft}};
    };
    const auto writeMission = [&](const TblSingleMission& mission) {
        return JsonBuilder{{"nID", mission.missionId},
                           {"MapID", mission.chapterId},
                           {"MissionID", Campaign::NumberOf(mission)},
                           {"Count", campaign.ProgressOf(mission)},
                           {"State", campaign.StateOf(mission)}};
    };
    return JsonBuilder()
        .SetList("LIST", campaign.stages, writeStage)
        .SetList("MISSIONLIST", account.realm.charts.singleMissions, writeMission);
}

JsonBuilder SingleModeStart(Account& account, const JsonView& request) {
    Campaign& campaign = account.Part<Campaign>();
    const TblSingleMode* row = account.realm.charts.singleStages.GetRecord(request.Int("nID"));
    // The row is tested first, so an unknown id creates no entry in the map. It gets the same
    // refusal as a stage without plays.
    if (!row || campaign.stages[row->stageKey].playsLeft <= 0) return Result(kNoPlays);
    if (!account.Charge(eREWARD_TYPE::Stamina, row->staminaCost)) return Result(kNoStamina);
    campaign.runningStageKey = row->stageKey;
    return BeginBattle(account);
}

JsonBuilder SingleModeResult(Account& account, const JsonView& request) {
    return EndBattle(account, request, "bWin", [&](bool won) -> JsonBuilder {
        // A loss ends here without stars, gold or a play used up; the stamina was already charged
        // at the start.
        if (!won) return {};
        Campaign& campaign = account.Part<Campaign>();
        Stage& stage = campaign.stages[campaign.runningStageKey];
        const int stars = std::clamp(request.Int("nStar"), 1, kMaxStars);
        // The stage keeps its best result, while the pay and the reply use this battle's stars.
        // Winning with two on a stage that has three leaves three, replies 2 and pays 200 gold
        // plus the battle's own.
        stage.stars = std::max(stage.stars, stars);
        --stage.playsLeft;
        return PayPlayer(account, stars * kGoldPerStar + ReadBattleGold(request), 0).Set("nStar", stars);
    });
}

JsonBuilder GetSingleModeReward(Account& account, const JsonView& request) {
    Campaign& campaign = account.Part<Campaign>();
    const TblSingleMission* mission = account.realm.charts.singleMissions.GetRecord(request.Int("nID"));
    // Unknown, unfinished and already paid missions all get this one refusal.
    if (!mission || campaign.StateOf(*mission) != MissionState::RewardReady) return Result(kNotEarned);
    campaign.paidMissionIds.insert(mission->missionId);
    return Ok(Grant(account, mission->rewardType, mission->rewardId, mission->rewardCount)
                  .Set({{"ID", mission->missionId}, {"ItemType", mission->rewardType}}));
}

JsonBuilder ResetSingleModeCount(Account& account, const JsonView& request) {
    if (!account.Charge(eREWARD_TYPE::Cash, kResetPrice)) return Result(kNoCash);
    // Sets the plays back to the daily number instead of adding to what is left; the stars are not
    // touched.
    account.Part<Campaign>().stages[request.Int("nID")].playsLeft = kSinglePlaysPerDay;
    return Ok({{"nID", request.Int("nID")}, {"Cash", account.cash}});
}

}  // namespace

void AddSingleModeRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetSingleModeInfo, GetSingleModeInfo);
    routes.On(enWEBProtocol::SingleModeStart, SingleModeStart);
    routes.On(enWEBProtocol::SingleModeResult, SingleModeResult);
    routes.On(enWEBProtocol::GetSingleModeReward, GetSingleModeReward);
    routes.On(enWEBProtocol::ResetSingleModeCount, ResetSingleModeCount);
}

}  // namespace server
