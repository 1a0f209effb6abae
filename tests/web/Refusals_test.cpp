// What the player is shown when the server turns down a request about a game mode, a friend or a guild.
#include "battle/stage/NStage.h"
#include "tests/support/WebTest.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PopUp = ePOPUP_TYPE;

class Refusals : public test::WebTest {
protected:
    Refusals() { LogIn(); }
};

// A listed result has to open exactly one message and nothing else. Results of the same requests
// that open another popup, such as GameStart's -1 and -3, are in the next test.
TEST_F(Refusals, MostAreOneMessageAndUnknownOnesAreIgnored) {
    const std::pair<Id, std::vector<int>> cases[] = {
        {Id::RecvTax, {-1, -2}},
        {Id::AddCityExp, {-1, -2, -3, -4}},
        {Id::GameStart, {-2}},
        {Id::CanInWorld, {-1}},
        {Id::SearchInvad, {-2}},
        {Id::GetTargetMap, {-1, -2}},
        {Id::InvadeStart, {-1}},
        {Id::StartCave, {0, -1, -2, -3, -4, -5}},
        {Id::BuyCave, {-1, -3}},
        {Id::NowEndCave, {-1, -2}},
        {Id::CaveReward, {-1, -2}},
        {Id::CancelCave, {-1, -2, -3}},
        {Id::HellInfo, {-1}},
        {Id::HellGateHellStart, {-2}},
        {Id::SingleModeStart, {-2}},
        {Id::ResetSingleModeCount, {-3}},
        {Id::WeekBattleStart, {-1}},
        {Id::PvPStart, {-1, -2, -3, -5}},
        {Id::DayPvPStart, {-1, -2, -3, -5}},
        {Id::BattleStart, {-2}},
        {Id::GuildBattleStart, {-1, -2, -3}},
        {Id::GetRaidKey, {-2}},
        {Id::RequestAddFriend, {-1, -2, -3, -4}},
        {Id::AgreeFriendOrder, {-2, -3, -4}},
        {Id::SendStamina, {-2}},
        {Id::DeleteFriend, {-1}},
        {Id::SearchFriend, {-1}},
        {Id::CreateGuild, {-2}},
        {Id::JoinGuild, {-1, -2, -4, -5, -7}},
        {Id::SearchGuild, {-1}},
        {Id::GuildMgrRequestOrder, {-1, -3}},
    };
    for (const auto& [id, results] : cases) {
        SCOPED_TRACE(testing::PrintToString(id));
        for (const int result : results) {
            // The reply is handed to the client directly, so no state has to be built up on the
            // server that would make it refuse.
            Receive(id, {{"Result", result}});
            EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::Message)) << result;
        }
        // No row lists -50, so it stands for a result that the client does not know: it has to
        // pass without a popup.
        Receive(id, {{"Result", -50}});
        EXPECT_THAT(TakePopUps(), IsEmpty());
    }
}

// The two strings are the popup's custom data. An offer to go to the shop carries the tab first
// and the place to come back to second: BuyCave opens tab 2 and returns to 7. A full inventory
// carries the place in the first string and leaves the second empty, as StartCave does with the
// same 7.
TEST_F(Refusals, AnOfferOfHelpKnowsTheShopTabAndTheWayBack) {
    const std::tuple<Id, int, PopUp, std::string, std::string> cases[] = {
        {Id::GameStart, -1, PopUp::AskBuyStamina, "", ""},
        {Id::GameStart, -3, PopUp::AskGoShop, "2", "1"},
        {Id::GameStart, -99, PopUp::InventoryFull, "1", ""},
        {Id::SweepStart, -1, PopUp::AskBuyStamina, "", ""},
        {Id::SweepStart, -5, PopUp::AskGoShop, "3", "1"},
        {Id::BuyStamina, -2, PopUp::AskGoShop, "1", "0"},
        {Id::SearchInvad, -1, PopUp::AskGoShop, "2", "1"},
        {Id::StartCave, -99, PopUp::InventoryFull, "7", ""},
        {Id::BuyCave, -2, PopUp::AskGoShop, "2", "7"},
        {Id::NowEndCave, -3, PopUp::AskGoShop, "1", "7"},
        {Id::HellStart, -1, PopUp::AskBuyStamina, "", ""},
        {Id::HellStart, -99, PopUp::InventoryFull, "4", ""},
        {Id::WeekBattleStart, -99, PopUp::InventoryFull, "20", ""},
        {Id::ResetPvPCount, -1, PopUp::AskGoShop, "1", "3"},
        {Id::ResetDayPvPCount, -1, PopUp::AskGoShop, "1", "22"},
        {Id::BattleRevive, -1, PopUp::ColloseumReviveOver, "", ""},
        {Id::GetRaidKey, -1, PopUp::AskBuyStamina, "", ""},
        {Id::CreateGuild, -3, PopUp::AskGoShop, "2", "14"},
    };
    for (const auto& [id, result, type, data, data2] : cases) {
        SCOPED_TRACE(testing::PrintToString(id) + std::to_string(result));
        Receive(id, {{"Result", result}});
        // Looked up without being removed, because TakePopUps below clears the popups and returns
        // only their types.
        const NUiGamePopUpBase* popup = g_pNPopUpMgr->GetPopUp(type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetCustomData(), data);
        EXPECT_EQ(popup->GetCustomData2(), data2);
        EXPECT_THAT(TakePopUps(), ElementsAre(type));
    }
}

// Outside a battle, GameStart's -1 offers stamina and its -3 offers the shop. In the battle scene
// both are a plain message, while -99 still reports the full inventory. Of the four results only
// -2 leaves the auto repeat on.
TEST_F(Refusals, InABattleTheyOnlyTellAndEndTheAutoRepeatUnlessTheCityIsClosed) {
    g_pNStage->SetSceneType(eSCENE_TYPE::Battle);
    const std::tuple<int, PopUp, bool> cases[] = {{-1, PopUp::Message, false},
                                                  {-2, PopUp::Message, true},
                                                  {-3, PopUp::Message, false},
                                                  {-99, PopUp::InventoryFull, false}};
    for (const auto& [result, type, repeating] : cases) {
        // Switched on again for each row, since a row before it may have ended the repeat.
        g_pNStage->SetAutoStage(true);
        Receive(Id::GameStart, {{"Result", result}});
        EXPECT_THAT(TakePopUps(), ElementsAre(type)) << result;
        EXPECT_EQ(g_pNStage->GetAutoStage(), repeating) << result;
    }
}

// Each report claims a win or a score under a key that the server did not give out. It has to be
// answered with one message and leave the player's values as they were.
TEST_F(Refusals, AStaleBattleKeyPaysNothingInAnyMode) {
    const std::function<void()> reports[] = {
        [] { g_Http->SendGameResultReq(true); },          [] { g_Http->SendInvadeResultReq(true); },
        [] { g_Http->SendHellResultReq(true); },          [] { g_Http->SendHellGateHellResultReq(true); },
        [] { g_Http->SendSingleModeResultReq(3, true); }, [] { g_Http->SendWeekBattleResultReq(true); },
        [] { g_Http->SendPvPResultReq(true); },           [] { g_Http->SendDayPvPResultReq(true); },
        [] { g_Http->SendBattleResultReq(5, 5, 1); },     [] { g_Http->SendGuildBattleResultReq(true); },
        [] { g_Http->SendResultRaidReq(5, true); },
    };
    const NMyInfo& me = *g_pNMyInfo;
    // The tuple holds copies of the values, so the one kept in before does not follow later
    // changes of the player.
    const auto wealth = [&] { return std::tuple(me.m_nMoney, me.m_nUserExp, me.m_nStamina, me.m_nHonor, me.m_nCube); };
    const auto before = wealth();
    g_Http->m_strGameKey = "stale";

    for (const auto& report : reports) {
        report();
        // The report goes through the test server, so its reply has to be in before the popups and
        // the values are read.
        Settle();
        EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::Message)) << testing::PrintToString(TakeRequests());
        EXPECT_EQ(wealth(), before);
    }
}

}  // namespace
