/*
 * Keeps the player's missions in one vector per MissionList, filled from the mission chart and
 * then updated from server values. Progress goes the other way: a trigger or game event finds the
 * missions of a sub type and sends an add request, without touching the local counts. Stored
 * achievements are also reported to the Google service, while Game Center has a separate method
 * that works on percentages.
 */
#include <algorithm>
#include <optional>
#include <span>

#include "core/BuildSettings.h"
#include "core/Format.h"
#include "core/NSort.h"
#include "core/SafeRate.h"
#include "core/ToInt.h"
#include "data/MissionTables.h"
#include "net/web/NHttpConnector.h"
#include "platform/social/NGameCenter.h"
#include "platform/social/NGooglePlus.h"
#include "state/Achievements.h"
#include "state/MissionUpdates.h"
#include "state/NMyInfo.h"

namespace {

constexpr int kLevelsPerStep = 5;
constexpr int kMissionLevel = 10;
constexpr int kMissionCity = 15;
constexpr int kMissionChapter = 1;
constexpr int kMissionFloor = 20;

constexpr float kWholePercent = 100;

// One list, all four, or none for a value that is neither.
template <class Lists>
auto Covered(Lists& lists, MissionList list) {
    if (list == MissionList::All) return std::span(lists.data(), lists.size());
    auto* one = AtOrNull(lists, list);
    // Viewing a single list as a span of one lets callers loop the same way in all three cases;
    // the empty span makes the loop do nothing.
    return std::span(one, one ? 1U : 0U);
}

bool IsListed(const stMissionInfo& mission) {
    // A rewarded achievement disappears from view, while a rewarded mission of another list stays.
    return mission.eList != MissionList::Achievement || mission.eState != MissionState::Rewarded;
}

// Achievements of one sub type form a ladder, of which only the first unfinished step advances.
bool Advances(const stMissionInfo& mission, MissionSubType subType) {
    if (mission.eSubType != subType) return false;
    return mission.eList != MissionList::Achievement ||
           (mission.eState != MissionState::RewardReady && mission.eState != MissionState::Rewarded);
}

// Reports the first `reached` of the steps from `first` to `last`.
void ReportSteps(NMyInfo& player, MissionSubType first, MissionSubType last, int reached) {
    // Needs the steps to be consecutive enumerators. For a range of six steps, reaching 9 reports
    // six and reaching 2 reports the first two. Zero or less reports none.
    const int steps = std::min(reached, ToInt(last) - ToInt(first) + 1);
    for (int step = 0; step < steps; ++step) {
        player.AdvanceEventMission(static_cast<MissionSubType>(ToInt(first) + step));
    }
}

void ReportLevel(NMyInfo& player) {
    const int level = player.m_nUserLevel;
    // Level 23 divided by 5 gives 4, so the first four steps are reported, and those already
    // finished are skipped by AdvanceEventMission.
    ReportSteps(player, MissionSubType::FirstLevelStep, MissionSubType::LastLevelStep, level / kLevelsPerStep);
    if (level >= kMissionLevel) player.AdvanceEventMission(MissionSubType::ReachLevel10);
}

void ReportVipLevel(NMyInfo& player) {
    ReportSteps(player, MissionSubType::FirstVipStep, MissionSubType::LastVipStep, player.m_nVipLevel);
}

void ReportMilestones(NMyInfo& player) {
    if (player.m_nVipDay > 0) player.AdvanceEventMission(MissionSubType::VipPackage);
    // Nobody reaches the lobby without a nickname.
    player.AdvanceEventMission(MissionSubType::NickName);

    const stCityInfo* city = player.GetCityInfo(kMissionCity);
    if (city && (city->nState == CityState::Owned || city->nState == CityState::Taken)) {
        player.AdvanceEventMission(MissionSubType::ConquerCity15);
    }
    const stSingleModeInfo* chapter = player.GetSingleModeInfoNID(kMissionChapter);
    // Only the last star entry is looked at, so stars in earlier entries do not count as a cleared
    // chapter.
    if (chapter && chapter->nStar.back() > 0) player.AdvanceEventMission(MissionSubType::ClearFirstChapter);
    // Strictly greater: a floor id of 20 does not count yet, 21 does.
    if (player.GetHellGateBattleFloorID(HellGateLevel::Normal) > kMissionFloor) {
        player.AdvanceEventMission(MissionSubType::PassHellGateFloor20);
    }
}

}  // namespace

// The index runs over the stored list, rewarded achievements included, and gives null for those.
// It matches GetMissionAccrueCount only while they stand behind the listed ones.
stMissionInfo* NMyInfo::GetMissionInfoIdx(int index, MissionList list) {
    auto* missions = AtOrNull(m_vecMissionInfo, list);
    stMissionInfo* mission = missions ? AtOrNull(*missions, index) : nullptr;
    return mission && IsListed(*mission) ? mission : nullptr;
}

// Unlike the lookup by index, this also finds achievements that were already rewarded.
stMissionInfo* NMyInfo::GetMissionInfonId(int missionId, MissionList list) {
    auto* missions = AtOrNull(m_vecMissionInfo, list);
    return missions ? FindBy(*missions, &stMissionInfo::nID, missionId) : nullptr;
}

stMissionInfo* NMyInfo::GetMissionInfoSubType(MissionSubType subType, MissionList list) {
    auto* missions = AtOrNull(m_vecMissionInfo, list);
    return missions ? FindBy(*missions, &stMissionInfo::eSubType, subType) : nullptr;
}

bool NMyInfo::GetMissionIsReward(MissionList list) const {
    return std::ranges::any_of(Covered(m_vecMissionInfo, list), [](const std::vector<stMissionInfo>& missions) {
        return Contains(missions, MissionState::RewardReady, &stMissionInfo::eState);
    });
}

int NMyInfo::GetMissionAccrueCount() const {
    return CountIf(m_vecMissionInfo[MissionList::Achievement], IsListed);
}

void NMyInfo::ClearMissionInfo() {
    for (auto& missions : m_vecMissionInfo) missions.clear();
}

// Taken by value because the list and sub type are overwritten from the chart; whatever the caller
// set there is lost. A mission that is not in the chart is ignored.
void NMyInfo::AddMissionInfo(stMissionInfo mission) {
    const TblMission* row = g_pNTblMission->GetRecord(mission.nID);
    if (!row) return;
    mission.eList = row->missionList;
    mission.eSubType = row->subType;
    if (auto* missions = AtOrNull(m_vecMissionInfo, mission.eList)) AddUnique(*missions, mission, &stMissionInfo::nID);
}

// Does not clear first, so ClearMissionInfo has to run before it for a fresh start.
void NMyInfo::InitMissionInfo() {
    for (const TblMission& row : *g_pNTblMission) {
        if (row.missionList != MissionList::Achievement) AddMissionInfo({.nID = row.missionId});
    }
    // The later steps of an achievement come from the server as they are reached.
    for (int subType = 0; subType < kMissionSubTypeCount; ++subType) {
        const TblMission* row = g_pNTblMission->GetRecordAccrue(static_cast<MissionSubType>(subType));
        if (row) AddMissionInfo({.nID = row->missionId});
    }
}

// Replaces the count and state rather than adding to them, and creates the mission if it is not
// stored yet. The list is left unsorted, so a caller storing many missions can sort once at the
// end. Returns null when the chart lacks the id.
const TblMission* StoreMissionInfoFromServer(NMyInfo& me, int missionId, int count, MissionState state) {
    const TblMission* row = g_pNTblMission->GetRecord(missionId);
    if (!row) return nullptr;

    if (stMissionInfo* mission = me.GetMissionInfonId(missionId, row->missionList)) {
        mission->nCount = count;
        mission->eState = state;
    } else {
        me.AddMissionInfo({.nID = missionId, .nCount = count, .eState = state});
    }
    // Called for every stored achievement; SendGoogleAchievement itself lets only the reward-ready
    // state through.
    if (row->missionList == MissionList::Achievement) me.SendGoogleAchievement(missionId, count, state);
    return row;
}

void NMyInfo::SetMissionInfoFromServer(int missionId, int count, MissionState state) {
    if (const TblMission* row = StoreMissionInfoFromServer(*this, missionId, count, state)) {
        SortMissionInfo(row->missionList);
    }
}

void NMyInfo::SortMissionInfo(MissionList list) {
    for (auto& missions : Covered(m_vecMissionInfo, list)) std::ranges::sort(missions, &NSort::CompMissionSort);
}

void NMyInfo::AdvanceEventMission(MissionSubType subType) {
    const stMissionInfo* mission = GetMissionInfoSubType(subType, MissionList::Event);
    // CheckEventMission reports the same reached steps again on later triggers, and this test
    // keeps finished ones from being sent. The request then advances the sub type in every list
    // that has it, not just the event list.
    if (mission && mission->IsUnfinished()) AddMissionCountSubType(subType, 1);
}

void NMyInfo::AddMissionCountSubType(MissionSubType subType, int amount) {
    // Both arrays are indexed by list, and a list without a matching mission keeps 0 in each. All
    // lists therefore travel in one request.
    std::array<int, kMissionListCount> ids{};
    std::array<int, kMissionListCount> amounts{};
    bool found = false;
    for (int list = 0; list < kMissionListCount; ++list) {
        const stMissionInfo* mission =
            FindIf(m_vecMissionInfo[list], [subType](const stMissionInfo& each) { return Advances(each, subType); });
        if (!mission) continue;
        ids[list] = mission->nID;
        amounts[list] = amount;
        found = true;
    }
    if (found) g_Http->SendAddMissionCountReq(ids, amounts);
}

// ListLoaded runs every check, the other triggers only their own. The event list must be filled
// beforehand, otherwise AdvanceEventMission finds no mission and sends nothing.
void NMyInfo::CheckEventMission(MissionTrigger trigger) {
    const bool everything = trigger == MissionTrigger::ListLoaded;
    if (everything || trigger == MissionTrigger::LevelUp) ReportLevel(*this);
    if (everything || trigger == MissionTrigger::VipLevelUp) ReportVipLevel(*this);
    if (everything) ReportMilestones(*this);
}

void NMyInfo::SendGoogleAchievement(int missionId, int /*count*/, MissionState state) const {
    // Unlocking is all or nothing, so partial progress is not reported and the count is unused.
    if (state != MissionState::RewardReady) return;
    if (const std::optional<int> slot = AchievementSlot(missionId, kGoogleAchievementSteps)) {
        g_pNGooglePlus->UnlockAchievement(FormatText(GetBuildSettings().googleAchievementIdFormat, *slot));
    }
}

void NMyInfo::SendGameCenterAchievement(int missionId, int count) const {
    if (!g_pNGameCenter->GetHasToken()) return;
    const TblMission* row = g_pNTblMission->GetRecord(missionId);
    if (!row) return;

    // With a goal of 50, a count of 20 gives 40 percent, and a count of 75 is held at 100.
    const float percent = std::min(SafeRate(count, row->goalCount) * kWholePercent, kWholePercent);
    const std::optional<int> slot = AchievementSlot(missionId, kGameCenterAchievementSteps);
    const std::string id = slot ? FormatText(GetBuildSettings().gameCenterAchievementIdFormat, *slot) : "";
    g_pNGameCenter->SendAchievementsScore(id, percent);
}
