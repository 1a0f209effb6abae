// The story and the tutorials, played by touch: the first lesson across hub, world map, preparation and battle, the
// lessons after the first victory, a skip, a boss's story that holds the battle, and where each lesson points.
#include <algorithm>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NIndicator.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/BattleScenario.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/script/NScript.h"
#include "ui/popups/script/NUiGamePopUpScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

using PopUp = ePOPUP_TYPE;

enum DialogueTag { kTalkText = 24, kTalkButton = 25, kSkipButton = 26, kUiButton = 29 };
enum BattleTag { kAutoButton = 298 };
enum ResultTag { kLobbyButton = 129 };
// Of the question whether to go with a small party.
constexpr int kYesButton = 15;

enum Tutorial { kFirstBattle = 1, kFirstVictory = 2, kSummonHero = 3 };
constexpr int kFirstCity = 1;
constexpr int kFirstHero = 1;
constexpr int kFirstCityStory = NScript::kFirstStoryId + kFirstCity;
constexpr float kLongestBattle = 400;

class Story : public test::BattleScenario {
protected:
    static NUiGamePopUpScript* Dialogue() { return g_pNPopUpMgr->GetPopUp<NUiGamePopUpScript>(); }
    static NUiGameLobby* Hub() { return screens::Switchboard().getUiGameLobby(); }
    static NUiGameWorldMap* Map() { return screens::Switchboard().getUiGameWorldMap(); }
    static bool Plays(int tutorial) { return g_pNScript->GetIsPlayScript() && g_pNScript->GetTutorialID() == tutorial; }

    // Through the title as a newcomer who has not seen the prologue yet.
    void StartAsNewPlayer() {
        m_bFirstStart = true;
        LogIn(Preset::New);
        m_bFirstStart = false;
    }
    void BeforeFrame() override {
        if (m_bFirstStart) g_pNGameConfig->SetSeeOpening(false);
    }

    // Shows the whole message at once, then goes on.
    void ReadTalk(Caller caller = Caller::current()) {
        ASSERT_TRUE(RunUntil([] { return Dialogue() && IsVisible(Dialogue()->GetFindTagUi(kTalkButton)); }, 5, caller));
        auto* text = WidgetOf<NUiText>({Dialogue(), kTalkText}, caller);
        if (text->GetIsTyping()) Tap({Dialogue(), kTalkButton}, caller);
        Tap({Dialogue(), kTalkButton}, caller);
    }

    // Until the step's highlight is over its target, which happens once its message has been typed.
    void WaitForStep(int kind, Caller caller = Caller::current()) {
        ASSERT_TRUE(RunUntil(
            [kind] {
                return Dialogue() && Dialogue()->GetBtnType() == kind && IsVisible(Dialogue()->getUiBtnUi()) &&
                       g_pNIndicator->GetCount() == 0 &&
                       g_pNScript->GetScriptState() == NScript::eSCRIPT_STATE::Running;
            },
            10, caller));
        RunUntilIdle();
    }

    static bool IsVisible(const engine::Node* node) { return node && node->isVisible(); }

    int SetTutorialRequests() {
        const std::vector<Id> requests = TakeRequests();
        return static_cast<int>(std::ranges::count(requests, Id::SetTutorial));
    }

    bool m_bFirstStart = false;

    bool ServerKnows(int tutorial) {
        return WithAccount([tutorial](server::Account& account) { return account.tutorials.contains(tutorial); });
    }
};

TEST_F(Story, ANewPlayerIsLedIntoTheFirstBattleWinsItAndIsNotLedThereAgain) {
    StartAsNewPlayer();
    ASSERT_TRUE(IsPopUpShown(PopUp::Opening));
    Screenshot("story_prologue");
    Back();
    ASSERT_TRUE(RunUntil([] { return Plays(kFirstBattle); }));
    ASSERT_TRUE(RunUntil([] { return Dialogue() && Dialogue()->IsOpen(); }));
    RunSeconds(2);
    Screenshot("story_welcome");
    ReadTalk();

    WaitForStep(2);
    Screenshot("story_world_map_button");
    // Only the highlighted button listens.
    TapAt(test::MiddleOf(*Hub()->GetHeroBtn()));
    RunUntilIdle();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    EXPECT_EQ(Dialogue()->GetBtnType(), 2);
    Tap(Hub()->GetWorldMapBtn());

    WaitForStep(3);
    Screenshot("story_first_city");
    Tap(Map()->GetCityUiBtn(kFirstCity));
    WaitForStep(4);
    Tap(Map()->GetReadyBatteBtn());
    WaitForStep(5);
    Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kFirstHero));
    WaitForStep(6);
    Screenshot("story_go");
    Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->getUiBtnGoBattle());
    // The question about the small party is the player's own to answer while the lesson waits.
    RunUntilIdle();
    Tap({g_pNPopUpMgr->GetPopUp(PopUp::AskStartSmallParty), kYesButton});
    ASSERT_TRUE(RunUntilScene(eSCENE_TYPE::Battle));

    // The lesson ends before the fight.
    ReadTalk();
    ASSERT_TRUE(RunUntil([] { return !g_pNScript->GetIsPlayScript(); }));
    EXPECT_TRUE(g_pNMyInfo->GetIsEventID(kFirstBattle));
    EXPECT_FALSE(IsPopUpShown(PopUp::Script));
    Tap(kAutoButton);

    // The boss's story holds the battle until it has been told.
    ASSERT_TRUE(RunUntil([] { return Plays(kFirstCityStory); }, kLongestBattle));
    RunSeconds(1);
    const engine::Vec2 hero = g_pNCharMgr->getMainPlayer()->getPosition();
    RunSeconds(3);
    EXPECT_EQ(g_pNCharMgr->getMainPlayer()->getPosition(), hero);
    Screenshot("story_boss");
    ReadTalk();
    ReadTalk();
    ASSERT_TRUE(RunUntil([] { return !g_pNScript->GetIsPlayScript(); }));
    EXPECT_TRUE(g_pNMyInfo->GetIsEventID(kFirstCityStory));

    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::Result); }, kLongestBattle));
    RunUntil([] { return g_pNIndicator->GetCount() == 0; });
    RunSeconds(8);
    Tap(kLobbyButton);
    ASSERT_TRUE(RunUntilScene(eSCENE_TYPE::Lobby));

    // The victory's lessons follow one another.
    ASSERT_TRUE(RunUntil([] { return Plays(kFirstVictory); }));
    Screenshot("story_victory");
    ReadTalk();
    ReadTalk();
    ASSERT_TRUE(RunUntil([] { return Plays(kSummonHero); }));
    WaitForStep(7);
    Tap(Hub()->GetHeroBtn());
    ASSERT_TRUE(RunUntil([] { return !Plays(kSummonHero); }));
    for (const int tutorial : {kFirstBattle, kFirstVictory, kSummonHero})
        EXPECT_TRUE(ServerKnows(tutorial)) << tutorial;

    g_pNScript->StopScript();
    LogInAgain();
    RunSeconds(2);
    for (const int tutorial : {kFirstBattle, kFirstVictory, kSummonHero}) EXPECT_FALSE(Plays(tutorial)) << tutorial;
    g_pNScript->StopScript();
    RunUntilIdle();
}

TEST_F(Story, ASkippedLessonMarksEveryLessonThatIsNotDoneAndTheChainStillRuns) {
    StartAsNewPlayer();
    Back();
    ASSERT_TRUE(RunUntil([] { return Plays(kFirstBattle) && Dialogue() && Dialogue()->IsOpen(); }));
    RunSeconds(1);
    TakeRequests();
    int undone = 0;
    for (int id = 0; id <= NScript::kLastTutorialID; ++id) undone += g_pNMyInfo->GetIsEventID(id) ? 0 : 1;

    Tap({Dialogue(), kSkipButton});
    Settle();

    // One for each lesson not yet done, and the stopped lesson once more.
    EXPECT_EQ(SetTutorialRequests(), undone + 1);
    EXPECT_FALSE(g_pNScript->GetIsPlayScript());
    ASSERT_TRUE(RunUntil([] { return !IsPopUpShown(PopUp::Script); }));
    EXPECT_TRUE(ServerKnows(kFirstBattle));
    EXPECT_TRUE(ServerKnows(kFirstVictory));
}

}  // namespace
