// Cities, their stages, sweeps and invasions.
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NLobby.h"
#include "data/WorldTables.h"
#include "tests/support/WebTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PopUp = ePOPUP_TYPE;

constexpr int kOwnedCity = 1;
constexpr int kOpenCity = 9;
constexpr int kHealthPotion = 5001;
constexpr int kSweepTicket = 5100;

class World : public test::WebTest {
protected:
    World() { LogIn(); }

    // Looks the city up by id, since ids are not positions in the list. Call it again after a
    // request instead of holding the reference, because a new list may move the records.
    stCityInfo& City(int id) { return me.m_vecCityInfo.at(IndexBy(me.m_vecCityInfo, &stCityInfo::nID, id)); }

    // Mode, map and party are set before the request. Two slots are filled, which is why the later
    // report has HID2 but no HID3.
    void StartStage(int cityId) {
        g_pNStage->SetGameMode(eGAME_MODE::World);
        g_pNStage->SetMapID(cityId);
        me.SetPartyNID(0, 1);
        me.SetPartyNID(1, 2);
        Ask(&Http::SendGameStartReq, cityId);
    }

    NMyInfo& me = *g_pNMyInfo;
};

TEST_F(World, TheCitiesComeCompleteAndInChartOrder) {
    int index = 0;
    for (const TblMap& row : *g_pNTblMap) EXPECT_EQ(me.m_vecCityInfo.at(index++).nID, row.mapId);
    EXPECT_EQ(City(kOpenCity).nState, CityState::Open);
    EXPECT_EQ(City(6).strTNick, "Redfang");

    Receive(Id::GetMapInfo, {{"LootGold", 70}, {"DefenseSec", 90}, {"HID2", 4}});
    // After the loop index equals the number of chart rows, so it serves as the expected size. A
    // reply without a list leaves the cities alone, yet its single members are still taken.
    EXPECT_EQ(SizeOf(me.m_vecCityInfo), index) << "no list, no change";
    EXPECT_EQ(me.m_nInvadeSearchGold, 70);
    EXPECT_EQ(me.m_fCityShieldSec, 90);
    // HID2 goes to the second of four places, and absent defenders read as 0.
    EXPECT_THAT(me.m_nInvadeDefender, ElementsAre(0, 4, 0, 0));
}

TEST_F(World, TaxesAndHeartsChangeTheCityAsTheNextListHasIt) {
    const int gold = me.m_nMoney;
    const int hearts = me.m_nPopular;
    Ask(&Http::SendRecvTaxReq, kOwnedCity);
    EXPECT_EQ(me.m_nMoney, gold + 50);
    Ask(&Http::SendRecvTaxAllReq);
    Ask(&Http::SendAddCityExpReq, 4, 20);

    // The first pass checks the client's own changes, the second the list fetched anew. City 1
    // pays 50 and collecting the rest brings 100, hence 150 in both.
    for (const bool reloaded : {false, true}) {
        if (reloaded) Ask(&Http::SendGetMapInfoReq);
        EXPECT_EQ(me.m_nMoney, gold + 150);
        EXPECT_FALSE(me.IsTaxAble());
        EXPECT_GT(City(kOwnedCity).fTaxRecvSec, 0);
        EXPECT_EQ(City(4).nLevel, 2);
        EXPECT_EQ(me.m_nPopular, hearts - 20);
    }
}

TEST_F(World, ThreeRepliesCanTellThatACityWasTaken) {
    const auto taken = [](int id) { return JsonBuilder{{"nID", id}, {"nState", 4}, {"TUID", 77}, {"TNick", "100%s"}}; };
    Receive(Id::RecvTax, taken(1).Set("Result", -2));
    Receive(Id::AddCityExp, taken(2).Set("Result", -3));
    // City 999 is not on the list and must be passed over. Gold is the new balance, not a gain, so
    // the money ends at exactly 9.
    Receive(Id::RecvTaxAll, JsonBuilder{{"Gold", 9}}.Append("LIST", taken(3)).Append("LIST", taken(999)));

    for (const int id : {1, 2, 3}) {
        EXPECT_EQ(City(id).nState, CityState::Taken) << id;
        EXPECT_EQ(City(id).nTax, 0);
        // The %s must survive as plain text, so the name may not be used as a printf format.
        EXPECT_EQ(City(id).strTNick, "100%s");
    }
    EXPECT_EQ(me.m_nMoney, 9);
}

TEST_F(World, AWonStageConquersTheCityAndPaysWhatItsStartPromised) {
    const int stamina = me.m_nStamina;
    const int gold = me.m_nMoney;
    StartStage(kOpenCity);
    EXPECT_EQ(me.m_nStamina, stamina - 6);
    EXPECT_EQ(g_pNGameConfig->GetLastBattleCity(), kOpenCity);
    ASSERT_EQ(g_pNStage->GetDropItems().size(), 2u);
    // Copied, because it is compared after the result has been handled. The promised item must be
    // the last one that the server gave the account.
    const NStage::stDropItemInfo drop = g_pNStage->GetDropItems().front();

    // Two of thirty potions are drunk, and the second slot is empty.
    me.AddItemInfo(WithAccount([](server::Account& account) { return *account.FindItemById(kHealthPotion); }));
    // The slot refers to the item by nSID, so the item has to be in the client's list first. The
    // potions drunk are the stock less what the slot has left: 30 - 28 = 2, sent as nCount1.
    me.SetItemSlotItem(kHpPotionSlot, me.GetItemInfoNID(kHealthPotion)->nSID);
    g_pNStage->ClearItemSlotInfo();
    *g_pNStage->GetItemSlotInfoIdx(kHpPotionSlot) = {.nID = kHealthPotion, .nCount = 28};
    Ask(&Http::SendGameResultReq, true);

    const JsonView report = LastRequest(Id::GameResult);
    EXPECT_EQ(report.Int("nCount1"), 2);
    EXPECT_EQ(report.Int("HID2"), 2);
    EXPECT_FALSE(report.Has("nCount2") || report.Has("HID3"));
    EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::Result));
    EXPECT_EQ(me.GetItemInfoNID(kHealthPotion)->nCount, 28);
    EXPECT_EQ(me.m_nMoney, gold + 500);
    EXPECT_EQ(City(kOpenCity).nState, CityState::Owned);
    EXPECT_TRUE(g_pNLobby->GetIsWorldCloudID(kOpenCity + 1));
    WithAccount([&](server::Account& account) {
        EXPECT_EQ(me.m_nUserExp, account.exp);
        EXPECT_EQ(account.items.back().nID, drop.nID);
    });
}

TEST_F(World, AResultRaisesTheListedHeroesAndLiftsNoCloudsTwice) {
    // The hero is added by hand because a result raises heroes already owned. Hero 999 in the list
    // below is unknown and must not be created.
    me.AddCharInfo({.nID = 1, .nGrade = 1, .nLevel = 3});
    JsonBuilder win{{"Result", 1}, {"MapID", kOwnedCity}, {"nState", 1}, {"UserLevel", 31}};
    Receive(Id::GameResult, win);
    EXPECT_EQ(me.m_nUserLevel, 30) << "without a list the reply counts for nothing";

    Receive(Id::GameResult,
            win.Append("LIST", {{"nID", 1}, {"nLevel", 4}, {"nExp", 7}}).Append("LIST", {{"nID", 999}}));
    EXPECT_EQ(me.m_nUserLevel, 31);
    EXPECT_EQ(me.GetCharInfoNID(1)->nLevel, 4);
    EXPECT_EQ(me.GetCharInfoNID(999), nullptr);
    // City 1 was already owned, so winning it again must not lift the clouds from city 2.
    EXPECT_FALSE(g_pNLobby->GetIsWorldCloudID(kOwnedCity + 1));
}

TEST_F(World, ALossEndsTheAutoRepeatAndLeavesTheCityOpen) {
    // Must come before StartStage, since the start request carries the flag as bAuto.
    g_pNStage->SetAutoStage(true);
    StartStage(kOpenCity);
    EXPECT_TRUE(LastRequest(Id::GameStart).Flag("bAuto"));
    Ask(&Http::SendGameResultReq, false);

    EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::Result));
    EXPECT_FALSE(g_pNStage->GetAutoStage());
    EXPECT_EQ(City(kOpenCity).nState, CityState::Open);
}

TEST_F(World, ASweepListsEachRoundAndThenItsBonus) {
    me.AddItemInfo(WithAccount([](server::Account& account) { return *account.FindItemById(kSweepTicket); }));
    const int gold = me.m_nMoney;
    g_Http->SendSweepStartReq(kOwnedCity, 3);
    DeliverReplies();

    // Three rounds and one bonus entry make four. The bonus comes last and has nRound 0, while
    // rounds count from 1, so index 2 is round 3.
    ASSERT_EQ(me.m_vecSweepList.size(), 4u);
    EXPECT_EQ(me.m_vecSweepList[2].nRound, 3);
    const stSweepInfoList& bonus = me.m_vecSweepList.back();
    EXPECT_EQ(std::tuple(bonus.nRound, bonus.nRewardID[0], bonus.nRewardValue[0]), std::tuple(0, 5003, 3));
    EXPECT_EQ(me.m_nMoney, gold + 300);
    EXPECT_EQ(me.GetItemInfoNID(kSweepTicket)->nCount, 17);
    EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::SweepResult));

    JsonBuilder richest{{"HID", 12}, {"HCount", 2}, {"UserLevel", 31}};
    // One hero and five items fill six reward places. UserLevel 31 lies above the player's 30,
    // which sets bLevelUp.
    for (int i = 1; i <= 5; ++i) richest.Set(Key("IID", i), 1000);
    Receive(Id::SweepStart, JsonBuilder{{"Result", 1}}.Append("LIST", richest));
    EXPECT_EQ(me.m_vecSweepList.at(0).nRewardNum, 6);
    EXPECT_TRUE(me.m_vecSweepList[0].bLevelUp);
}

// No sweep is asked for more than ten rounds, and the results hold the input for a second for each round they show.
TEST_F(World, ASweepAnsweredWithMoreRoundsThanAnyIsAskedForListsTen) {
    constexpr int kManyRounds = 3'000;
    JsonBuilder reply{{"Result", 1}};
    for (int round = 0; round < kManyRounds; ++round) reply.Append("LIST", {{"AddGold", 1}});
    Receive(Id::SweepStart, reply);
    // Ten rounds are kept and the bonus follows them, hence 11. Its value of 10 shows that the
    // bonus counts the rounds kept and not the 3,000 received.
    ASSERT_EQ(me.m_vecSweepList.size(), 11u);
    EXPECT_EQ(me.m_vecSweepList.back().nRewardValue[0], 10);
}

TEST_F(World, AnInvasionMeetsFourDefendersOrWinsAtOnce) {
    Ask(&Http::SendSearchInvadReq);
    Ask(&Http::SendInvadeStartReq);
    ASSERT_EQ(me.GetEnemyHeroInfoCount(), 4);
    // The last of the four defenders carries the target's uid. No pop-up may open yet, as the
    // battle is still to be fought.
    EXPECT_EQ(me.GetEnemyHeroInfoIdx(3)->nUID, me.m_nInvadeTargetUID);
    EXPECT_THAT(TakePopUps(), IsEmpty());

    constexpr int kUndefendedPlayer = 3;
    Ask(&Http::SendGetTargetMapReq, kUndefendedPlayer);
    const int gold = me.m_nMoney;
    // Clears the record so that the next check sees what the start alone causes. With no defenders
    // the client sends InvadeResult by itself, and the loot is paid at once.
    TakeRequests();
    Ask(&Http::SendInvadeStartReq);
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::InvadeStart, Id::InvadeResult));
    EXPECT_EQ(me.m_nMoney, gold + me.m_nInvadeTargetLootGold);
    EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::Result));

    Ask(&Http::SendGetInvadeLogReq);
    // Attacks stand before defences in the log, so the invasion just won is first and a defence is
    // last.
    EXPECT_EQ(me.m_vecInvadeLogInfo.at(0).nDUID, kUndefendedPlayer);
    EXPECT_EQ(me.m_vecInvadeLogInfo.back().nType, InvadeLogType::Defense);
}

TEST_F(World, AnEmptyOrHalfInvasionLogOpensNothing) {
    Receive(Id::GetInvadeLog, JsonBuilder().SetEmptyList("ATTACK").SetEmptyList("DEFENSE"));
    // With DEFENSE absent the log is incomplete, so the one attack must not open it either.
    Receive(Id::GetInvadeLog, JsonBuilder().Append("ATTACK", {{"DUID", 1}}));
    EXPECT_THAT(TakePopUps(), IsEmpty());
}

}  // namespace
