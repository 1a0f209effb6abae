/*
 * Checks which missions the player state reports to the server when something is done or a level
 * is reached. Each test lists missions by hand, triggers the player, lets the exchange settle and
 * reads the fields of the last request. One request has room for one mission of each list, with 0
 * where a list has nothing to report.
 */
#include "tests/support/WebTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MissionReports : public test::WebTest {
protected:
    MissionReports() {
        // Logging in comes first and the missions are cleared after it, so only those a test lists
        // can be reported.
        LogIn();
        me.ClearMissionInfo();
    }

    void List(MissionList list, int id, MissionSubType subType, MissionState state = MissionState::InProgress) {
        me.m_vecMissionInfo[list].push_back({.nID = id, .eList = list, .eSubType = subType, .eState = state});
    }

    // "ID1" to "ID4" of the latest report, or its "Count1" to "Count4".
    std::vector<int> Reported(const std::string& stem) {
        const JsonView report = LastRequest(Id::AddMissionCount);
        std::vector<int> values;
        for (int list = 1; list <= kMissionListCount; ++list) values.push_back(report.Int(stem + std::to_string(list)));
        return values;
    }

    // Although declared last, it is bound before the constructor's body runs, as member
    // initializers are.
    NMyInfo& me = *g_pNMyInfo;
};

TEST_F(MissionReports, NameOneMissionOfEachListAndTheOpenStepOfALadder) {
    List(MissionList::Daily, 9001, MissionSubType::Gacha);
    List(MissionList::Weekly, 9002, MissionSubType::SkillUp);
    // Both achievements count draws, but this one only waits for its reward, so the report has to
    // name 9004.
    List(MissionList::Achievement, 9003, MissionSubType::Gacha, MissionState::RewardReady);
    List(MissionList::Achievement, 9004, MissionSubType::Gacha);

    // No listed mission has this sub type, so no request is sent at all.
    me.AddMissionCountSubType(MissionSubType::CaveSearch, 1);
    EXPECT_THAT(TakeRequests(), IsEmpty());

    me.AddMissionCountSubType(MissionSubType::Gacha, 10);
    Settle();
    EXPECT_THAT(Reported("ID"), ElementsAre(9001, 0, 9004, 0));
    EXPECT_THAT(Reported("Count"), ElementsAre(10, 0, 10, 0));
}

TEST_F(MissionReports, ALevelUpReportsOnlyTheUnfinishedStepsThatWereReached) {
    const auto step = [](int level) {
        // Steps are five levels apart: level 5 is the first, 10 gives 2 - 1 = 1 after it and 15
        // gives 2.
        return static_cast<MissionSubType>(static_cast<int>(MissionSubType::FirstLevelStep) + level / 5 - 1);
    };
    List(MissionList::Event, 9010, step(10), MissionState::RewardReady);
    List(MissionList::Event, 9015, step(15));
    List(MissionList::Event, 9020, step(20));
    List(MissionList::Event, 9030, MissionSubType::NickName);
    // Level 19 has passed the steps of 10 and 15 but not 20. The step of 10 is already complete,
    // which leaves 9015 alone.
    me.m_nUserLevel = 19;

    me.CheckEventMission(MissionTrigger::LevelUp);
    Settle();

    EXPECT_THAT(Reported("ID"), ElementsAre(0, 0, 0, 9015));
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::AddMissionCount));
}

}  // namespace
