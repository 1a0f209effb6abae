// Lost transfers and server errors, as the player meets them: every popup that they open can be answered.
#include "battle/stage/NStage.h"
#include "core/NIndicator.h"
#include "data/GameText.h"
#include "tests/support/BattleScenario.h"

namespace {

using testing::ElementsAre;
using PopUp = ePOPUP_TYPE;

enum MessageTag { kMessageTitle = 10, kMessage = 11, kConfirm = 15 };
enum ResultTag { kLobbyButton = 129 };
enum TitleString { kResend = 5 };

// Plays whole trips over a web server that can be told to lose or refuse a request. Each Drop
// loses one transfer of the named request, so a request dropped twice fails on its first resend as
// well.
class Connection : public test::BattleScenario {
protected:
    // Until the result popup's buttons can be pressed.
    void LoseABattle() {
        StartStage(2, {1, 2});
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
        g_pNStage->SetGameState(eGAME_STATE::Defeat);
        RunUntil([] { return IsPopUpShown(PopUp::Result) && g_pNIndicator->GetCount() == 0; });
        // Empties the record of requests, so that a test's first list holds nothing from the login
        // or the battle.
        TakeRequests();
    }

    // The default argument is evaluated where Resend is called, so a failed text check or tap can
    // be reported at the test's own line. A failed ASSERT leaves this helper but not the test.
    void Resend(Caller caller = Caller::current()) {
        ASSERT_TRUE(IsPopUpShown(PopUp::ResendRequest));
        EXPECT_EQ(TextOf(kMessage, caller), TitleText(kResend));
        Tap(kConfirm, caller);
    }
};

TEST_F(Connection, TheWayBackFromABattleSurvivesTwoLostTransfersAndAnError) {
    LogIn();
    LoseABattle();
    Web().Drop(Id::GetItemList);
    Web().Drop(Id::GetServerDay);
    Web().ReplyWithError(Id::GetCaveList, Id::Error);

    Tap(kLobbyButton);
    // Sent beside the button's own chain of requests, so that two lost transfers wait for an
    // answer at once.
    g_Http->SendGetServerDayReq();
    RunUntilIdle();
    Screenshot("connection_resend");
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::GetHeroList, Id::GetItemList, Id::GetServerDay));

    Resend();
    // The resent item list goes through and the chain moves on by itself to the cave list, where
    // the error stops it. The lost server day is still waiting and is offered after the error is
    // confirmed.
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::GetItemList, Id::GetMapInfo, Id::GetCaveList));
    EXPECT_FALSE(IsPopUpShown(PopUp::Indigator));
    Screenshot("connection_error");
    EXPECT_EQ(TextOf(kMessageTitle), "Error");
    EXPECT_EQ(TextOf(kMessage), "Recv Error_0, Protocol : 21");
    Tap(kConfirm);

    Resend();
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::GetServerDay));
    EXPECT_FALSE(IsPopUpShown(PopUp::ResendRequest));

    // The error ended the first trip, so the button of the result must still work for a second
    // one.
    Tap(kLobbyButton);
    RunUntilScene(eSCENE_TYPE::Lobby);
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
}

TEST_F(Connection, ARequestThatIsLostAgainIsOfferedAgain) {
    Web().Drop(Id::GetMapInfo);
    Web().Drop(Id::GetMapInfo);
    SetPreset(Preset::Veteran);
    Launch();
    RunUntil([] { return IsPopUpShown(PopUp::ResendRequest); });
    RunUntilIdle();

    Resend();
    // Passes only if the second loss has opened the offer anew; the third transfer is answered.
    Resend();
    RunUntilScene(eSCENE_TYPE::Lobby);
}

// The wait for the social profile lasts into the lobby, which must not keep the offer from being answered.
TEST_F(Connection, ARequestLostAtTheTitleCanBeResentWhileTheSocialProfileIsAwaited) {
    m_Java.facebook.hasToken = true;
    Web().Drop(Id::GetMyGuildInfo);
    SetPreset(Preset::Veteran);
    Launch();
    RunUntil([] { return IsPopUpShown(PopUp::ResendRequest); });
    RunUntilIdle();

    Resend();
    RunUntilScene(eSCENE_TYPE::Lobby);
}

}  // namespace
