// Caves, the hell gate, single mode, the week battle, the two ladders, the colosseum and the raid.
#include "battle/stage/NStage.h"
#include "data/ModeTables.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "tests/support/WebTest.h"

namespace {

using testing::ElementsAre;
using PopUp = ePOPUP_TYPE;

class Modes : public test::WebTest {
protected:
    // The tests start from a player whose data the log-in has already brought.
    Modes() { LogIn(); }

    // Bound after the base class is built and before the log-in runs, so g_pNMyInfo must point to
    // the player by then.
    NMyInfo& me = *g_pNMyInfo;
};

TEST_F(Modes, ACaveIsOpenedSearchedFinishedEarlyAndItsFindsJoinTheirStacks) {
    constexpr int kCave = 2;
    constexpr int kHealthPotion = 5001;
    // Copies the account's stack of potions into the player's bag, so that the cave's finds have a
    // stack to join.
    me.AddItemInfo(WithAccount([](server::Account& account) { return *account.FindItemById(kHealthPotion); }));
    // Holds copies of both amounts, which later replies do not change.
    const auto [gold, cash] = std::pair(me.m_nMoney, me.m_nCash);

    Ask(&Http::SendBuyCaveReq, kCave);
    Ask(&Http::SendStartCaveReq, kCave, Http::HeroParty{1, 2, 3, 4});
    EXPECT_TRUE(me.GetIsCaveSearchHero(4));
    // The expedition is still running, so asking for the reward brings a message and no reward.
    Ask(&Http::SendCaveRewardReq, kCave);
    EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::Message)) << "too early";

    Ask(&Http::SendNowEndCaveReq, kCave);
    EXPECT_EQ(me.m_nMoney, gold - 1000);
    EXPECT_EQ(me.m_nCash, cash - 24);
    // The finds are added to the stack put in above, which now counts 34.
    EXPECT_EQ(me.GetItemInfoNID(kHealthPotion)->nCount, 34);
    EXPECT_TRUE(me.GetCaveInfoID(kCave)->bOpen);
    // Finishing ends the run but leaves the cave open, so it need not be bought again.
    EXPECT_FALSE(me.GetCaveInfoID(kCave)->bRun);
}

TEST_F(Modes, TheFirstExpeditionIntoTheFirstCaveEndsItsTutorial) {
    me.ClearEventID();
    Ask(&Http::SendStartCaveReq, 1, Http::HeroParty{1, 2, 3, 4});
    // The tutorial's end is reported by a request of its own, which the start of the expedition
    // sets off.
    EXPECT_EQ(LastRequest(Id::SetTutorial).Int("nID"), 18);
    Ask(&Http::SendCancelCaveReq, 1);
    EXPECT_FALSE(me.GetIsCaveSearchHero(1));
}

TEST_F(Modes, AHellFloorPaysItsRewardAndLeadsOn) {
    // The floors' chart comes from the server, so it has to be asked for before any floor can be
    // looked up in it.
    Ask(&Http::SendGetHellTableReq);
    Ask(&Http::SendHellInfoReq);
    const int floor = me.GetHellGateBattleFloorID(HellGateLevel::Normal);
    ASSERT_NE(g_pNTblHellGate->GetRecord(floor), nullptr);

    Ask(&Http::SendHellStartReq, floor);
    Ask(&Http::SendHellResultReq, true);
    EXPECT_EQ(me.GetHellGateBattleFloorID(HellGateLevel::Normal), floor + 1);
    // Looks up the floor just won, by the number saved before the battle, since the player's own
    // floor has moved on by now.
    EXPECT_EQ(g_pNStage->GetDropItems().at(0).eType, g_pNTblHellGate->GetRecord(floor)->rewardType);
    EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::Result));

    const int gold = me.m_nMoney;
    // NewHellID is applied although LIST is missing, but the gold is not, or the player would be
    // left with 1.
    Receive(Id::HellResult, {{"Result", 1}, {"NewHellID", 9}, {"eRewardType", eREWARD_TYPE::Gold}, {"Gold", 1}});
    EXPECT_EQ(me.GetHellGateBattleFloorID(HellGateLevel::Normal), 9);
    EXPECT_EQ(me.m_nMoney, gold) << "without a list only the floor moves on";

    // A reply without rows empties the chart, so floors from an earlier table cannot linger.
    Receive(Id::GetHellTable, {});
    EXPECT_EQ(g_pNTblHellGate->GetRecord(floor), nullptr);
}

TEST_F(Modes, AHeroWhoFellInHellIsReportedWithNothingLeft) {
    me.m_nHellGateLevel = HellGateLevel::Hell;
    // Hero 4 has to stand both in the party and among the heroes of the hell party, and then takes
    // no part in the battle's end with any health left.
    me.SetPartyNID(1, 4);
    me.SetHellPartyID(4);
    Ask(&Http::SendGetHellGateHellTableReq);
    Ask(&Http::SendHellGateHellStartReq, 1);
    Ask(&Http::SendHellGateHellResultReq, true);

    // The party's places count from 0 and the request's keys from 1, so place 1 is HP2. The
    // fallback text tells a missing key from a reported 0.
    EXPECT_EQ(LastRequest(Id::HellGateHellResult).Text("HP2", "absent"), "0");
    EXPECT_EQ(me.GetHellPartyCount(), 0);
    // Clears the player's own records, so that the one found for hero 4 below must have come from
    // the server's reply.
    me.ClearHeroStatusInfo();
    Ask(&Http::SendHellGateHellInfoReq);
    EXPECT_NE(me.GetHeroStatusInfoID(4), nullptr);
    EXPECT_EQ(me.GetHellGateBattleFloorID(HellGateLevel::Hell), 2);
}

TEST_F(Modes, SingleModeProgressIgnoresStagesAndMissionsThatDoNotExist) {
    JsonBuilder reply;
    // A key is chapter * 100 + stage: 310 is stage 10 of chapter 3. The others name a ninth
    // chapter, a stage 0, a stage 11 and a negative key, and must change nothing.
    for (const int key : {310, 901, 100, 111, -105}) reply.Append("LIST", {{"nID", key}, {"nStar", 2}, {"nCount", 1}});
    // A mission's place is given by its chapter and its number there. The pair 8 and 6 is the last
    // one, (8 - 1) * 6 + 6 = 48. All four rows carry the id 48, so the id alone must not let the
    // other three in.
    for (const auto& [chapter, number] : {std::pair(8, 6), {9, 1}, {1, 0}, {1, 7}}) {
        reply.Append("MISSIONLIST", {{"nID", 48}, {"MapID", chapter}, {"MissionID", number}, {"Count", 5}});
    }
    Receive(Id::GetSingleModeInfo, reply);

    ASSERT_EQ(me.m_vecSingleModeInfo.size(), 8u);
    int missionId = 0;
    for (const stSingleModeInfo& chapter : me.m_vecSingleModeInfo) {
        for (int i = 0; i < kSingleStageCount; ++i) {
            const bool played = SingleStageKey(chapter.nID, i + 1) == 310;
            // A stage that no valid row names keeps 0 stars and 3 plays.
            EXPECT_EQ(std::pair(chapter.nStar[i], chapter.nCount[i]), played ? std::pair(2, 1) : std::pair(0, 3));
        }
        for (const stSingleMissionInfo& mission : chapter.Mission) {
            // The ids run on from one chapter to the next, from 1 to 48. The increment here also
            // serves the check on the next line.
            EXPECT_EQ(mission.nID, ++missionId);
            EXPECT_EQ(mission.nCount, missionId == 48 ? 5 : 0);
        }
    }
}

TEST_F(Modes, AWorseWinKeepsTheStarsButUsesAPlayAndAMissionPaysOnce) {
    me.m_nSingleModeChapter = 1;
    me.m_nSingleModeStage = 2;
    Ask(&Http::SendSingleModeStartReq, 102);
    // Wins stage 102 again, with just 1 star.
    Ask(&Http::SendSingleModeResultReq, 1, true);
    // A reference into the player's list, so the checks further down see what later replies
    // change.
    const stSingleModeInfo& chapter = *me.GetSingleModeInfoNID(1);
    // Index 1 is stage 2. It keeps its 3 stars, and one of its 3 plays is used.
    EXPECT_EQ(std::pair(chapter.nStar[1], chapter.nCount[1]), std::pair(3, 2));
    Ask(&Http::SendResetSingleModeCountReq, 102);
    EXPECT_EQ(chapter.nCount[1], 3);

    const int gold = me.m_nMoney;
    Ask(&Http::SendGetSingleModeRewardReq, 1);
    // The second claim must pay nothing, so the gold rises by 500 and not by 1000.
    Ask(&Http::SendGetSingleModeRewardReq, 1);
    EXPECT_EQ(me.m_nMoney, gold + 500);
    EXPECT_EQ(chapter.Mission[0].nState, MissionState::Rewarded);
}

TEST_F(Modes, AWeekBattleUsesAPlayAndItsSoulStonesCountOnce) {
    Ask(&Http::SendGetWeekBattleInfoReq);
    // The battle to start depends on the week's value that the reply above brought, so that
    // request has to come first.
    me.m_nWeekBattleNID = g_pNTblWeekBattle->GetRecordTypeIdx(me.m_nWeekBattleWeek, 0)->weekBattleId;
    Ask(&Http::SendWeekBattleStartReq, me.m_nWeekBattleNID);
    Ask(&Http::SendWeekBattleResultReq, true);
    EXPECT_EQ(me.m_nWeekBattleCount, me.m_nWeekBattleMaxCount - 1);
    EXPECT_EQ(g_pNStage->GetDropItems().size(), 3u);

    JsonBuilder reply{{"Result", 1}, {"SoulStone", 3010}};
    for (const int heroId : {1, 2}) reply.Append("LIST", {{"nItemType", 2}, {"nItemID", heroId}, {"nItemCount", 40}});
    Receive(Id::WeekBattleResult, reply);
    // SoulStone stands once beside the list and is the new total. Counting it for each of the two
    // rows would give too much.
    EXPECT_EQ(me.m_nSoulStoneCount, 3010);
    EXPECT_EQ(me.GetCharInfoNID(2)->nPiece, 40);
}

TEST_F(Modes, EachLadderKeepsItsOwnTeamOpponentsRankAndEntries) {
    // Pairs each ladder with its own requests, so that both go through the same steps and a
    // request that touches the other ladder's records shows.
    struct Requests {
        PvPKind kind;
        void (Http::*setTeam)();
        void (Http::*opponents)();
        void (Http::*ranking)();
        void (Http::*start)(int);
        void (Http::*result)(bool);
    };
    const Requests ladders[] = {
        {PvPKind::Arena, &Http::SendSetPvPTeamReq, &Http::SendGetPvPTargetReq, &Http::SendGetPvPRankReq,
         &Http::SendPvPStartReq, &Http::SendPvPResultReq},
        {PvPKind::DayPvP, &Http::SendSetDayPvPTeamReq, &Http::SendGetDayPvPTargetReq, &Http::SendGetDayPvPRankReq,
         &Http::SendDayPvPStartReq, &Http::SendDayPvPResultReq},
    };
    for (const Requests& send : ladders) {
        // The ladder refers to the player's own records: writing to defenders changes the team
        // that is sent, and count shows what the replies bring. The const covers the references
        // and not what they refer to.
        const PvPLadder ladder = me.GetPvPLadder(send.kind);
        EXPECT_THAT(ladder.defenders, ElementsAre(1, 2, 3, 4));
        ladder.defenders[3] = 8;
        Ask(send.setTeam);
        Ask(send.opponents);
        // A copy, because the opponent's rank from before the battle is needed after it.
        const stPvPEnemyInfo enemy = ladder.enemies.back();
        EXPECT_GT(enemy.Hero.back().nLevel, 0);

        Ask(send.start, enemy.nUID);
        EXPECT_EQ(ladder.count, ladder.maxCount - 1);
        EXPECT_EQ(me.GetEnemyHeroInfoCount(), 4);
        EXPECT_NE(me.GetEnemyHeroInfoUIDAndID(enemy.nUID, enemy.Hero[0].nID), nullptr);
        Ask(send.result, true);
        EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::Damage));

        Ask(send.ranking);
        // The winner takes the beaten opponent's rank.
        EXPECT_EQ(ladder.myRank.nRank, enemy.nRank);
        // Ranks count from 1, so the player's row is at rank - 1. Hero 8 there shows that the
        // changed team reached the server.
        EXPECT_EQ(ladder.ranking.at(enemy.nRank - 1).Hero[3].nID, 8);
    }
}

TEST_F(Modes, ALaddersOddRepliesStayWithinItsRecords) {
    JsonBuilder opponents;
    // Sends more opponents than there are records. The last record holds the third, and the fourth
    // and fifth are dropped.
    for (int uid = 1; uid <= 5; ++uid) opponents.Append("LIST", {{"UID", uid}});
    Receive(Id::GetDayPvPTarget, opponents);
    EXPECT_EQ(me.m_DayPvPEnemyInfo.back().nUID, 3);

    // Although the battle was refused, the time to wait is still stored.
    Receive(Id::PvPResult, {{"Result", -1}, {"WaitSec", 45}});
    EXPECT_EQ(me.m_fPvPWaitSec, 45);

    const int cash = me.m_nCash;
    // The reply has no Result: its count is taken, but its cash is not.
    Receive(Id::ResetPvPCount, {{"nCount", 4}, {"Cash", 1}});
    EXPECT_EQ(std::pair(me.m_nPvPCount, me.m_nCash), std::pair(4, cash));
}

// No real-time server runs here, so each connection fails at once; the fixture checks that input is free afterwards.
TEST_F(Modes, TheColloseumAdmitsThePlayerAndTakesTheScoreOnce) {
    Ask(&Http::SendBattleStartReq);
    EXPECT_EQ(LastRequest(Id::GetGameServerInfo).Int("nLevel"), 1);
    EXPECT_TRUE(g_Tcp->IsConnected());
    g_Tcp->DisConnect();
    const auto [stones, kills] = std::pair(me.m_nGolemStone, me.m_nKillCount);

    Ask(&Http::SendBattleResultReq, 30, 4, 1);
    EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::Result));
    // Sends the same score again, which must add neither stones nor kills.
    Ask(&Http::SendBattleResultReq, 30, 4, 1);
    Ask(&Http::SendGetColloseumRankReq);
    EXPECT_EQ(me.m_nGolemStone, stones + 30);
    EXPECT_EQ(me.m_nColloseumKill, kills + 4);
    EXPECT_EQ(me.m_vecColloseumRank.at(me.m_nColloseumRank - 1).nUID, me.m_nUID);
}

TEST_F(Modes, ARaidIsChargedAtItsStartAndPaysCubesAlsoWhenLost) {
    const auto [stamina, cubes] = std::pair(me.m_nStamina, me.m_nCube);
    Ask(&Http::SendGetRaidLobbyServerInfoReq, 0);
    // The reply connects to the stand-in raid lobby, whose answer this test does not wait for.
    g_RaidLobbyTcp->DisConnect();
    // Opens the battle on the account directly and hands its key to the client, in place of the
    // lobby's answer that is not awaited.
    WithAccount([](server::Account& account) { g_Http->m_strGameKey = account.StartBattle(); });
    Ask(&Http::SendStartRaid);
    // Reports 7 cubes and a defeat. The cubes are paid all the same, while the stamina of 10 and
    // the entry stay spent.
    Ask(&Http::SendResultRaidReq, 7, false);

    EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::RaidResult));
    EXPECT_EQ(std::pair(me.m_nStamina, me.m_nCube), std::pair(stamina - 10, cubes + 7));
    EXPECT_EQ(me.m_nRaidCount, me.m_nRaidMaxCount - 1);
}

}  // namespace
