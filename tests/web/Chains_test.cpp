/*
 * Follows the chains of requests that load the player's lists one after another: after the user
 * info, on the way back from a battle and for the shops. Each test starts a chain, lets the
 * replies in step by step and compares the request numbers in order. Others lose requests, answer
 * with errors or start a second chain, and check that the chain ends or waits as it should and
 * that input does not stay blocked.
 */
#include "battle/stage/NStage.h"
#include "core/NIndicator.h"
#include "core/ToInt.h"
#include "sandbox/server/web/Wire.h"
#include "state/Screens.h"
#include "tests/support/WebTest.h"
#include "ui/lobby/NUiGameLobbyMgr.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<int>;
using ChainMode = NHttpConnector::ChainMode;

// Takes the first list by value and extends that copy, so the constants below can be joined
// without being changed.
Ids operator+(Ids first, const Ids& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const Ids kOwned = {11, 12};
const Ids kAtLogin = {14,  21,  56, 215, 63,  61,  79,  83,  85,  87, 104, 105, 110,
                      118, 162, 50, 80,  129, 135, 142, 136, 174, 39, 176, 183, 211};
// The list above in the same order without 56, 215, 79, 129, 136 and 174.
const Ids kAfterBattle = {14, 21, 63, 61, 83, 85, 87, 104, 105, 110, 118, 162, 50, 80, 135, 142, 39, 176, 183, 211};
const Ids kShops = {34, 70, 73, 163, 153, 189};

// What each mode adds between the owned lists and the common ones. World and Raid add nothing.
const std::pair<eGAME_MODE, Ids> kModeLists[] = {
    {eGAME_MODE::World, {}},
    {eGAME_MODE::Arena, {58, 57}},
    {eGAME_MODE::Colloseum, {77, 65}},
    {eGAME_MODE::HellGate, {30, 33, 197, 200}},
    {eGAME_MODE::HellGateHell, {30, 33, 197, 200}},
    {eGAME_MODE::DayPvP, {217, 216}},
    {eGAME_MODE::Raid, {}},
};

class Chains : public test::WebTest {
protected:
    Chains() { LogIn(); }

    // Without the requests that handlers send of their own accord.
    Ids TakeChainRequests() {
        Ids ids;
        // The order is kept, and taking the requests empties the record, so a loop can compare
        // each round on its own.
        for (const Id id : TakeRequests()) {
            if (id != Id::Connect && id != Id::AddMissionCount && id != Id::GetGuildMgrRequestList) {
                ids.push_back(ToInt(id));
            }
        }
        return ids;
    }

    // Checks that input is blocked between any two replies.
    void RunChain() {
        while (g_Http->GetChainMode() != ChainMode::None) {
            // A failed assertion leaves only this helper; the test that called it goes on.
            ASSERT_FALSE(IsInputEnabled());
            // Stops a chain that would go round for ever.
            ASSERT_LT(Web().Requests().size(), 100u);
            DeliverReplies();
        }
        Settle();
        EXPECT_TRUE(IsInputEnabled());
    }
};

TEST_F(Chains, TheAccountsValuesAreFollowedByEveryListInOrder) {
    for (const auto& [mode, lists] : kModeLists) {
        // The mode is read when the chain runs, so it has to be set before the request.
        g_pNStage->SetGameMode(mode);
        g_Http->SendGetUserInfoReq();
        DeliverReplies();
        EXPECT_EQ(g_Http->GetChainMode(), ChainMode::TitleLoad);
        RunChain();
        // 13 is the user info request itself, which comes before the chain it starts.
        EXPECT_EQ(TakeChainRequests(), Ids{13} + kOwned + lists + kAtLogin);
    }
    EXPECT_THAT(TakePopUps(), IsEmpty());
}

TEST_F(Chains, TheWayBackFromABattleSkipsWhatABattleCannotChange) {
    for (const auto& [mode, lists] : kModeLists) {
        g_pNStage->SetGameMode(mode);
        // The stamina mail is there to be cleared: it must be gone as soon as the chain is
        // started, before any reply.
        g_pNMyInfo->AddMailInfo({}, MailKind::Stamina);
        g_Http->SendGameToLobbyPacket();
        EXPECT_THAT(g_pNMyInfo->m_vecGiftStaminaMail, IsEmpty());
        EXPECT_THAT(TakeChainRequests(), ElementsAre(11)) << "one request at a time";
        RunChain();
        // Starts at 12 because 11 was already taken above.
        EXPECT_EQ(TakeChainRequests(), Ids{12} + lists + kAfterBattle);
    }
}

TEST_F(Chains, TheShopsAskForTheirSlotsOnlyWhenTheScreenIsAboutToOpen) {
    g_Http->SendEvShopPacket();
    RunChain();
    EXPECT_EQ(TakeChainRequests(), kShops);

    // Outside the lobby the end of the chain opens nothing.
    g_pNStage->SetSceneType(eSCENE_TYPE::Loading);
    screens::Switchboard().SetPendingUiType(eLOBBY_UI_TYPE::EventShop);
    g_Http->SendEvShopPacket();
    RunChain();
    // The same six lists as before, and 143 for the slots only after the last of them.
    EXPECT_EQ(TakeChainRequests(), kShops + Ids{143});
}

TEST_F(Chains, ARefusalOrAnUnreadableResultStillAdvances) {
    Web().ReplaceReply(Id::GetPvPShopList, {{"Result", -1}});
    // The body is a bare number where the handler expects a full reply, unlike the refusal above,
    // which is well formed.
    Web().ReplaceBody(Id::GetGuildShopList, server::EncodeReply(Id::GetGuildShopList, "-1"));
    g_Http->SendEvShopPacket();
    RunChain();
    // The list is the same as without the two bad replies, so neither is repeated or ends the
    // chain.
    EXPECT_EQ(TakeChainRequests(), kShops);
}

TEST_F(Chains, AfterTwoLostRequestsAndAnErrorEveryPopUpCanBeAnswered) {
    // 11 and 221 are both lost at first, and the chain waits at 11. The first resend brings 11
    // back and the chain runs on to 21, whose error ends it. 221 is still open and has its own
    // popup, so the second resend sends it alone.
    Web().Drop(Id::GetHeroList);
    Web().Drop(Id::GetServerDay);
    Web().ReplyWithError(Id::GetCaveList, Id::Error);
    g_Http->SendGameToLobbyPacket();
    g_Http->SendGetServerDayReq();
    Settle();
    EXPECT_TRUE(IsInputEnabled());
    EXPECT_THAT(TakePopUps(), testing::Contains(ePOPUP_TYPE::ResendRequest));
    EXPECT_EQ(g_Http->GetChainMode(), ChainMode::ReturnToLobby);

    g_Http->SendAgain();
    Settle();
    EXPECT_TRUE(IsInputEnabled());
    EXPECT_THAT(TakePopUps(), testing::IsSupersetOf({ePOPUP_TYPE::ResendRequest, ePOPUP_TYPE::Message}));
    EXPECT_EQ(g_Http->GetChainMode(), ChainMode::None);

    g_Http->SendAgain();
    Settle();
    EXPECT_THAT(TakePopUps(), IsEmpty());
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(TakeChainRequests(), (Ids{11, 221, 11, 12, 14, 21, 221}));
}

TEST_F(Chains, AResendBlocksInputAgainAndTheChainRunsToItsEnd) {
    Web().Drop(Id::GetColloseumShopList);
    g_Http->SendEvShopPacket();
    Settle();
    // The lost request must give back its block on input, or the popup that offers the resend
    // could not be answered.
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);

    g_Http->SendAgain();
    // Blocks are counted, and two are in place right after the resend. Both must be given back
    // before RunChain finds input open at its end.
    EXPECT_EQ(g_pNIndicator->GetCount(), 2);
    RunChain();
    // 73 stands twice, once lost and once sent again, and the chain goes on from there without
    // starting over.
    EXPECT_EQ(TakeChainRequests(), (Ids{34, 70, 73, 73, 163, 153, 189}));
}

TEST_F(Chains, AnErrorAboutAnotherRequestDoesNotEndTheChain) {
    // Connect is no part of a chain, so its error must leave the running one alone, though it
    // arrives in the middle of it.
    Web().ReplyWithError(Id::Connect, Id::Error);
    g_Http->SendConnectReq(true);
    g_Http->SendEvShopPacket();
    RunChain();
    EXPECT_EQ(TakeChainRequests(), kShops);
}

TEST_F(Chains, ANewChainReplacesARunningOneWithoutLockingInput) {
    g_Http->SendEvShopPacket();
    g_Http->SendGameToLobbyPacket();
    RunChain();
    // The first shop request was already on its way and is answered while the new chain runs. That
    // answer must neither send 70 nor push the new chain ahead by a step.
    EXPECT_EQ(TakeChainRequests(), Ids{34} + kOwned + kAfterBattle);
}

}  // namespace
