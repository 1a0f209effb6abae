// Missions, events, the treasure hunt and mail, played against the stand-in server.
#include "core/NIndicator.h"
#include "data/MissionTables.h"
#include "tests/support/SampleCharts.h"
#include "tests/web/PossessionsTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using enum MissionState;

// Puts the rows under LIST just as they are, since std::identity changes nothing. The builder that
// comes back can still be extended, as the event test does with its MAPLIST.
JsonBuilder ListOf(std::initializer_list<JsonBuilder> rows) {
    return JsonBuilder().SetList("LIST", rows, std::identity());
}

class Gifts : public PossessionsTest {
protected:
    // The confirmation popup raises the indicator for the reveal.
    void DrawTreasure() {
        g_pNIndicator->StartIndicator();
        g_Http->SendGetTreasureHuntRewardReq();
        Settle();
    }
};

TEST_F(Gifts, AMissionPaysOnceAndIsReported) {
    constexpr int kOnTheMarch = 1;
    const int gold = me.m_nMoney;
    // Drops the steps reported so far, so that the exact match below sees what the two claims
    // report and nothing older.
    TakeReportedSteps();
    for (int attempt = 0; attempt < 2; ++attempt) {
        g_Http->SendMissionRewardReq(kOnTheMarch);
        Settle();
    }
    // Two claims were sent, so a second payment would show here as gold + 1000.
    EXPECT_EQ(me.m_nMoney, gold + 500);
    EXPECT_EQ(me.GetMissionInfonId(kOnTheMarch, MissionList::Daily)->eState, Rewarded);
    EXPECT_THAT(TakeReportedSteps(), ElementsAre("Clear Mission Day On the March"));
    ExpectServerAgrees();
}

// The cases run in order on one player, and the second needs the first: training became ready
// there, so the same reply again is no change and brings no follow-up.
TEST_F(Gifts, ADailyMissionCountsForTheDaysMissionOnlyWhenItBecomesReady) {
    constexpr int kTraining = 2, kFullDay = 11, kWeekly = 102, kUnknown = 999;
    const auto ready = [](int missionId) { return JsonBuilder{{"ID", missionId}, {"State", RewardReady}}; };
    // The number beside each reply is how many further requests it must set off. The weekly
    // mission and the full-day mission itself set off none.
    const std::pair<JsonBuilder, int> cases[] = {
        {ListOf({ready(kTraining)}), 1},
        {ListOf({ready(kTraining)}), 0},
        {ListOf({ready(kWeekly), ready(kFullDay)}), 0},
        {ListOf({ready(3), ready(kUnknown), ready(4)}), 0},
    };
    for (const auto& [reply, followUps] : cases) {
        TakeRequests();
        Receive(Id::AddMissionCount, reply);
        // Receiving a reply accounts for one request by itself, so the first case expects 2 and
        // the others 1.
        EXPECT_EQ(SizeOf(TakeRequests()), 1 + followUps);
    }
    // The row for 999 ends the handling of its reply: mission 3 before it is stored, mission 4
    // after it is not, and no follow-up goes out although mission 3 became ready.
    EXPECT_EQ(me.GetMissionInfonId(3, MissionList::Daily)->eState, RewardReady);
    EXPECT_NE(me.GetMissionInfonId(4, MissionList::Daily)->eState, RewardReady);
}

TEST_F(Gifts, AReplysMissionsStandInTheirListByStateThenId) {
    constexpr int kUnknown = 999;
    const auto row = [](int missionId, MissionState state) { return JsonBuilder{{"ID", missionId}, {"State", state}}; };
    const auto order = [this] {
        std::vector<int> ids;
        for (const stMissionInfo& mission : me.m_vecMissionInfo[MissionList::Daily]) {
            // The daily list holds other missions too, so the comparison is limited to the four
            // whose states the replies set.
            if (mission.nID <= 4) ids.push_back(mission.nID);
        }
        return ids;
    };
    Receive(Id::AddMissionCount,
            ListOf({row(4, InProgress), row(2, RewardReady), row(1, Rewarded), row(3, NotStarted)}));
    // The states rank as RewardReady, InProgress, NotStarted, Rewarded, whatever order the rows
    // came in.
    EXPECT_THAT(order(), ElementsAre(2, 4, 3, 1));

    // The rows before one that the chart lacks stand, and are in their places.
    Receive(Id::AddMissionCount, ListOf({row(3, RewardReady), row(kUnknown, Rewarded), row(2, Rewarded)}));
    // Missions 2 and 3 are now both RewardReady, so their ids decide. Had the row after 999 been
    // applied, mission 2 would be Rewarded and the order would be 3, 4, 1, 2.
    EXPECT_THAT(order(), ElementsAre(2, 3, 4, 1));
}

TEST_F(Gifts, TheNextStepsOfALadderAreAskedForInTheirEntriesPlaces) {
    // Replaces the mission chart's rows with two achievements, each naming its next step in
    // chainMissionId: 71 follows 1 and 72 follows 2.
    test::SetRows(g_pNTblMission, {{.missionId = 1, .missionList = MissionList::Achievement, .chainMissionId = 71},
                                   {.missionId = 2, .missionList = MissionList::Achievement, .chainMissionId = 72}});
    const JsonBuilder first{{"ID", 1}, {"State", RewardReady}};
    const JsonBuilder second{{"ID", 2}, {"State", RewardReady}};
    const JsonBuilder unfinished{{"ID", 1}, {"State", InProgress}};
    Receive(Id::AddMissionCount, ListOf({first, unfinished, second, unfinished, first}));

    const JsonView request = LastRequest(Id::AddMissionCount);
    // The numbered keys follow the reply's rows, counted from 1. An unfinished row sends 0 in its
    // place instead of being left out, so the second finished mission stays at number 3 and does
    // not move up to 2.
    for (const auto& [number, id] : {std::pair{1, "71"}, {2, "0"}, {3, "72"}, {4, "0"}}) {
        EXPECT_EQ(request.Text(Key("ID", number), ""), id);
        // The fallback is an empty text, so a key that is absent fails the check and cannot pass
        // for a 0.
        EXPECT_EQ(request.Text(Key("Count", number), ""), "0");
    }
}

TEST_F(Gifts, TheTreasureHuntOnlyArmsItsCountdownAndCityEventsNameTheirCities) {
    JsonBuilder reply =
        ListOf({{{"nID", 0}, {"bMark", 1}},
                {{"nID", GameEvent::TreasureHunt}, {"nSec", 90}},
                {{"nID", GameEvent::CityPieces}, {"Per", 50}, {"StartTime", "1/1"}, {"EndTime", "1/7"}}});
    Receive(Id::GetEventInfo, reply);
    // One of the three rows enters the list. The row with id 0 leaves neither an entry nor a mark,
    // and the treasure hunt's row sets just its flag and its 90 seconds.
    EXPECT_THAT(me.m_vecEventInfo, ElementsAre(FieldsAre(GameEvent::CityPieces, 0, 0, 50, "1/1 ~ 1/7")));
    EXPECT_THAT((std::array{me.m_bTreasureHunt, me.m_bEventMark}), ElementsAre(true, false));
    EXPECT_EQ(me.m_fTreasureHuntSec, 90);

    Receive(Id::GetEventInfo, reply.Append("MAPLIST", {{"nID", 4}}));
    EXPECT_THAT(me.m_vecEventWorldMap, ElementsAre(4));

    // A reply without any lists must also take back what the earlier ones set, or an event that
    // has ended would go on showing.
    Receive(Id::GetEventInfo, {});
    EXPECT_FALSE(me.m_bTreasureHunt);
    EXPECT_THAT(me.m_vecEventWorldMap, IsEmpty());
}

TEST_F(Gifts, ACouponALogInDayAndTheCreditsEachGiveOnce) {
    const int presents = me.GetMailCountForType(MailKind::Present);
    const int cash = me.m_nCash;
    EXPECT_EQ(me.GetEventLoginInfoID(1)->eState, EventLoginState::Claimed);
    EXPECT_EQ(me.GetEventLoginInfoID(2)->eState, EventLoginState::Claimable);

    // Both rounds send the same three requests and expect the same totals, so whatever is given
    // twice breaks the second round. Only the credits' message differs.
    for (const char* creditMessage :
         {"Thank you for reading! You received 50 gems.", "You have already received this gift."}) {
        g_Http->SendCouponReq("WELCOME");
        g_Http->SendRecvEventLoginRewardReq(2);
        Settle();
        g_Http->SendCreditRewardReq();
        Settle();
        EXPECT_EQ(TakeMessage(), creditMessage);
        EXPECT_EQ(me.GetMailCountForType(MailKind::Present), presents + 2);
        EXPECT_EQ(me.m_nCash, cash + 50);
    }
    EXPECT_EQ(me.GetEventLoginInfoID(2)->eState, EventLoginState::Claimed);

    // A Result of 0 is marked by a day count of -1, which no real count of days can be.
    Receive(Id::GetEventLoginInfo, {{"Result", 0}});
    EXPECT_EQ(me.m_nEventLoginDayCount, -1);
}

TEST_F(Gifts, TheWholeTreasureBoardIsDrawnAndOnlyAPaidResetReplacesIt) {
    ASSERT_EQ(me.m_vecTreasureHuntInfo.size(), 16u);
    const int cash = me.m_nCash;
    for (int tile = 0; tile < 16; ++tile) DrawTreasure();
    // Sixteen draws cost 15 * 50 = 750 and 130 comes back from the tiles, which leaves 620 less
    // than before.
    EXPECT_EQ(me.m_nCash, cash - 15 * 50 + 130);
    EXPECT_EQ(me.m_nTreasureHuntCount, 0);
    EXPECT_THAT(TakePopUps(), IsEmpty());
    ExpectServerAgrees();

    // The seventeenth draw finds no tile left. The indicator was raised for it all the same, so
    // the refusal has to lower it again, or input would stay blocked.
    DrawTreasure();
    EXPECT_EQ(TakeMessage(), "Already All Gotcha");
    EXPECT_TRUE(IsInputEnabled());

    // A refused reset must leave the board as it is, with all 16 tiles still counted as bought.
    Receive(Id::RefreshTreasureHunt, {{"Result", -1}});
    EXPECT_EQ(me.GetTreasureBuyCount(), 16);
    g_Http->SendRefreshTreasureHuntReq();
    Settle();
    EXPECT_EQ(me.GetTreasureBuyCount(), 0);
    EXPECT_THAT(me.m_vecTreasureHuntInfo.back(), FieldsAre(16, 15, Type::Cash, 0, 100, false));
}

TEST_F(Gifts, MailIsReceivedSinglyOrAllAtOnceEachFromItsOwnBox) {
    const int stamina = me.m_nStamina;
    const int presents = me.GetMailCountForType(MailKind::Present);
    EXPECT_TRUE(me.m_vecPresentMail.front().bExpiring);
    EXPECT_THAT(me.m_vecGiftStaminaMail, Each(Field(&stMailInfo::eKind, MailKind::Stamina)));

    g_Http->SendRecvMailGiftStaminaReq(me.m_vecGiftStaminaMail.front().nIndex);
    Settle();
    EXPECT_EQ(me.m_nStamina, stamina + 5);
    EXPECT_EQ(me.GetMailCountForType(MailKind::Stamina), 1);
    EXPECT_EQ(me.GetMailCountForType(MailKind::Present), presents);

    // Takes the constant in place of a mail's index. It empties the box of presents alone: the one
    // mail counted afterwards is the stamina mail left over from above.
    g_Http->SendRecvMailPresentReq(NHttpConnector::kAllMail);
    Settle();
    EXPECT_EQ(me.GetMailCountForType(MailKind::Both), 1);
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::ClassPieceOpen, ePOPUP_TYPE::VipLevelUp));
    ExpectServerAgrees();
}

TEST_F(Gifts, SoulStonesForSparePiecesAreAnnouncedInOneSum) {
    const auto entry = [](int index, Type type, int soulStones) {
        return JsonBuilder{{"index", index}, {"ItemType", type}, {"nID", 1}, {"SoulStone", soulStones}};
    };
    // A known starting count makes the announced gain predictable.
    me.m_nSoulStoneCount = 10;
    Receive(Id::RecvMailPresent,
            ListOf({entry(1, Type::HeroPieces, 13), entry(2, Type::HeroPieces, 17), entry(-1, Type::SoulStones, 99)}));
    // SoulStone carries the new total and not a gain: 13 and then 17 replace the 10. The entry
    // with index -1 is passed over, or the count would be 99.
    EXPECT_EQ(me.m_nSoulStoneCount, 17);
    // The sum announced is 17 - 10 = 7. The spaces in the pattern keep a 17 from matching.
    EXPECT_THAT(TakeMessage(), testing::HasSubstr(" 7 "));

    const int presents = me.GetMailCountForType(MailKind::Present);
    // Neither entry raises a popup, yet both mails leave the box, also the one whose type is given
    // as the bare number 36.
    Receive(Id::RecvMailPresent, ListOf({entry(3, Type::SoulStones, 30), entry(4, static_cast<Type>(36), 0)}));
    EXPECT_THAT(TakePopUps(), IsEmpty());
    EXPECT_EQ(me.GetMailCountForType(MailKind::Present), presents - 2);
}

}  // namespace
