/*
 * Checks how far the player has come in cities, tower floors, log-in days and missions, and how
 * achievements are numbered. Most tests feed records to the global player as the server would and
 * read back the resulting state. The missions have a fixture of their own, because their lists are
 * completed from a chart that has to be filled first.
 */
#include "data/MissionTables.h"
#include "data/ModeTables.h"
#include "state/Achievements.h"
#include "tests/state/PlayerFixture.h"

namespace {

using testing::ElementsAre;

class Progress : public PlayerFixture {};

TEST_F(Progress, AnOwnedCityIsNotListedTwice) {
    player.AddCityInfo({.nID = 1, .nState = CityState::Owned});
    player.AddCityInfo({.nID = 1, .nState = CityState::Special});
    player.AddCityInfo({.nID = 2, .nState = CityState::Open});
    player.AddCityInfo({.nID = 2, .nState = CityState::Owned});

    // An Owned record keeps out a second one with the same id, but an Open record does not, so
    // city 2 stands in the list twice.
    EXPECT_THAT(Column(player.m_vecCityInfo, &stCityInfo::nID), ElementsAre(1, 2, 2));
    EXPECT_FALSE(player.IsMyCityID(2));
}

TEST_F(Progress, TheSelectedFloorStaysWithinItsTower) {
    // No floors are loaded yet, so there is nothing to select.
    EXPECT_FALSE(player.SetSelectHellGateID(1));
    FillChart<TblHellGate>(g_pNTblHellGate, {{.floorId = 1}, {.floorId = 30}});
    FillChart<TblHellGate>(g_pNTblHellGateHell, {{.floorId = 1}, {.floorId = 10}});

    // The result tells whether the selection moved: -3 is raised to 0, and asking for 0 right
    // after changes nothing.
    EXPECT_TRUE(player.SetSelectHellGateID(-3));
    EXPECT_FALSE(player.SetSelectHellGateID(0));
    player.m_nHellGateLevel = HellGateLevel::Hell;
    // Each difficulty keeps its own selection and its own last floor, so 20 is lowered to 10 here
    // and the first entry stays at 0.
    EXPECT_TRUE(player.SetSelectHellGateID(20));

    EXPECT_THAT(player.m_nSelectHellGateID, ElementsAre(0, 10));
}

TEST_F(Progress, FloorsAreClearedBelowTheOneToBeFought) {
    player.SetHellGateBattleFloorID(5, HellGateLevel::Normal);

    EXPECT_EQ(player.GetHellGateFloorType(4), HellFloorType::Cleared);
    EXPECT_EQ(player.GetHellGateFloorType(5), HellFloorType::Current);
    EXPECT_EQ(player.GetHellGateFloorType(6), HellFloorType::Locked);
    // The value lies outside the two difficulties. It has to give Locked even for a floor below
    // the one to be fought, which would otherwise count as cleared.
    player.m_nHellGateLevel = static_cast<HellGateLevel>(2);
    EXPECT_EQ(player.GetHellGateFloorType(-1), HellFloorType::Locked);
}

TEST_F(Progress, AClaimedLogInDayIsNotOfferedAgain) {
    for (int day = 1; day <= 4; ++day) player.AddEventLoginInfo({.nID = day});
    // The claim arrives before the day count. Setting the count to 3 afterwards opens days 2 and 3
    // but must leave day 1 claimed.
    player.SetEventLoginGetRewardDay(1);
    EXPECT_FALSE(player.GetIsEventLoginReward());

    player.SetEventLoginDayCount(3);

    using enum EventLoginState;
    EXPECT_THAT(Column(player.m_vecEventLoginInfo, &stEventLoginInfo::eState),
                ElementsAre(Claimed, Claimable, Claimable, NotReached));
    EXPECT_TRUE(player.GetIsEventLoginReward());
}

class Missions : public PlayerFixture {
protected:
    void SetUp() override {
        using enum MissionList;
        // Missions 1001 and 1002 are two steps of one achievement ladder, and 1101 begins the
        // next.
        FillChart<TblMission>(g_pNTblMission,
                              {{.missionId = 1, .missionList = Daily, .subType = MissionSubType::Gacha},
                               {.missionId = 2, .missionList = Daily, .subType = MissionSubType::SkillUp},
                               {.missionId = 101, .missionList = Weekly},
                               {.missionId = 1001, .missionList = Achievement, .subType = MissionSubType::Gacha},
                               {.missionId = 1002, .missionList = Achievement, .subType = MissionSubType::Gacha},
                               {.missionId = 1101, .missionList = Achievement, .subType = MissionSubType::SkillUp},
                               {.missionId = 3001, .missionList = Event, .subType = MissionSubType::NickName}});
    }

    std::vector<int> Ids(MissionList list) const { return Column(player.m_vecMissionInfo[list], &stMissionInfo::nID); }
};

TEST_F(Missions, TheChartFillsInWhatTheServerLeftOut) {
    // Only the id and the count are given; the list and the sub type come from the chart, which is
    // how the mission is found under Daily at the end.
    player.AddMissionInfo({.nID = 2, .nCount = 4});
    // The chart has no mission 999, so it appears in none of the lists.
    player.AddMissionInfo({.nID = 999});

    player.InitMissionInfo();
    player.SortMissionInfo(MissionList::All);

    EXPECT_THAT(Ids(MissionList::Daily), ElementsAre(1, 2));
    EXPECT_THAT(Ids(MissionList::Weekly), ElementsAre(101));
    // Only the first step of each ladder is filled in, so 1002 is absent.
    EXPECT_THAT(Ids(MissionList::Achievement), ElementsAre(1001, 1101));
    EXPECT_THAT(Ids(MissionList::Event), ElementsAre(3001));
    EXPECT_EQ(player.GetMissionInfoSubType(MissionSubType::SkillUp, MissionList::Daily)->nCount, 4);
}

TEST_F(Missions, ARewardedAchievementSortsLastAndLeavesTheList) {
    player.InitMissionInfo();

    player.SetMissionInfoFromServer(1001, 10, MissionState::Rewarded);
    // Step 1002 was not in the list, so this update has to add it.
    player.SetMissionInfoFromServer(1002, 10, MissionState::InProgress);
    EXPECT_FALSE(player.GetMissionIsReward(MissionList::All));
    player.SetMissionInfoFromServer(2, 1, MissionState::RewardReady);

    // No sort is called here: updating a mission from the server puts its list in order.
    EXPECT_THAT(Ids(MissionList::Achievement), ElementsAre(1002, 1101, 1001));
    EXPECT_EQ(player.GetMissionAccrueCount(), 2);
    // The rewarded 1001 is still third in the vector, but neither the count nor access by index
    // reaches it.
    EXPECT_EQ(player.GetMissionInfoIdx(2, MissionList::Achievement), nullptr);
    EXPECT_TRUE(player.GetMissionIsReward(MissionList::All));
    EXPECT_FALSE(player.GetMissionIsReward(MissionList::Weekly));
}

TEST(Achievements, AreNumberedLadderByLadder) {
    // With 20 steps to a ladder, 1105 is step 5 of the second one: 20 + 5 = 25. In the same way
    // 1920 gives 9 * 20 + 20 = 200.
    for (const auto& [mission, slot] : {std::pair{1001, 1}, {1020, 20}, {1105, 25}, {1920, 200}}) {
        EXPECT_EQ(AchievementSlot(mission, kGoogleAchievementSteps), slot);
    }
    // 5 and 2001 lie outside the achievement ids, 1000 has no step number, and 1021 is past a
    // ladder's twentieth step.
    for (const int mission : {5, 1000, 1021, 2001}) EXPECT_FALSE(AchievementSlot(mission, kGoogleAchievementSteps));
    // Here a ladder has five steps, so the tenth ladder's fifth is 9 * 5 + 5 = 50.
    EXPECT_EQ(AchievementSlot(1905, kGameCenterAchievementSteps), 50);
}

}  // namespace
