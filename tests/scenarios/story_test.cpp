// The story and the tutorials, played by touch: the first lesson across hub, world map, preparation and battle, the
// lessons after the first victory, a skip, a boss's story that holds the battle, and where each lesson points.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NIndicator.h"
#include "data/TextTables.h"
#include "engine/io/FileUtils.h"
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

enum Tutorial { kFirstBattle = 1, kFirstVictory = 2, kSummonHero = 3, kRetryFirstCity = 26 };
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

TEST_F(Story, AfterTheFirstBattleIsLostTheWayBackIntoItIsShown) {
    LogIn(Preset::New);
    ASSERT_TRUE(RunUntil([] { return Plays(kFirstBattle); }));
    // The first lesson ended without the city being won.
    g_pNScript->StopScript();
    RunUntilIdle();
    ASSERT_TRUE(g_pNMyInfo->GetIsEventID(kFirstBattle));

    OpenFromHub(LobbyScreen::WorldMap);
    ASSERT_TRUE(RunUntil([] { return Plays(kRetryFirstCity); }));
    ReadTalk();
    WaitForStep(3);
    Tap(Map()->GetCityUiBtn(kFirstCity));
    WaitForStep(4);
    Tap(Map()->GetReadyBatteBtn());
    WaitForStep(48);
    EXPECT_EQ(Dialogue()->GetUiScriptBtn(48, 0), g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->getUiBtnGoBattle());
    Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->getUiBtnGoBattle());
    ASSERT_TRUE(RunUntil([] { return !g_pNScript->GetIsPlayScript(); }));
    EXPECT_TRUE(ServerKnows(kRetryFirstCity));
}

// Scripts of the test's own, written as the game reads them, in a folder that is searched first.
class StoryFiles : public Story {
protected:
    struct Entry {
        int id;
        int type;
        std::string text;
    };

    StoryFiles() {
        std::filesystem::create_directories(m_Folder);
        engine::FileUtils::instance().addSearchPath(m_Folder.string(), engine::FileUtils::Order::First);
    }
    ~StoryFiles() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder.parent_path(), ignored);
    }

    static void WriteI32(std::ofstream& out, std::int32_t value) {
        out.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // `count` and `length` below 0 stand for the true ones.
    void WriteFile(const std::filesystem::path& file, const std::vector<Entry>& entries, int count = -1,
                   int length = -1) {
        std::ofstream out(file, std::ios::binary);
        WriteI32(out, 0);
        WriteI32(out, count < 0 ? static_cast<int>(entries.size()) : count);
        for (const Entry& entry : entries) {
            WriteI32(out, entry.id);
            WriteI32(out, entry.type);
            WriteI32(out, length < 0 ? static_cast<int>(entry.text.size()) : length);
            out << entry.text;
        }
        out.close();
        engine::FileUtils::instance().purgeCachedPaths();
    }
    void Write(const std::string& name, const std::vector<Entry>& entries, int count = -1, int length = -1) {
        WriteFile(m_Folder / name, entries, count, length);
    }

    static std::string Talk(int msgId) { return R"({"MsgID":")" + std::to_string(msgId) + R"("})"; }
    // The whole message of the talk on show.
    static std::string Message() {
        auto* text = Dialogue() ? dynamic_cast<NUiText*>(Dialogue()->GetFindTagUi(kTalkText)) : nullptr;
        if (text && text->GetIsTyping()) text->SetEndTyping();
        return text ? text->GetText() : "";
    }

    const std::filesystem::path m_Folder =
        std::filesystem::temp_directory_path() / ("story_test_" + std::to_string(::getpid())) / "scripts";
};

TEST_F(StoryFiles, AScriptThatIsMalformedOrNamesAPathIsNotPlayed) {
    LogIn(Preset::Veteran);
    const std::vector<Entry> talk = {{1, 0, Talk(16001)}};
    Write("short.nscr", talk, 3);
    Write("long.nscr", talk, -1, 4000);
    Write("empty.nscr", {});
    WriteFile(m_Folder.parent_path() / "outside.nscr", talk);
    for (const char* name : {"short.nscr", "long.nscr", "empty.nscr", "missing.nscr", "../outside.nscr"}) {
        g_pNScript->PlayScript(name, 1500);
        RunFrames(2);
        EXPECT_FALSE(g_pNScript->GetIsPlayScript()) << name;
        EXPECT_FALSE(IsPopUpShown(PopUp::Script)) << name;
    }
}

TEST_F(StoryFiles, EntriesThatWouldNeverMoveOnGoOnAndACycleOfFilesEnds) {
    LogIn(Preset::Veteran);
    constexpr int kUnknownType = 9;
    Write("odd.nscr", {{1, 1, "{}"},
                       {2, kUnknownType, "{}"},
                       {3, 0, "not json"},
                       {4, 3, R"({"WaitSec":"0"})"},
                       {5, 4, R"({"CharID":"101"})"},
                       {6, 0, Talk(16011)}});
    g_pNScript->PlayScript("odd.nscr", 1500);
    RunFrames(8);
    EXPECT_EQ(Message(), g_pNTblScript->GetString(16011));

    g_pNScript->StopScript();
    Write("loop_a.nscr", {{1, 2, R"({"FileName":"loop_b.nscr"})"}});
    Write("loop_b.nscr", {{1, 2, R"({"FileName":"loop_a.nscr"})"}});
    Write("lost.nscr", {{1, 2, R"({"FileName":"nowhere.nscr"})"}});
    Write("escape.nscr", {{1, 2, R"({"FileName":"../outside.nscr"})"}});
    for (const char* name : {"loop_a.nscr", "lost.nscr", "escape.nscr"}) {
        g_pNScript->PlayScript(name, 1501);
        RunFrames(3);
        EXPECT_FALSE(g_pNScript->GetIsPlayScript()) << name;
        EXPECT_FALSE(IsPopUpShown(PopUp::Script)) << name;
    }
}

TEST_F(StoryFiles, AStoppedWaitDoesNotMoveTheNextScriptOn) {
    LogIn(Preset::Veteran);
    Write("wait.nscr", {{1, 3, R"({"WaitSec":"2"})"}, {2, 0, Talk(16001)}});
    Write("two.nscr", {{1, 0, Talk(16011)}, {2, 0, Talk(16012)}});
    g_pNScript->PlayScript("wait.nscr", 1500);
    RunSeconds(1);
    g_pNScript->StopScript();
    g_pNScript->PlayScript("two.nscr", 1501);
    RunSeconds(3);
    EXPECT_EQ(Message(), g_pNTblScript->GetString(16011));
    g_pNScript->StopScript();
    RunUntilIdle();
}

TEST_F(StoryFiles, ATalkWithoutButtonsHighlightsNothingOfTheStepBefore) {
    LogIn(Preset::Veteran);
    Write("steps.nscr", {{1, 0, R"({"MsgID":"-1","BTNS":[{"BtnType":"52","BtnNextID":"-1"}]})"}, {2, 0, Talk(16001)}});
    g_pNScript->PlayScript("steps.nscr", 1500);
    WaitForStep(52);
    Screenshot("story_step");
    Tap(Hub()->GetNationFlagBtn());
    ASSERT_TRUE(RunUntil([] { return Dialogue()->GetBtnType() == 0; }));
    EXPECT_FALSE(IsVisible(Dialogue()->getUiBtnUi()));
    EXPECT_TRUE(IsVisible(Dialogue()->GetFindTagUi(kTalkButton)));
    g_pNScript->StopScript();
    RunUntilIdle();
}

TEST_F(StoryFiles, AnEndedLessonLeadsToTheNextOneThatIsDue) {
    LogIn(Preset::Veteran);
    const std::vector<Entry> talk = {{1, 0, Talk(16001)}};
    Write("tutorial39.nscr", talk);
    Write("tutorial03.nscr", talk);
    // The veteran has done every lesson; these are taken back for the chain to choose from.
    g_pNMyInfo->m_nUserLevel = 4;
    for (const int id : {18, 19, 39, 3}) std::erase(g_pNMyInfo->m_vecEventID, id);

    g_pNScript->PlayScript("tutorial39.nscr", 37);
    g_pNScript->StopScript();
    EXPECT_TRUE(Plays(39));
    EXPECT_TRUE(IsPopUpShown(PopUp::Script));

    g_pNScript->StopScript();
    g_pNMyInfo->AddEventID(3);
    g_pNScript->PlayScript("tutorial03.nscr", 2);
    g_pNScript->StopScript();
    EXPECT_FALSE(g_pNScript->GetIsPlayScript());
    RunUntilIdle();
    EXPECT_FALSE(IsPopUpShown(PopUp::Script));
}

TEST_F(StoryFiles, AHelpPictureEndsTheScriptInAnyLanguageButTheOneItWasDrawnFor) {
    LogIn(Preset::Veteran);
    Write("help.nscr",
          {{1, 0, R"({"MsgID":"16001","HelpImgFile":"ui_lobby_new","HelpImgIdx":"2"})"}, {2, 0, Talk(16011)}});
    g_pNScript->PlayScript("help.nscr", 1500);
    RunFrames(2);
    EXPECT_FALSE(g_pNScript->GetIsPlayScript());
    RunUntilIdle();
}

// Every target whose screen is built resolves to a widget of it, and the lesson goes on.
TEST_F(StoryFiles, EachTargetOfABuiltScreenIsFound) {
    LogIn(Preset::Veteran);
    Write("hold.nscr", {{1, 0, Talk(16001)}});
    const auto found = [this](const std::vector<std::pair<int, int>>& targets) {
        for (const auto& [kind, arg] : targets) {
            if (!g_pNScript->GetIsPlayScript()) g_pNScript->PlayScript("hold.nscr", 1500);
            ASSERT_TRUE(Dialogue());
            EXPECT_NE(Dialogue()->GetUiScriptBtn(kind, arg), nullptr) << kind;
            EXPECT_TRUE(g_pNScript->GetIsPlayScript()) << kind;
        }
    };
    const auto stop = [this] {
        g_pNScript->StopScript();
        RunUntilIdle();
    };
    found({{2, 0}, {7, 0}, {14, 0}, {15, 0}, {36, 0}, {37, 0}, {38, 0}, {39, 0}, {52, 0}, {61, 0}, {63, 0}});
    stop();

    OpenFromHub(LobbyScreen::Inven);
    RunUntilIdle();
    found({{8, 0}, {9, 0}, {11, 0}, {13, 0}, {28, 1}, {29, 0}, {40, 0}, {53, 0}, {67, 0}, {10, 0}});
    found({{12, 0}, {31, 0}, {30, 0}, {32, 0}, {55, 0}});
    stop();

    const auto backToHub = [this] {
        Back();
        ASSERT_TRUE(RunUntil([] { return CurrentScreen() == LobbyScreen::Hub && g_pNIndicator->GetCount() == 0; }));
        RunUntilIdle();
    };
    backToHub();

    const std::pair<LobbyScreen, std::vector<std::pair<int, int>>> kScreens[] = {
        {LobbyScreen::Gotcha, {{16, 0}}},
        {LobbyScreen::Cave, {{49, 0}, {49, 1}}},
        {LobbyScreen::HellGate, {{46, 0}}},
        {LobbyScreen::SingleMode, {{62, 0}}},
    };
    for (const auto& [screen, targets] : kScreens) {
        OpenFromHub(screen);
        RunUntilIdle();
        found(targets);
        stop();
        backToHub();
    }

    OpenFromHub(LobbyScreen::WorldMap);
    RunUntilIdle();
    found({{3, 9}, {44, 0}, {45, 0}, {57, 0}, {58, 0}, {60, 0}});
    found({{4, 0}});
    stop();
    PrepareBattle(eGAME_MODE::World, {2, 3});
    g_pNPopUpMgr->AddPopUp(PopUp::Ready);
    RunUntil([] { return IsPopUpShown(PopUp::Ready); });
    RunUntilIdle();
    // The hero list's buttons (kinds 5, 47 and 50) are met on the way into the first battle above.
    found({{6, 0}, {48, 0}, {51, 0}});
    stop();

    g_pNPopUpMgr->ClosePopUp(PopUp::Ready);
    RunUntilIdle();
    StartStage(1, {1, 2, 3, 4});
    found({{17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {34, 0}, {35, 0}});
    stop();
}

}  // namespace
