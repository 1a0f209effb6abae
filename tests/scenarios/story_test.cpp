// The story and the tutorials, played by touch: the first lesson across hub, world map, preparation and battle, the
// lessons after the first victory, a skip, a boss's story that holds the battle, and where each lesson points.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "battle/ui/NUiGameBattle.h"
#include "battle/ui/NUiGameHp.h"
#include "core/NGameConfig.h"
#include "core/NIndicator.h"
#include "core/NLobby.h"
#include "data/TextTables.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "sandbox/server/model/Account.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/BattleScenario.h"
#include "ui/lists/items/NUiScrollItemInfo.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/generic/NUiGamePopUp.h"
#include "ui/popups/script/NScript.h"
#include "ui/popups/script/NUiGamePopUpScript.h"
#include "ui/screens/cave/NUiGameCave.h"
#include "ui/screens/gacha/NUiGameGotcha.h"
#include "ui/screens/hellgate/NUiGameHellGate.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/screens/single/NUiGameSingleMode.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/animation/NVrAniAction.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiClipPane.h"
#include "ui/toolkit/widgets/NUiScrollView.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

using PopUp = ePOPUP_TYPE;

enum DialogueTag {
    kDarkening = 2,
    kMessagePane = 5,
    kFirstSpeaker = 13,
    kSecondSpeaker = 17,
    kThirdSpeaker = 21,
    kTalkText = 24,
    kTalkButton = 25,
    kSkipButton = 26,
    kUiButton = 29,
    kChoiceButton = 34
};
enum BattleTag { kHeroPanel = 2, kLeftButton = 246, kRightButton = 247, kAttackButton = 249, kAutoButton = 298 };
// The lesson's steps that frame a button of the battle.
enum BattleStep { kContinueStep = 0, kWalkLeftStep = 19, kWalkRightStep = 20, kStrikeStep = 21 };
enum ResultTag { kLobbyButton = 129 };
// The hub's top bar, over every lobby screen.
constexpr float kTopBarHeight = 76;
// Of the question whether to go with a small party.
constexpr int kYesButton = 15;
constexpr int kYesCaption = 17;

enum Tutorial {
    kFirstBattle = 1,
    kFirstVictory = 2,
    kSummonHero = 3,
    kPutOnItem = 10,
    kRetryFirstCity = 26,
    kSummon = 47
};
enum Item { kWornSword = 1010, kRoyalSword = 1014, kRoyalRing = 2004, kHealingBanner = 5005 };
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
        ExpectTheMessageClearOfTheTarget(kind, caller);
    }

    // The message leaves in sight what the step points at.
    void ExpectTheMessageClearOfTheTarget(int kind, Caller caller) {
        const engine::Rect target = Dialogue()->getUiBtnUi()->getWorldBoundingBox();
        const engine::Rect message = WidgetOf({Dialogue(), kMessagePane}, caller)->getWorldBoundingBox();
        EXPECT_FALSE(IsVisible(Dialogue()->GetFindTagUi(kMessagePane)) && message.intersects(target))
            << "the message of step " << kind << " covers its target, at " << caller.file_name() << ":"
            << caller.line();
    }

    // A player who reads a step's words as they are typed, a letter every 0.08 s, taps what they point at half a second
    // after its name has come up, and the tap is not lost: a step's target answers only once its words are typed.
    void ReadUpTo(int kind, std::string_view name, Caller caller = Caller::current()) {
        constexpr float kSecondsPerLetter = 0.08f;
        constexpr float kReacts = 0.5f;
        ASSERT_TRUE(RunUntil(
            [kind] {
                auto* text = Dialogue() ? dynamic_cast<NUiText*>(Dialogue()->GetFindTagUi(kTalkText)) : nullptr;
                return text && Dialogue()->GetBtnType() == kind && text->GetIsTyping() &&
                       g_pNScript->GetScriptState() == NScript::eSCRIPT_STATE::Running;
            },
            10, caller));
        const std::string words = TextOf({Dialogue(), kTalkText}, caller);
        const size_t at = words.find(name);
        ASSERT_NE(at, std::string::npos) << words << ", at " << caller.file_name() << ":" << caller.line();
        RunSeconds(static_cast<float>(at + name.size()) * kSecondsPerLetter + kReacts);
        ASSERT_TRUE(IsVisible(Dialogue()->getUiBtnUi()))
            << "\"" << words << "\" still types after naming " << name << ", so a tap on it is lost, at "
            << caller.file_name() << ":" << caller.line();
        ExpectTheMessageClearOfTheTarget(kind, caller);
    }

    // What the lesson shows before the monsters come, done as it is shown: a walk to the mark with the framed arrow,
    // a tap on the framed sword, a talk read. A newcomer turns round in the fight only once he has been shown how. The
    // steps are photographed under the name `shots`.
    // With `leaveTheLastTalk` it stops at the talk that sends the player off to fight, typed out and not yet read.
    void FollowTheLessonInTheBattle(std::string_view shots, Caller caller = Caller::current(),
                                    bool leaveTheLastTalk = false) {
        for (int shown = 0; g_pNScript->GetIsPlayScript(); ++shown) {
            ASSERT_LT(shown, kMostLessonEntries) << caller.file_name() << ":" << caller.line();
            ASSERT_TRUE(RunUntil([] { return Dialogue() != nullptr; }, kPatience, caller));
            const int kind = Dialogue()->GetBtnType();
            if (kind == kWalkLeftStep || kind == kWalkRightStep || kind == kStrikeStep) {
                // The hero's health and mana stay in sight above the lesson's words.
                const engine::Rect bars =
                    WidgetOf({g_pNStage->GetUiGameBattle(), kHeroPanel}, caller)->getWorldBoundingBox();
                const engine::Rect message = WidgetOf({Dialogue(), kMessagePane}, caller)->getWorldBoundingBox();
                EXPECT_FALSE(message.intersects(bars))
                    << "the message of step " << kind << " covers the hero's bars, at " << caller.file_name() << ":"
                    << caller.line();
            }
            if (kind == kWalkLeftStep || kind == kWalkRightStep) {
                if (m_bHoldsOnceHeHasReadTheArrow) {
                    HoldOnceTheArrowIsRead(caller);
                    Screenshot(fmt::format("{}_step_{}_as_read", shots, kind));
                } else {
                    WaitForStep(kind, caller);
                    Screenshot(fmt::format("{}_step_{}", shots, kind));
                    ExpectTheMarkOnTheGround(caller);
                    RunSeconds(m_fReadsBeforeWalking);
                }
                const float from = g_pNCharMgr->getMainPlayer()->getPositionX();
                const int finger = kind == kWalkLeftStep ? m_nTurningFinger : 0;
                const engine::Vec2 at =
                    test::MiddleOf(*WidgetOf(kind == kWalkLeftStep ? kLeftButton : kRightButton, caller));
                engine::Director::instance().getInput().touch(engine::TouchPhase::Began, finger, at);
                RunSeconds(0.5f);
                const float walked = g_pNCharMgr->getMainPlayer()->getPositionX() - from;
                EXPECT_GT(kind == kWalkLeftStep ? -walked : walked, 20)
                    << "the first hold at step " << kind << " did not walk the hero, at " << caller.file_name() << ":"
                    << caller.line();
                ASSERT_TRUE(RunUntil([kind] { return !Dialogue() || Dialogue()->GetBtnType() != kind; }, 10, caller));
                if (m_bLiftsOnceTheNextStepIsShown) {
                    RunUntil([] {
                        return Dialogue() && IsVisible(Dialogue()->getUiBtnUi()) &&
                               g_pNScript->GetScriptState() == NScript::eSCRIPT_STATE::Running;
                    });
                    RunSeconds(1);
                }
                engine::Director::instance().getInput().touch(engine::TouchPhase::Ended, finger, at);
                m_bShownHowToTurn = m_bShownHowToTurn || kind == kWalkLeftStep;
            } else if (kind == kStrikeStep) {
                WaitForStep(kind, caller);
                Screenshot(fmt::format("{}_step_{}", shots, kind));
                Tap(kAttackButton, caller);
            } else if (leaveTheLastTalk && kind == kContinueStep) {
                ASSERT_TRUE(RunUntil([] { return IsVisible(Dialogue()->GetFindTagUi(kTalkButton)); }, 5, caller));
                auto* text = WidgetOf<NUiText>({Dialogue(), kTalkText}, caller);
                if (text->GetIsTyping()) text->SetEndTyping();
                return;
            } else {
                ReadTalk(caller);
            }
            RunUntilIdle();
        }
    }

    // The player reads a step's words as they are typed, at the dialogue's pace of a letter every 0.08 s, and holds
    // the arrow half a second after the word "arrow" has come up.
    void HoldOnceTheArrowIsRead(Caller caller) {
        constexpr float kSecondsPerLetter = 0.08f;
        constexpr float kReacts = 0.5f;
        const std::string words = TextOf({Dialogue(), kTalkText}, caller);
        const size_t arrow = words.find("arrow");
        ASSERT_NE(arrow, std::string::npos) << words;
        RunSeconds(static_cast<float>(arrow + std::string_view("arrow").size()) * kSecondsPerLetter + kReacts);
    }

    // The mark of where to walk to points at the ground there, below the hero's middle, not into the sky.
    static void ExpectTheMarkOnTheGround(Caller caller) {
        const auto effects = g_pNEffectMgr->GetEffects();
        const auto mark = std::ranges::find_if(effects, [](const NObject_Effect* effect) {
            return effect->GetEffectType() == EffectType::Pointer && effect->GetAniVrAction();
        });
        ASSERT_NE(mark, effects.end()) << caller.file_name() << ":" << caller.line();
        const engine::Rect drawn = (*mark)->GetAniVrAction()->GetContentSize();
        const engine::Rect hero = g_pNCharMgr->getMainPlayer()->getWorldBoundingBox();
        EXPECT_LT(drawn.minY(), hero.midY())
            << "the mark at " << drawn.minY() << ".." << drawn.maxY() << " floats above the hero at " << hero.minY()
            << ".." << hero.maxY() << ", at " << caller.file_name() << ":" << caller.line();
    }

    // What a figure on the stage draws, in the world.
    static std::optional<engine::Rect> DrawnBox(const engine::Node& node) {
        std::optional<engine::Rect> box;
        for (const auto& child : node.getChildren()) {
            if (!child->isVisible()) continue;
            if (child->getContentSize().width > 0 && child->getContentSize().height > 0)
                box = box ? box->united(child->getWorldBoundingBox()) : child->getWorldBoundingBox();
            if (const auto inner = DrawnBox(*child)) box = box ? box->united(*inner) : *inner;
        }
        return box;
    }

    // The figures who tell a story in the battle leave in sight the fighters on the screen and the bars over them.
    void ExpectTheFiguresClearOfTheFighters(Caller caller) {
        ASSERT_TRUE(RunUntil([] { return Dialogue() && IsVisible(Dialogue()->GetFindTagUi(kTalkButton)); }, 5, caller));
        const float width = engine::Director::instance().getVisibleSize().width;
        int figures = 0;
        for (const int pane : {kFirstSpeaker, kSecondSpeaker, kThirdSpeaker}) {
            const engine::Node* figure = Dialogue()->GetFindTagUi(pane);
            const auto drawn = IsVisible(figure) ? DrawnBox(*figure) : std::nullopt;
            if (!drawn) continue;
            ++figures;
            for (const auto& other : g_pNCharMgr->GetCharList()) {
                if (other->IsDie() || (!other->IsEnemy() && other.get() != g_pNCharMgr->getMainPlayer())) continue;
                const engine::Rect body = other->getWorldBoundingBox();
                if (body.maxX() < 0 || body.minX() > width) continue;
                const engine::Rect bar = other->getUiGameHp() ? other->getUiGameHp()->GetBarRect() : engine::Rect();
                EXPECT_FALSE(drawn->intersects(body) || (bar.size.width > 0 && drawn->intersects(bar)))
                    << "the figure " << pane << " at " << drawn->minX() << ".." << drawn->maxX() << " x "
                    << drawn->minY() << ".." << drawn->maxY() << " covers character " << other->GetHeroID() << " at "
                    << body.minX() << ".." << body.maxX() << " x " << body.minY() << ".." << body.maxY()
                    << " or its bar at " << bar.minY() << ".." << bar.maxY() << ", at " << caller.file_name() << ":"
                    << caller.line();
            }
        }
        EXPECT_GT(figures, 0) << caller.file_name() << ":" << caller.line();
    }

    static bool IsVisible(const engine::Node* node) { return node && node->isVisible(); }

    // A new player whose first lesson ended without the city being won opens the world map, where the lesson on the
    // way back into the first city starts.
    void OpenTheMapWhereTheWayBackStarts(Caller caller = Caller::current()) {
        LogIn(Preset::New);
        ASSERT_TRUE(RunUntil([] { return Plays(kFirstBattle); }, kPatience, caller));
        g_pNScript->StopScript();
        RunUntilIdle();
        ASSERT_TRUE(g_pNMyInfo->GetIsEventID(kFirstBattle)) << caller.file_name() << ":" << caller.line();
        OpenFromHub(LobbyScreen::WorldMap);
        ASSERT_TRUE(RunUntil([] { return Plays(kRetryFirstCity); }, kPatience, caller));
    }

    int SetTutorialRequests() {
        const std::vector<Id> requests = TakeRequests();
        return static_cast<int>(std::ranges::count(requests, Id::SetTutorial));
    }

    bool m_bFirstStart = false;
    bool m_bShownHowToTurn = false;
    // How long the player reads a walking step's message, once it is typed, before he holds its arrow.
    float m_fReadsBeforeWalking = 0;
    // Whether he keeps his thumb on the arrow of a walk that is done until the next step's message is shown.
    bool m_bLiftsOnceTheNextStepIsShown = false;
    // The id of the finger that holds the left arrow; the right arrow's is 0.
    int m_nTurningFinger = 0;
    // Whether he holds a walking step's arrow as soon as he has read that word, whether or not the rest is typed.
    bool m_bHoldsOnceHeHasReadTheArrow = false;
    static constexpr int kMostLessonEntries = 20;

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

    ASSERT_NO_FATAL_FAILURE(ReadUpTo(2, "world map"));
    Screenshot("story_world_map_button");
    // Only the highlighted button listens.
    TapAt(test::MiddleOf(*Hub()->GetHeroBtn()));
    RunUntilIdle();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    EXPECT_EQ(Dialogue()->GetBtnType(), 2);
    Tap(Hub()->GetWorldMapBtn());

    WaitForStep(3);
    Screenshot("story_first_city");
    // The lesson's message at the top leaves the top bar, with its back button and title, in sight.
    EXPECT_LE(WidgetOf(kTalkText)->getParent()->getWorldBoundingBox().maxY(),
              engine::Director::instance().getVisibleSize().height - kTopBarHeight);
    Tap(Map()->GetCityUiBtn(kFirstCity));
    ASSERT_NO_FATAL_FAILURE(ReadUpTo(4, "Battle"));
    Screenshot("story_battle_button");
    Tap(Map()->GetReadyBatteBtn());
    ASSERT_NO_FATAL_FAILURE(ReadUpTo(5, "Aldric"));
    Screenshot("story_party");
    Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kFirstHero));
    ASSERT_NO_FATAL_FAILURE(ReadUpTo(6, "Battle"));
    Screenshot("story_go");
    // "Aldric is in" is said with his card in sight.
    EXPECT_FALSE(
        WidgetOf({Dialogue(), kMessagePane})
            ->getWorldBoundingBox()
            .intersects(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kFirstHero)->getWorldBoundingBox()))
        << "the message covers the chosen hero's card";
    const std::string goAlone = TextOf({Dialogue(), kTalkText});
    Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->getUiBtnGoBattle());
    // The question about the small party is the player's own to answer while the lesson waits.
    RunUntilIdle();
    // The lesson names the button that answers it as the question shows it.
    const std::string yes = TextOf({g_pNPopUpMgr->GetPopUp(PopUp::AskStartSmallParty), kYesCaption});
    EXPECT_NE(goAlone.find(" " + yes + " "), std::string::npos) << goAlone << " / " << yes;
    Tap({g_pNPopUpMgr->GetPopUp(PopUp::AskStartSmallParty), kYesButton});
    ASSERT_TRUE(RunUntilScene(eSCENE_TYPE::Battle));

    // The lesson shows how to walk, turn round and strike, and ends before the fight.
    ASSERT_NO_FATAL_FAILURE(FollowTheLessonInTheBattle("story"));
    EXPECT_TRUE(m_bShownHowToTurn);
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
    ASSERT_TRUE(RunUntil([] { return IsVisible(Dialogue()->GetFindTagUi(kTalkButton)); }));
    RunSeconds(1);
    Screenshot("story_boss_answer");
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
    // The guide of the lesson before goes on talking: she stands on the stage once.
    int figures = 0;
    for (const int pane : {kFirstSpeaker, kSecondSpeaker, kThirdSpeaker}) {
        const engine::Node* speaker = Dialogue()->GetFindTagUi(pane);
        figures += IsVisible(speaker) && !speaker->getChildren().empty() ? 1 : 0;
    }
    EXPECT_EQ(figures, 1);
    Tap(Hub()->GetHeroBtn());
    ASSERT_TRUE(RunUntil([] { return !Plays(kSummonHero); }));

    // On the heroes' screen the next lesson puts the sword from the bag on, in place of the one the hero wears.
    ASSERT_TRUE(RunUntil([] { return Plays(kPutOnItem); }));
    WaitForStep(54);
    Screenshot("story_bag");
    NUiGameInven* inven = screens::Switchboard().getUiGameInven();
    // Strong gear is spoken of while what the hero wears stays in sight.
    const engine::Rect message = WidgetOf({Dialogue(), kMessagePane})->getWorldBoundingBox();
    for (const EquipSlot slot : {EquipSlot::Weapon, EquipSlot::Armor}) {
        EXPECT_FALSE(message.intersects(inven->GetEquipItemBtn(static_cast<int>(slot))->getWorldBoundingBox()))
            << "the message covers equip slot " << static_cast<int>(slot);
    }
    Tap(inven->GetItemUiBtnID(kWornSword));
    ASSERT_NO_FATAL_FAILURE(ReadUpTo(55, "Equip"));
    Screenshot("story_bag_equip");
    // The sword in the bag and the one the hero wears stay in sight while the words compare them.
    const engine::Rect compares = WidgetOf({Dialogue(), kMessagePane})->getWorldBoundingBox();
    EXPECT_FALSE(compares.intersects(inven->GetItemUiBtnID(kWornSword)->getWorldBoundingBox()))
        << "the message covers the sword in the bag";
    EXPECT_FALSE(
        compares.intersects(inven->GetEquipItemBtn(static_cast<int>(EquipSlot::Weapon))->getWorldBoundingBox()))
        << "the message covers the sword that the hero wears";
    Tap(inven->GetItemEquipBtn());
    WaitForStep(56);
    auto* question = dynamic_cast<NUiGamePopUp*>(g_pNPopUpMgr->GetPopUp(PopUp::AskEquipItem));
    ASSERT_NE(question, nullptr);
    Tap(question->getUiBtnRight());
    ASSERT_TRUE(RunUntil([] { return !Plays(kPutOnItem); }));
    EXPECT_EQ(g_pNMyInfo->GetCharInfoNID(kFirstHero)->EquipItem[EquipSlot::Weapon].nID, kWornSword);
    EXPECT_EQ(g_pNMyInfo->GetCharInfoNID(kFirstHero)->EquipItem[EquipSlot::Weapon].nPlus, 3);
    for (const int tutorial : {kFirstBattle, kFirstVictory, kSummonHero, kPutOnItem})
        EXPECT_TRUE(ServerKnows(tutorial)) << tutorial;

    g_pNScript->StopScript();
    LogInAgain();
    RunSeconds(2);
    for (const int tutorial : {kFirstBattle, kFirstVictory, kSummonHero, kPutOnItem})
        EXPECT_FALSE(Plays(tutorial)) << tutorial;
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
    ASSERT_NO_FATAL_FAILURE(OpenTheMapWhereTheWayBackStarts());
    ASSERT_TRUE(RunUntil([] { return Dialogue() && Dialogue()->IsOpen(); }));
    RunSeconds(4);
    Screenshot("story_way_back");
    ReadTalk();
    WaitForStep(3);
    Tap(Map()->GetCityUiBtn(kFirstCity));
    WaitForStep(4);
    Tap(Map()->GetReadyBatteBtn());
    // Its last words leave the party to the player.
    ReadTalk();
    ASSERT_TRUE(RunUntil([] { return !g_pNScript->GetIsPlayScript(); }));
    EXPECT_TRUE(ServerKnows(kRetryFirstCity));
}

// A player who skipped the lessons has chosen nobody. The way back into the first city still comes on the world map,
// as it does while that city is not won, and at the party screen it lets him choose who goes.
TEST_F(Story, AfterASkipTheWayBackLetsThePlayerChooseHisPartyAtTheEnd) {
    StartAsNewPlayer();
    Back();
    ASSERT_TRUE(RunUntil([] { return Plays(kFirstBattle) && Dialogue() && Dialogue()->IsOpen(); }));
    RunSeconds(1);
    Tap({Dialogue(), kSkipButton});
    Settle();
    OpenFromHub(LobbyScreen::WorldMap);
    ASSERT_TRUE(RunUntil([] { return Plays(kRetryFirstCity); }));
    ReadTalk();
    WaitForStep(3);
    Tap(Map()->GetCityUiBtn(kFirstCity));
    WaitForStep(4);
    Tap(Map()->GetReadyBatteBtn());
    auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(g_pNMyInfo->GetPartyCount(), 0);
    ASSERT_TRUE(RunUntil([] { return Dialogue() && IsVisible(Dialogue()->GetFindTagUi(kTalkButton)); }));
    RunSeconds(3);
    Screenshot("story_way_back_party");
    ReadTalk();
    ASSERT_TRUE(RunUntil([] { return !g_pNScript->GetIsPlayScript(); }));

    Tap(ready->GetHeroUiBtn(kFirstHero));
    EXPECT_EQ(g_pNMyInfo->GetPartyCount(), 1);
    Tap(ready->getUiBtnGoBattle());
    RunUntilIdle();
    EXPECT_TRUE(IsPopUpShown(PopUp::AskStartSmallParty));
}

// Another player's map disables every city button, so the lesson that points at the first city waits for the own map.
TEST_F(Story, TheWayBackIntoTheFirstCityIsShownOnTheOwnMapAndNotOnASearchedOne) {
    ASSERT_NO_FATAL_FAILURE(OpenTheMapWhereTheWayBackStarts());
    g_pNScript->StopScript();
    RunUntilIdle();
    ASSERT_FALSE(g_pNScript->GetIsPlayScript());

    g_pNMyInfo->SetCityShieldSec(0);
    Tap(Map()->GetCityInvadeSearchBtn());
    ASSERT_TRUE(RunUntil([] { return IsVisible(Map()->getUiBtnGoInvade()); }));
    RunUntilIdle();
    ASSERT_FALSE(Map()->GetCityUiBtn(kFirstCity)->isEnabled());
    EXPECT_FALSE(g_pNScript->GetIsPlayScript());

    // The city panel that the arrival had kept for later closes first, then the searched map is left.
    for (int key = 0; key < 4 && g_pNMyInfo->m_nInvadeTargetUID > 0; ++key) {
        Back();
        RunUntilIdle();
    }
    ASSERT_LE(g_pNMyInfo->m_nInvadeTargetUID, 0);
    ASSERT_TRUE(RunUntil([] { return Plays(kRetryFirstCity); }));
    ReadTalk();
    WaitForStep(3);
    Tap(Map()->GetCityUiBtn(kFirstCity));
    WaitForStep(4);
}

// While a lesson plays, its touches cannot scroll the map, so the city that it points at is brought onto the screen.
TEST_F(Story, TheFirstCityIsBroughtOntoTheScreenWhenItsLessonPointsAtIt) {
    constexpr int kMapView = 2;
    ASSERT_NO_FATAL_FAILURE(OpenTheMapWhereTheWayBackStarts());
    // As when the map comes back from a search to a view that the player had scrolled away.
    NUiPane* city = Map()->GetCityUiBtn(kFirstCity);
    auto* view = WidgetOf<NUiScrollView>({Map(), kMapView});
    const float beyondTheLeftEdge = -test::MiddleOf(*city).x - city->getContentSize().width;
    view->setContentOffset(view->getContentOffset() + engine::Vec2(beyondTheLeftEdge, 0));
    ASSERT_FALSE(test::CanBeSeen(*city));

    ReadTalk();
    WaitForStep(3);
    EXPECT_TRUE(test::CanBeSeen(*city));
    Tap(city);
    WaitForStep(4);
}

// A newcomer sent back to the title mid-lesson, as a new day or a switch of account does, meets the lesson again from
// its first talk, and the lesson leads on as before.
TEST_F(Story, ALessonLeftForTheTitleStartsAgainWithItsDialogue) {
    LogIn(Preset::New);
    ASSERT_TRUE(RunUntil([] { return Plays(kFirstBattle); }));
    ReadTalk();
    WaitForStep(2);

    LogInAgain();
    ASSERT_TRUE(RunUntil([] { return Plays(kFirstBattle) && Dialogue() && Dialogue()->IsOpen(); }));
    EXPECT_FALSE(ServerKnows(kFirstBattle));
    ReadTalk();
    WaitForStep(2);
    Screenshot("story_lesson_after_the_title");
    Tap(Hub()->GetWorldMapBtn());
    WaitForStep(3);
    g_pNScript->StopScript();
    RunUntilIdle();
}

// A player who has met the first hero but not yet the item lesson is led from the hub to the summoning.
TEST_F(Story, TheSummonLessonLeadsFromTheHubToTheDraw) {
    enum { kHubSummon = 193, kDraw = 37 };
    LogIn(Preset::New);
    g_pNScript->StopScript();
    WithAccount([](server::Account& account) {
        for (const int tutorial : {kFirstBattle, kFirstVictory, kSummonHero}) account.tutorials.insert(tutorial);
    });
    LogInAgain();
    ASSERT_TRUE(RunUntil([] { return Plays(kSummon); }));
    WaitForStep(15);
    Tap({Hub(), kHubSummon});
    WaitForStep(16);
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Gotcha);
    Screenshot("story_summon");
    Tap({screens::Switchboard().getUiGameGotcha(), kDraw});
    ASSERT_TRUE(RunUntil([] { return !Plays(kSummon); }));
    EXPECT_TRUE(ServerKnows(kSummon));
    RunUntilIdle();
}

// A player who has learnt the hub's lessons is led to the first stage of single mode, and chooses its party himself.
TEST_F(Story, TheStagesLessonLeadsToTheFirstStageAndLeavesThePartyToThePlayer) {
    enum { kStagesLesson = 58 };
    LogIn(Preset::New);
    g_pNScript->StopScript();
    // The lessons of the hub, in the order that they come.
    WithAccount([](server::Account& account) {
        for (const int tutorial : {1, 2, 3, 10, 9, 51, 52, 5}) account.tutorials.insert(tutorial);
    });
    LogInAgain();
    ASSERT_TRUE(RunUntil([] { return Plays(kStagesLesson); }));
    ReadTalk();
    WaitForStep(61);
    Tap(Hub()->GetSingleModeBtn());
    WaitForStep(62);
    Tap(screens::Switchboard().getUiGameSingleMode()->GetTutoBtn(0));
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::Ready); }));
    EXPECT_EQ(g_pNMyInfo->GetPartyCount(), 0);
    ASSERT_TRUE(RunUntil([] { return Dialogue() && IsVisible(Dialogue()->GetFindTagUi(kTalkButton)); }));
    RunSeconds(3);
    Screenshot("story_stages_party");
    ReadTalk();
    ASSERT_TRUE(RunUntil([] { return !Plays(kStagesLesson); }));
    Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kFirstHero));
    EXPECT_EQ(g_pNMyInfo->GetPartyCount(), 1);
    EXPECT_TRUE(ServerKnows(kStagesLesson));
}

struct Shape {
    const char* name;
    engine::Size size;
};
constexpr Shape kShapes[] = {{"Phone", {1136, 640}}, {"Wide", {1560, 720}}};
constexpr Shape kAllShapes[] = {{"Phone", {1136, 640}}, {"Wide", {1560, 720}}, {"Tablet", {1024, 768}}};

// The first lesson leads a new player into the first fight, which it then leaves to him.
class LessonFight : public Story {
protected:
    void FollowTheLessonIntoTheFight(engine::Size screen, std::string_view shots, bool leaveTheLastTalk,
                                     Caller caller = Caller::current()) {
        LogIn(Preset::New, screen);
        ASSERT_TRUE(RunUntil([] { return Plays(kFirstBattle); }, kPatience, caller));
        ReadTalk(caller);
        WaitForStep(2, caller);
        Tap(Hub()->GetWorldMapBtn(), caller);
        WaitForStep(3, caller);
        Tap(Map()->GetCityUiBtn(kFirstCity), caller);
        WaitForStep(4, caller);
        Tap(Map()->GetReadyBatteBtn(), caller);
        WaitForStep(5, caller);
        Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kFirstHero), caller);
        WaitForStep(6, caller);
        Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->getUiBtnGoBattle(), caller);
        RunUntilIdle();
        Tap({g_pNPopUpMgr->GetPopUp(PopUp::AskStartSmallParty), kYesButton}, caller);
        ASSERT_TRUE(RunUntilScene(eSCENE_TYPE::Battle, caller));
        FollowTheLessonInTheBattle(shots, caller, leaveTheLastTalk);
    }

    static float HeroX() { return g_pNCharMgr->getMainPlayer()->getPositionX(); }
};

// How a newcomer plays the first fight once the lesson leaves it to him.
enum class Style {
    // Holds the right arrow, the way the fight goes, and taps the sword while a monster is within reach; he turns to
    // one at his left only once the lesson has shown him how.
    LessonsWay,
    // Holds the right arrow in bursts, lifting his thumb between them, and taps the sword all the while, two or three
    // times a second; never turns.
    BurstsOnward,
    // As the bursts onward, but after each burst he turns round with a short press on the left arrow.
    BurstsAndTurns,
    // Walks on while no monster is in sight, and stands still and taps the sword once one is.
    StandsAndStrikes,
    // Never turns, and plays slowly: holds the right arrow for a short burst, taps the sword six times, and then looks
    // at the screen for a few seconds before the next burst.
    LooksBetweenBursts,
};

struct FightCase {
    const char* name;
    Style style;
    Shape shape;
    // A hero who walks on through the monsters and never turns cannot strike the ones behind him, and the clock runs
    // out on him with his health to spare.
    bool losesToThoseBehindHim = false;
};
constexpr FightCase kFightCases[] = {
    {"LessonsWay_Phone", Style::LessonsWay, kShapes[0]},
    {"LessonsWay_Wide", Style::LessonsWay, kShapes[1]},
    {"LessonsWay_Tablet", Style::LessonsWay, kAllShapes[2]},
    {"BurstsOnward_Phone", Style::BurstsOnward, kShapes[0]},
    {"BurstsOnward_Wide", Style::BurstsOnward, kShapes[1]},
    {"BurstsOnward_Tablet", Style::BurstsOnward, kAllShapes[2]},
    {"BurstsAndTurns_Phone", Style::BurstsAndTurns, kShapes[0]},
    {"BurstsAndTurns_Wide", Style::BurstsAndTurns, kShapes[1]},
    {"BurstsAndTurns_Tablet", Style::BurstsAndTurns, kAllShapes[2]},
    {"StandsAndStrikes_Phone", Style::StandsAndStrikes, kShapes[0]},
    {"StandsAndStrikes_Wide", Style::StandsAndStrikes, kShapes[1]},
    {"StandsAndStrikes_Tablet", Style::StandsAndStrikes, kAllShapes[2]},
    {"LooksBetweenBursts_Phone", Style::LooksBetweenBursts, kShapes[0], true},
};

// The first lesson leaves the new player to fight alone, by hand.
class FirstFight : public LessonFight, public testing::WithParamInterface<FightCase> {
protected:
    // Nearer than this, the sword reaches a monster.
    static constexpr float kReach = 100;

    void FollowTheLessonIntoTheFight(Caller caller = Caller::current()) {
        LessonFight::FollowTheLessonIntoTheFight(GetParam().shape.size, fmt::format("first_fight_{}", GetParam().name),
                                                 false, caller);
    }

    // The nearest monster nearer than `range`, before the hero or behind him. The lesson told the player to strike the
    // monsters; a barrel or a chest is scenery to him.
    static const NObject_Character* NearestMonster(float range) {
        const NObject_Character& hero = *g_pNCharMgr->getMainPlayer();
        const NObject_Character* nearest = nullptr;
        float nearestDistance = range;
        for (const auto& other : g_pNCharMgr->GetCharList()) {
            const float distance = std::abs(other->getPositionX() - hero.getPositionX());
            if (!other->IsEnemy() || !other->IsOrdinaryKind() || other->IsDie() || distance >= nearestDistance)
                continue;
            nearest = other.get();
            nearestDistance = distance;
        }
        return nearest;
    }

    // A monster on the screen.
    static bool AMonsterIsInSight() {
        const float width = engine::Director::instance().getVisibleSize().width;
        for (const auto& other : g_pNCharMgr->GetCharList()) {
            if (!other->IsEnemy() || !other->IsOrdinaryKind() || other->IsDie()) continue;
            const float x = other->getWorldBoundingBox().midX();
            if (x > 0 && x < width) return true;
        }
        return false;
    }

    // The arrow that the style holds `played` seconds into the fight, or 0 for none.
    int ArrowOf(Style style, float played) const {
        const NObject_Character& hero = *g_pNCharMgr->getMainPlayer();
        switch (style) {
            case Style::LessonsWay: {
                const NObject_Character* monster = NearestMonster(kReach);
                const bool turn = m_bShownHowToTurn && monster && monster->getPositionX() < hero.getPositionX();
                return turn ? kLeftButton : kRightButton;
            }
            case Style::BurstsOnward: return std::fmod(played, kBurst + kLift) < kBurst ? kRightButton : 0;
            case Style::BurstsAndTurns: return std::fmod(played, kBurst + kLift) < kBurst ? kRightButton : kLeftButton;
            case Style::StandsAndStrikes: return AMonsterIsInSight() ? 0 : kRightButton;
            case Style::LooksBetweenBursts: return std::fmod(played, kLook) < kShortBurst ? kRightButton : 0;
        }
        return 0;
    }

    // Whether the style taps the sword at the `step`th step of the fight.
    static bool TapsTheSword(Style style, int step) {
        switch (style) {
            case Style::LessonsWay: return NearestMonster(kReach) != nullptr;
            case Style::BurstsOnward:
            case Style::BurstsAndTurns: return step % kStepsBetweenTaps == 0;
            case Style::StandsAndStrikes: return AMonsterIsInSight();
            case Style::LooksBetweenBursts: {
                const float intoTheLook = std::fmod(static_cast<float>(step) * kStep, kLook) - kShortBurst;
                return intoTheLook >= 0 && intoTheLook < kTapsAfterABurst * kStep;
            }
        }
        return false;
    }

    // With one thumb on an arrow and the other on the sword, as the style plays. A story that comes on is read, with
    // the thumb lifted off the arrow, which then lands on it again.
    void FightByHand(Caller caller = Caller::current()) {
        const Style style = GetParam().style;
        int held = 0;
        bool struck = false;
        for (int step = 0; !g_pNStage->IsGameOver(); ++step) {
            const float played = static_cast<float>(step) * kStep;
            ASSERT_LT(played, kLongestBattle) << caller.file_name() << ":" << caller.line();
            if (g_pNScript->GetIsPlayScript()) {
                if (std::exchange(held, 0)) Release();
                ExpectTheFiguresClearOfTheFighters(caller);
                ReadTalk(caller);
                NoteTheBoss();
                continue;
            }
            const NObject_Character& hero = *g_pNCharMgr->getMainPlayer();
            const int arrow = ArrowOf(style, played);
            if (arrow != held) {
                if (held) Release();
                held = arrow;
                if (arrow) {
                    // A stunned or held hero takes no press; one that lands in the frame of the press lets go of
                    // every key.
                    const bool heldBefore = IsHeldInPlace(hero);
                    Press(arrow, caller);
                    RunFrames(1);
                    // Once the last monster has fallen the fight is won and the arrows rest till the result.
                    EXPECT_TRUE(hero.IsGoMoveKey() || g_pNStage->IsWin() || heldBefore || IsHeldInPlace(hero))
                        << "a press on an arrow did nothing, at " << played << " s, with the hero in motion state "
                        << static_cast<int>(hero.GetMotState()) << " and the stage in state "
                        << static_cast<int>(g_pNStage->GetGameState());
                }
            }
            if (TapsTheSword(style, step)) {
                TapWithSecondFinger(kAttackButton, caller);
                if (!std::exchange(struck, true)) Screenshot(fmt::format("first_fight_{}", GetParam().name));
            }
            RunSeconds(kStep);
            NoteTheBoss();
            // A fallen hero leaves the field before the game is over.
            if (!g_pNCharMgr->getMainPlayer()) break;
            NoteHowFarTheHeroStandsBeyondTheScreen();
            m_Last = {hero.GetCurHp(), hero.GetMaxHp(), g_pNStage->GetClearTime(), hero.getPositionX()};
        }
        if (held) Release();
        RunUntil([] { return g_pNStage->IsGameOver(); });
    }

    // Whether a buff keeps the hero from moving: a stun, or a boss's grip.
    static bool IsHeldInPlace(const NObject_Character& hero) {
        return hero.GetBuffs().GetIsBuff(BuffKind::Stun) || hero.GetBuffs().GetIsBuff(BuffKind::Held);
    }

    // The seconds left on the clock when the boss came on.
    void NoteTheBoss() {
        if (m_fBossCameWith >= 0) return;
        for (const auto& other : g_pNCharMgr->GetCharList()) {
            if (!other->IsEnemy() || other->GetMonsterRank() != MonsterRank::Boss) continue;
            m_fBossCameWith = g_pNStage->GetClearTime();
            Screenshot(fmt::format("first_fight_{}_boss", GetParam().name));
            return;
        }
    }

    // By how much the hero's figure has at worst stood beyond an edge of the screen.
    void NoteHowFarTheHeroStandsBeyondTheScreen() {
        // A fallen hero has left the field, and the lost fight is told below.
        if (!g_pNCharMgr->getMainPlayer()) return;
        const engine::Rect hero = g_pNCharMgr->getMainPlayer()->getWorldBoundingBox();
        const float width = engine::Director::instance().getVisibleSize().width;
        const float beyond = std::max(-hero.minX(), hero.maxX() - width);
        if (beyond <= m_fBeyondTheScreen) return;
        m_fBeyondTheScreen = beyond;
        Screenshot(fmt::format("first_fight_{}_edge", GetParam().name));
    }

    void TellHowItEnded() const {
        const int zone = g_pNZoneMgr->GetCurZoneIdx();
        const stZoneData* data = g_pNZoneMgr->GetZoneIdx(zone);
        std::printf("%s: %s, HP %d/%d, %.1f s left (boss came with %.1f s), zone %d/%d, wave %d, hero at x %.0f\n",
                    GetParam().name, g_pNStage->IsWin() ? "won" : "lost", m_Last.hp, m_Last.maxHp, m_Last.secondsLeft,
                    m_fBossCameWith, zone + 1, g_pNZoneMgr->GetZoneCount(),
                    data && !data->vecEvent.empty() ? data->vecEvent.front().nRegenIdx : -1, m_Last.x);
    }

    float m_fBeyondTheScreen = 0;
    // The hero and the clock at the last step of the fight.
    struct {
        int hp = 0;
        int maxHp = 0;
        float secondsLeft = 0;
        float x = 0;
    } m_Last;
    float m_fBossCameWith = -1;

    static constexpr float kStep = 0.2f;
    // Two and a half taps a second, as a newcomer does who taps all the while.
    static constexpr int kStepsBetweenTaps = 2;
    static constexpr float kBurst = 1.6f;
    static constexpr float kLift = 0.6f;
    // A burst, the taps after it and the look at the screen, as a newcomer takes them who plays slowly.
    static constexpr float kShortBurst = 0.8f;
    static constexpr int kTapsAfterABurst = 6;
    static constexpr float kLook = 6.5f;
};

// Holding the arrows towards the monsters and tapping the sword wins the fight before the clock runs out, without the
// automatic fight, however untidily the newcomer plays.
TEST_P(FirstFight, IsWonByHand) {
    ASSERT_NO_FATAL_FAILURE(FollowTheLessonIntoTheFight());
    ASSERT_FALSE(g_pNCharMgr->getMainPlayer()->GetAiMode());
    ASSERT_NO_FATAL_FAILURE(FightByHand());
    TellHowItEnded();
    if (GetParam().losesToThoseBehindHim) {
        EXPECT_FALSE(g_pNStage->IsWin());
        EXPECT_GT(m_Last.hp * 2, m_Last.maxHp);
        EXPECT_LE(m_Last.secondsLeft, 0);
        EXPECT_TRUE(std::ranges::any_of(g_pNCharMgr->GetCharList(), [this](const auto& other) {
            return other->IsEnemy() && other->IsOrdinaryKind() && !other->IsDie() && other->getPositionX() < m_Last.x;
        })) << "no monster was left behind the hero";
        RunUntil([] { return g_pNIndicator->GetCount() == 0; });
        return;
    }
    EXPECT_EQ(m_fBeyondTheScreen, 0) << "the hero stood partly beyond the screen's edge";
    // A lost fight leaves no hero to ask about.
    ASSERT_TRUE(g_pNStage->IsWin());
    // With time and health to spare, and the boss met early in the last zone's minute.
    EXPECT_GT(m_Last.secondsLeft, 30);
    EXPECT_GT(m_Last.hp * 2, m_Last.maxHp);
    EXPECT_GT(m_fBossCameWith, 45);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::Result); }));
    EXPECT_EQ(LastRequest(Id::GameResult).Int("bClear"), 1);
    EXPECT_FALSE(g_pNCharMgr->getMainPlayer()->GetAiMode());
    RunUntil([] { return g_pNIndicator->GetCount() == 0; });
}

// The second city, Millbrook, played by hand as the first fight taught, by a newcomer who has just won that fight.
class SecondStage : public FirstFight {};

TEST_P(SecondStage, IsWonByHand) {
    ASSERT_NO_FATAL_FAILURE(FollowTheLessonIntoTheFight());
    ASSERT_NO_FATAL_FAILURE(FightByHand());
    ASSERT_TRUE(g_pNStage->IsWin());
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::Result); }));
    RunUntil([] { return g_pNIndicator->GetCount() == 0; });
    RunSeconds(8);
    Tap(kLobbyButton);
    ASSERT_TRUE(RunUntilScene(eSCENE_TYPE::Lobby));
    // The victory's lessons lead elsewhere; he goes to the next city instead.
    for (int lesson = 0; lesson < kMostLessonEntries; ++lesson) {
        RunSeconds(1);
        if (!g_pNScript->GetIsPlayScript()) break;
        g_pNScript->StopScript();
        RunUntilIdle();
    }
    constexpr int kSecondCity = 2;
    StartStage(kSecondCity, {kFirstHero});
    RunUntilIdle();
    // A world stage without a story to tell begins with the automatic fight on; he switches it off.
    ASSERT_FALSE(g_pNScript->GetIsPlayScript()) << g_pNScript->GetTutorialID();
    EXPECT_TRUE(g_pNCharMgr->getMainPlayer()->GetAiMode());
    Tap(kAutoButton);
    ASSERT_FALSE(g_pNCharMgr->getMainPlayer()->GetAiMode());
    m_fBossCameWith = -1;
    ASSERT_NO_FATAL_FAILURE(FightByHand());
    TellHowItEnded();
    std::printf("account Lv.%d, monsters Lv.%d\n", g_pNMyInfo->m_nUserLevel, g_pNStage->GetMonsterLevel());
    for (const auto& other : g_pNCharMgr->GetCharList()) {
        if (other->IsEnemy() && !other->IsDie())
            std::printf("  left standing: %d at x %.0f, HP %d/%d\n", other->GetHeroID(), other->getPositionX(),
                        other->GetCurHp(), other->GetMaxHp());
    }
    ASSERT_TRUE(g_pNStage->IsWin());
    // Still a fight: it costs him health, and the clock is not idle.
    EXPECT_LT(m_Last.hp, m_Last.maxHp);
    EXPECT_GT(m_Last.secondsLeft, 20);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::Result); }));
    EXPECT_EQ(LastRequest(Id::GameResult).Int("bClear"), 1);
    RunUntil([] { return g_pNIndicator->GetCount() == 0; });
}

// Those who turn round as the lesson showed. Here monsters come from behind and an archer shoots from afar, so one who
// never turns, or who stands where he sees a monster, is not meant to win.
constexpr FightCase kSecondStageCases[] = {
    {"LessonsWay", Style::LessonsWay, kShapes[0]},
    {"BurstsAndTurns", Style::BurstsAndTurns, kShapes[0]},
};

INSTANTIATE_TEST_SUITE_P(, SecondStage, testing::ValuesIn(kSecondStageCases),
                         [](const testing::TestParamInfo<FightCase>& info) { return info.param.name; });

class LessonShapes : public LessonFight, public testing::WithParamInterface<Shape> {};

// At every shape, each step's message leaves what it points at in sight.
TEST_P(LessonShapes, EachStepsMessageLeavesItsTargetInSight) {
    ASSERT_NO_FATAL_FAILURE(FollowTheLessonIntoTheFight(GetParam().size, "lesson_shapes", true));
    Screenshot(fmt::format("lesson_shapes_{}_last_talk", GetParam().name));
    // The guide who sends the hero off stands beside him, not on him. Her figure, drawn at twice its size, reaches
    // about this far to each side of the spot where she stands.
    constexpr float kGuideHalfWidth = 100;
    const float guide = WidgetOf({Dialogue(), kFirstSpeaker})->getWorldPosition().x;
    const engine::Rect hero = g_pNCharMgr->getMainPlayer()->getWorldBoundingBox();
    EXPECT_TRUE(guide + kGuideHalfWidth < hero.minX() || guide - kGuideHalfWidth > hero.maxX())
        << "the guide at " << guide << " stands on the hero at " << hero.minX() << ".." << hero.maxX();
    g_pNScript->StopScript();
    RunUntilIdle();
}

INSTANTIATE_TEST_SUITE_P(, LessonShapes, testing::ValuesIn(kAllShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(, FirstFight, testing::ValuesIn(kFightCases),
                         [](const testing::TestParamInfo<FightCase>& info) { return info.param.name; });

// The thumb that taps the lesson's last talk away lifts as the other lands on an arrow, in the same frame or a frame or
// two later, and holds it or taps it: each time the hero runs.
struct ArrowAfterTalk {
    const char* name;
    int framesBetween;
    int framesHeld;
};
constexpr ArrowAfterTalk kArrowsAfterTalk[] = {
    {"HeldAsItCloses", 0, 30},
    {"TappedAsItCloses", 0, 3},
    {"HeldAFrameLater", 1, 30},
    {"TappedTwoFramesLater", 2, 3},
};

class ArrowAfterTheTalk : public LessonFight, public testing::WithParamInterface<ArrowAfterTalk> {};

TEST_P(ArrowAfterTheTalk, RunsTheHero) {
    const ArrowAfterTalk& arrow = GetParam();
    ASSERT_NO_FATAL_FAILURE(FollowTheLessonIntoTheFight(kShapes[0].size, "arrow_after_talk", true));
    const float before = HeroX();
    Press({Dialogue(), kTalkButton});
    RunFrames(1);
    Release();
    RunFrames(arrow.framesBetween);
    Press(kRightButton);
    RunFrames(arrow.framesHeld);
    EXPECT_TRUE(g_pNCharMgr->getMainPlayer()->IsRun());
    Screenshot(fmt::format("arrow_after_talk_{}", arrow.name));
    Release();
    RunFrames(1);
    EXPECT_FALSE(g_pNScript->GetIsPlayScript());
    // The strike that the lesson had him make may still hold him a frame or two.
    EXPECT_GT(HeroX(), before) << "the hero did not run";
    EXPECT_TRUE(g_pNCharMgr->getMainPlayer()->IsStand());
}

INSTANTIATE_TEST_SUITE_P(, ArrowAfterTheTalk, testing::ValuesIn(kArrowsAfterTalk),
                         [](const testing::TestParamInfo<ArrowAfterTalk>& info) { return info.param.name; });

// The boss's story comes on while the thumb holds an arrow, which lifts to tap the talk away: the first press on that
// arrow after the story runs the hero.
TEST_F(LessonFight, TheFirstPressOnAnArrowAfterAStoryRunsTheHero) {
    ASSERT_NO_FATAL_FAILURE(FollowTheLessonIntoTheFight(kShapes[0].size, "story_under_arrow", false));
    Press(kRightButton);
    RunSeconds(0.5f);
    // As the stage does when the boss comes on.
    g_pNScript->PlayScript(fmt::format("stage{:02}.nscr", kFirstCity), kFirstCityStory);
    RunFrames(2);
    Release();
    ReadTalk();
    ReadTalk();
    ASSERT_TRUE(RunUntil([] { return !g_pNScript->GetIsPlayScript(); }));
    const float before = HeroX();
    Press(kRightButton);
    RunFrames(10);
    EXPECT_TRUE(g_pNCharMgr->getMainPlayer()->IsRun());
    EXPECT_GT(HeroX() - before, 70) << "the hero did not run";
    Release();
    RunUntilIdle();
}

// The player lifts his thumb off the right arrow once the lesson has him turn, reads the message, and then holds the
// left arrow: the first hold walks the hero back, however long he read.
struct Turn {
    const char* name;
    float reads;
    bool liftsLate;
    int finger;
};
constexpr Turn kTurns[] = {
    {"AtOnce", 0.5f, false, 0},          {"AfterReading", 5, false, 0},
    {"LiftedLateAtOnce", 0.5f, true, 0}, {"LiftedLateAfterReading", 5, true, 0},
    {"WithAnotherFinger", 4, true, 1},
};

class TurnInTheLesson : public LessonFight, public testing::WithParamInterface<Turn> {};

TEST_P(TurnInTheLesson, TheFirstHoldOfTheLeftArrowWalksTheHeroBack) {
    m_fReadsBeforeWalking = GetParam().reads;
    m_bLiftsOnceTheNextStepIsShown = GetParam().liftsLate;
    m_nTurningFinger = GetParam().finger;
    ASSERT_NO_FATAL_FAILURE(FollowTheLessonIntoTheFight(kShapes[0].size, "turn_in_lesson", false));
}

INSTANTIATE_TEST_SUITE_P(, TurnInTheLesson, testing::ValuesIn(kTurns),
                         [](const testing::TestParamInfo<Turn>& info) { return info.param.name; });

// A player who reads each walking step's words as they come up holds its arrow once he has read what to hold, before
// the rest has been typed: the first hold walks the hero, on and back, at every shape.
class WalkAsItIsRead : public LessonFight, public testing::WithParamInterface<Shape> {};

TEST_P(WalkAsItIsRead, TheFirstHoldOfEachArrowWalksTheHero) {
    m_bHoldsOnceHeHasReadTheArrow = true;
    ASSERT_NO_FATAL_FAILURE(
        FollowTheLessonIntoTheFight(GetParam().size, fmt::format("walk_as_read_{}", GetParam().name), false));
    EXPECT_TRUE(m_bShownHowToTurn);
}

INSTANTIATE_TEST_SUITE_P(, WalkAsItIsRead, testing::ValuesIn(kAllShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.name; });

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
    Write("huge.nscr", talk, std::numeric_limits<std::int32_t>::max());
    Write("long.nscr", talk, -1, 4000);
    Write("empty.nscr", {});
    WriteFile(m_Folder.parent_path() / "outside.nscr", talk);
    for (const char* name : {"short.nscr", "huge.nscr", "long.nscr", "empty.nscr", "missing.nscr", "../outside.nscr"}) {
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

// A dialogue that leaves the scene, as every popup does when the scene closes, no longer judges the player's touches,
// even while something still holds it.
TEST_F(StoryFiles, ADialogueThatLeavesTheSceneTakesNoMoreTouches) {
    LogIn(Preset::Veteran);
    Write("steps.nscr", {{1, 0, R"({"MsgID":"-1","BTNS":[{"BtnType":"52","BtnNextID":"-1"}]})"}});
    g_pNScript->PlayScript("steps.nscr", 1500);
    WaitForStep(52);
    const engine::Retained<NUiGamePopUpScript> kept(Dialogue());
    g_pNPopUpMgr->Clear();
    ASSERT_TRUE(g_pNScript->GetIsPlayScript());
    OpenFromHub(LobbyScreen::Mail);
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Mail);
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

// The victory's lesson waits for the hub. A player who left his first victory by the world map meets it only after
// his next battle, which he may have lost: its words speak of the city won, not of a battle just won.
TEST_F(StoryFiles, TheFirstVictorysLessonHoldsAfterALaterLoss) {
    LogIn(Preset::New);
    g_pNScript->StopScript();
    RunUntilIdle();
    stCityInfo* city = g_pNMyInfo->GetCityInfo(kFirstCity);
    ASSERT_NE(city, nullptr);
    g_pNMyInfo->AddEventID(kFirstBattle);
    city->nState = CityState::Owned;
    g_pNLobby->CheckTutorialLobby();
    ASSERT_TRUE(RunUntil([] { return Plays(kFirstVictory); }));
    RunSeconds(1);
    const std::string words = Message();
    EXPECT_NE(words.find("Greenhollow"), std::string::npos) << words;
    EXPECT_EQ(words.find("won!"), std::string::npos) << words;
    g_pNScript->StopScript();
    RunUntilIdle();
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

// Choices are laid out wherever they stand among a talk's buttons, and the talk button beside them does not pick one.
TEST_F(StoryFiles, AChoiceShowsAfterOtherButtonsAndTheTalkButtonBesideItPicksNone) {
    LogIn(Preset::Veteran);
    const auto play = [this](const std::string& buttons) {
        Write("choice.nscr",
              {{1, 0, R"({"MsgID":"16001","BTNS":[)" + buttons + "]}"}, {2, 0, Talk(16012)}, {3, 0, Talk(16013)}});
        g_pNScript->PlayScript("choice.nscr", 1500);
        ASSERT_TRUE(RunUntil([] { return Dialogue() && IsVisible(Dialogue()->GetFindTagUi(kTalkButton)); }));
        // The first tap shows the whole message, and with it the choices.
        Tap({Dialogue(), kTalkButton});
    };
    constexpr const char* kChoice = R"({"BtnType":"1","BtnNextID":"3","BtnMsgID":"16011"})";

    play(std::string(R"({"BtnType":"0","BtnNextID":"2"},)") + kChoice);
    ASSERT_TRUE(IsVisible(Dialogue()->GetFindTagUi(kChoiceButton)));
    Screenshot("story_choice");
    Tap({Dialogue(), kChoiceButton});
    RunFrames(2);
    EXPECT_EQ(Message(), g_pNTblScript->GetString(16013));
    g_pNScript->StopScript();
    RunUntilIdle();

    play(kChoice);
    Tap({Dialogue(), kTalkButton});
    RunFrames(2);
    EXPECT_EQ(Message(), g_pNTblScript->GetString(16012));
    g_pNScript->StopScript();
    RunUntilIdle();
}

// A screen's lesson starts, and a step that led to the screen goes on, already on the screen's first opening.
TEST_F(StoryFiles, AScreensFirstOpeningStartsItsLessonAndGoesOnWithTheStepThatLedThere) {
    LogIn(Preset::Veteran);
    Write("heroes.nscr", {{1, 0, R"({"MsgID":"-1","BTNS":[{"BtnType":"7","BtnNextID":"12"}]})"},
                          {2, 0, Talk(16011)},
                          {12, 0, Talk(16012)}});
    g_pNScript->PlayScript("heroes.nscr", 1500);
    WaitForStep(7);
    Tap(Hub()->GetHeroBtn());
    EXPECT_TRUE(RunUntil([] { return g_pNScript->GetScriptState() != NScript::eSCRIPT_STATE::Paused; }));
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Inven);
    EXPECT_EQ(Message(), g_pNTblScript->GetString(16012));
    g_pNScript->StopScript();
    RunUntilIdle();

    const struct {
        LobbyScreen screen;
        int tutorial;
    } lessons[] = {{LobbyScreen::Inven, kPutOnItem},
                   {LobbyScreen::Arena, 19},
                   {LobbyScreen::DayPvP, 19},
                   {LobbyScreen::Colloseum, 20}};
    for (const auto& lesson : lessons) {
        const LobbyScreen screen = lesson.screen;
        const int tutorial = lesson.tutorial;
        SCOPED_TRACE(static_cast<int>(screen));
        LogIn(Preset::Veteran);
        g_pNMyInfo->m_nUserLevel = 30;
        Write(fmt::format("tutorial{:02}.nscr", tutorial), {{1, 0, Talk(16001)}});
        std::erase(g_pNMyInfo->m_vecEventID, tutorial);
        OpenFromHub(screen);
        EXPECT_TRUE(RunUntil([tutorial] { return Plays(tutorial); }));
        g_pNScript->StopScript();
        RunUntilIdle();
    }
}

// The lessons of the hell gate and the caves, on their screens' first opening, name the button to tap last, so a tap
// half a second after its name has been read goes through.
TEST_F(Story, TheHellGateAndCaveLessonsTakeATapOnTheButtonOnceItIsNamed) {
    const struct {
        LobbyScreen screen;
        int tutorial;
        int step;
        const char* name;
        NUiButton* (*button)();
    } lessons[] = {
        {LobbyScreen::HellGate, 17, 46, "Battle",
         [] { return screens::Switchboard().getUiGameHellGate()->GetReadyBtn(); }},
        {LobbyScreen::Cave, 18, 49, "cave", [] { return screens::Switchboard().getUiGameCave()->GetCaveBtn(1); }},
    };
    for (const auto& lesson : lessons) {
        SCOPED_TRACE(lesson.name);
        LogIn(Preset::Veteran);
        const int tutorial = lesson.tutorial;
        std::erase(g_pNMyInfo->m_vecEventID, tutorial);
        OpenFromHub(lesson.screen);
        ASSERT_TRUE(RunUntil([tutorial] { return Plays(tutorial); }));
        ReadTalk();
        ASSERT_NO_FATAL_FAILURE(ReadUpTo(lesson.step, lesson.name));
        Screenshot(fmt::format("story_lesson_{}", tutorial));
        Tap(lesson.button());
        const int step = lesson.step;
        EXPECT_TRUE(RunUntil([step] {
            return !Dialogue() || Dialogue()->GetBtnType() != step || !IsVisible(Dialogue()->getUiBtnUi());
        })) << "the tap on "
            << lesson.name << " was lost";
        g_pNScript->StopScript();
        RunUntilIdle();
    }
}

// ---- Where each step of a lesson points ----

// The places that a step can point into, each reached as a player gets there.
enum class Place {
    Hub,
    HeroPage,
    ItemPage,
    Potion,
    EquippedItem,
    WhereToFind,
    Evolve,
    EvolveCard,
    Equip,
    Enhance,
    Gacha,
    Cave,
    CaveParty,
    HellGate,
    SingleMode,
    WorldMap,
    City,
    StageParty,
    Defenders,
    Invasion,
    ArenaParty,
    ArenaDefence,
    WeekBattleParty,
    Battle,
    Result,
};
constexpr const char* kPlaceNames[] = {
    "Hub",          "HeroPage",        "ItemPage", "Potion",     "EquippedItem", "WhereToFind", "Evolve",
    "EvolveCard",   "Equip",           "Enhance",  "Gacha",      "Cave",         "CaveParty",   "HellGate",
    "SingleMode",   "WorldMap",        "City",     "StageParty", "Defenders",    "Invasion",    "ArenaParty",
    "ArenaDefence", "WeekBattleParty", "Battle",   "Result",
};
static_assert(std::size(kPlaceNames) == static_cast<std::size_t>(Place::Result) + 1);

using WidgetOfStep = NUiPane* (*)();

struct Pointed {
    int kind;
    int arg;
    Place place;
    // The widget that the step highlights; null where it can never be shown, and the lesson ends.
    WidgetOfStep widget;
};

NUiGameLobbyMgr& Lobby() {
    return screens::Switchboard();
}
NUiGameInven& Inven() {
    return *Lobby().getUiGameInven();
}
NUiGameWorldMap& WorldMap() {
    return *Lobby().getUiGameWorldMap();
}
NUiGamePopUpReady& Party() {
    return *g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
}
NUiPane* TagOn(const NUiGame* holder, int tag) {
    return holder ? holder->GetFindTagUi(tag) : nullptr;
}
NUiPane* PopUpTag(ePOPUP_TYPE type, int tag) {
    return TagOn(g_pNPopUpMgr->GetPopUp(type), tag);
}
NUiPane* YesOf(ePOPUP_TYPE type) {
    auto* question = dynamic_cast<NUiGamePopUp*>(g_pNPopUpMgr->GetPopUp(type));
    return question ? question->getUiBtnRight() : nullptr;
}
NUiPane* BattleTag(int tag) {
    return TagOn(g_pNStage->GetUiGameBattle(), tag);
}

enum HubTag { kHubBackBar = 243, kHubGacha = 193, kHubQuest = 217 };
enum InvenTag {
    kInvenItemsTab = 14,
    kInvenEvolve = 80,
    kInvenWhereToFind = 91,
    kInvenEquippedEnhance = 190,
    kInvenFirstItemClass = 334,
    kInvenPotionClass = 349,
    kInvenApply = 489,
    kInvenEnhance = 573,
};
enum PvPTag { kArenaOpponentsTab = 120, kArenaDefenceTab = 123, kArenaSecondFight = 221, kArenaDefenceButton = 398 };
enum WeekTag { kWeekBattleOfToday = 87 };
enum PopUpTag {
    kGachaDraw = 37,
    kResultLobby = 129,
    kResultWorld = 125,
    kEnhanceConfirm = 14,
    kDefenderClose = 103,
    kDefenderChange = 105,
    kDefenderDone = 108,
    kCardClose = 8,
};
enum BattleButton {
    kJump = 129,
    kSkill = 155,
    kLeft = 246,
    kRight = 247,
    kAttack = 249,
    kDash = 250,
};
enum Hero { kAldric = 1, kKestrel = 5 };

constexpr Pointed kPointed[] = {
    {2, 0, Place::Hub, []() -> NUiPane* { return Lobby().getUiGameLobby()->GetWorldMapBtn(); }},
    {7, 0, Place::Hub, []() -> NUiPane* { return Lobby().getUiGameLobby()->GetHeroBtn(); }},
    {15, 0, Place::Hub, []() -> NUiPane* { return TagOn(Lobby().getUiGameLobby(), kHubGacha); }},
    {36, 0, Place::Hub, []() -> NUiPane* { return Lobby().getUiGameLobby()->GetHellGateBtn(); }},
    {37, 0, Place::Hub, []() -> NUiPane* { return Lobby().getUiGameLobby()->GetColloseumBtn(); }},
    {38, 0, Place::Hub, []() -> NUiPane* { return Lobby().getUiGameLobby()->GetCaveBtn(); }},
    {39, 0, Place::Hub, []() -> NUiPane* { return Lobby().getUiGameLobby()->GetArenaBtn(); }},
    {52, 0, Place::Hub, []() -> NUiPane* { return Lobby().getUiGameLobby()->GetNationFlagBtn(); }},
    {61, 0, Place::Hub, []() -> NUiPane* { return Lobby().getUiGameLobby()->GetSingleModeBtn(); }},
    {63, 0, Place::Hub, []() -> NUiPane* { return TagOn(Lobby().getUiGameLobby(), kHubQuest); }},

    {8, 0, Place::HeroPage, []() -> NUiPane* { return Inven().getUiBtnStatueEv(); }},
    {9, 0, Place::HeroPage, []() -> NUiPane* { return Inven().GetHeroStatusUiBtn(1); }},
    {11, 0, Place::HeroPage, []() -> NUiPane* { return Inven().GetHeroStatusUiBtn(2); }},
    {53, 0, Place::HeroPage, []() -> NUiPane* { return Inven().GetHeroStatusUiBtn(2); }},
    {28, kKestrel, Place::HeroPage, []() -> NUiPane* { return Inven().GetHeroUiBtn(kKestrel); }},
    {29, 4, Place::HeroPage, []() -> NUiPane* { return Inven().GetEquipItemBtn(4); }},
    {40, 0, Place::HeroPage, []() -> NUiPane* { return TagOn(&Inven(), kInvenWhereToFind); }},
    // The skills' page opens for the step.
    {10, 1, Place::HeroPage, []() -> NUiPane* { return Inven().GetSkillUpUiBtn(1); }},

    // The items' page opens for the step.
    {12, 0, Place::ItemPage, []() -> NUiPane* { return Inven().GetItemMenuUiBtn(5); }},
    {31, 1, Place::ItemPage, []() -> NUiPane* { return Inven().GetItemUiBtn(1); }},
    {54, kRoyalSword, Place::ItemPage, []() -> NUiPane* { return Inven().GetItemUiBtnID(kRoyalSword); }},
    {30, 0, Place::ItemPage, []() -> NUiPane* { return Inven().getUiBtnItemInfoEnhance(); }},
    {32, 0, Place::ItemPage, []() -> NUiPane* { return Inven().getUiBtnItemInfoApply(); }},
    {55, 0, Place::ItemPage, []() -> NUiPane* { return Inven().getUiBtnItemInfoApply(); }},

    {13, 0, Place::Potion, []() -> NUiPane* { return Inven().GetQuickSlotUiBtn(0); }},
    {13, 1, Place::Potion, []() -> NUiPane* { return Inven().GetQuickSlotUiBtn(1); }},
    {67, 0, Place::EquippedItem, []() -> NUiPane* { return TagOn(&Inven(), kInvenEquippedEnhance); }},
    {41, 0, Place::WhereToFind, []() -> NUiPane* { return YesOf(ePOPUP_TYPE::AskGoWorldMap); }},
    {27, 0, Place::Evolve, []() -> NUiPane* { return YesOf(ePOPUP_TYPE::AskUpgradeHero); }},
    {65, 0, Place::EvolveCard, []() -> NUiPane* { return PopUpTag(ePOPUP_TYPE::UpgradeResult, kCardClose); }},
    {56, 0, Place::Equip, []() -> NUiPane* { return YesOf(ePOPUP_TYPE::AskEquipItem); }},
    {33, 0, Place::Enhance, []() -> NUiPane* { return PopUpTag(ePOPUP_TYPE::ItemEnhance, kEnhanceConfirm); }},

    {16, 0, Place::Gacha, []() -> NUiPane* { return TagOn(Lobby().getUiGameGotcha(), kGachaDraw); }},
    {49, 0, Place::Cave, []() -> NUiPane* { return Lobby().getUiGameCave()->GetCaveBtn(0); }},
    {49, 1, Place::Cave, []() -> NUiPane* { return Lobby().getUiGameCave()->GetCaveBtn(1); }},
    {50, kKestrel, Place::CaveParty, []() -> NUiPane* { return Party().GetHeroUiBtn(kKestrel); }},
    {51, 0, Place::CaveParty, []() -> NUiPane* { return Party().getUiBtnSelectDone(); }},
    {46, 0, Place::HellGate, []() -> NUiPane* { return Lobby().getUiGameHellGate()->GetReadyBtn(); }},
    {62, 0, Place::SingleMode, []() -> NUiPane* { return Lobby().getUiGameSingleMode()->GetTutoBtn(0); }},

    {3, 1, Place::WorldMap, []() -> NUiPane* { return WorldMap().GetCityUiBtn(1); }},
    // The way back to the hub, over the map.
    {14, 0, Place::WorldMap, []() -> NUiPane* { return TagOn(Lobby().getUiGameLobby(), kHubBackBar); }},
    {44, 0, Place::WorldMap, []() -> NUiPane* { return WorldMap().GetCityInvadeSearchBtn(); }},
    {57, 0, Place::WorldMap, []() -> NUiPane* { return WorldMap().getUiBtnGetTaxAll(); }},
    {58, 0, Place::WorldMap, []() -> NUiPane* { return WorldMap().getUiBtnDefender(); }},
    {60, 0, Place::WorldMap, []() -> NUiPane* { return WorldMap().getUiBtnShield(); }},
    // The city's growth, which these two pointed at, has no buttons on the map.
    {42, 0, Place::WorldMap, []() -> NUiPane* { return nullptr; }},
    {43, 0, Place::WorldMap, []() -> NUiPane* { return nullptr; }},
    {4, 0, Place::City, []() -> NUiPane* { return WorldMap().GetReadyBatteBtn(); }},
    {5, kKestrel, Place::StageParty, []() -> NUiPane* { return Party().GetHeroUiBtn(kKestrel); }},
    {47, kAldric, Place::StageParty, []() -> NUiPane* { return Party().GetHeroUiBtn(kAldric); }},
    {6, 0, Place::StageParty, []() -> NUiPane* { return Party().getUiBtnGoBattle(); }},
    {48, 0, Place::StageParty, []() -> NUiPane* { return Party().getUiBtnGoBattle(); }},
    {59, 0, Place::Defenders, []() -> NUiPane* { return PopUpTag(ePOPUP_TYPE::Defender, kDefenderChange); }},
    {64, 0, Place::Defenders, []() -> NUiPane* { return PopUpTag(ePOPUP_TYPE::Defender, kDefenderClose); }},
    {66, 0, Place::Defenders, []() -> NUiPane* { return PopUpTag(ePOPUP_TYPE::Defender, kDefenderDone); }},
    {45, 0, Place::Invasion, []() -> NUiPane* { return WorldMap().getUiBtnGoInvade(); }},

    {5, kKestrel, Place::ArenaParty, []() -> NUiPane* { return Party().GetHeroUiBtn(kKestrel); }},
    {51, 0, Place::ArenaParty, []() -> NUiPane* { return Party().getUiBtnSelectDone(); }},
    {51, 0, Place::ArenaDefence, []() -> NUiPane* { return Party().getUiBtnSelectDone(); }},
    {47, kKestrel, Place::WeekBattleParty, []() -> NUiPane* { return Party().GetHeroUiBtn(kKestrel); }},
    {6, 0, Place::WeekBattleParty, []() -> NUiPane* { return Party().getUiBtnGoBattle(); }},
    {48, 0, Place::WeekBattleParty, []() -> NUiPane* { return Party().getUiBtnGoBattle(); }},

    {17, 0, Place::Battle, []() -> NUiPane* { return BattleTag(kJump); }},
    {18, 0, Place::Battle, []() -> NUiPane* { return BattleTag(kSkill); }},
    // A walk that is already done would end the step at once.
    {19, 200, Place::Battle, []() -> NUiPane* { return BattleTag(kLeft); }},
    {20, 200, Place::Battle, []() -> NUiPane* { return BattleTag(kRight); }},
    {21, 0, Place::Battle, []() -> NUiPane* { return BattleTag(kAttack); }},
    {22, 0, Place::Battle, []() -> NUiPane* { return BattleTag(kDash); }},
    // Skills follow the two move buttons among the slots.
    {23, 1, Place::Battle, []() -> NUiPane* { return g_pNStage->GetUiGameBattle()->GetSlotUiBtn(3); }},
    {24, 0, Place::Battle, []() -> NUiPane* { return g_pNStage->GetUiGameBattle()->GetSlotUiBtn(0); }},
    {34, 1, Place::Battle, []() -> NUiPane* { return g_pNStage->GetUiGameBattle()->GetPartySlotBtn(1); }},
    {35, 0, Place::Battle, []() -> NUiPane* { return BattleTag(kAutoButton); }},
    {25, 0, Place::Result, []() -> NUiPane* { return PopUpTag(ePOPUP_TYPE::Result, kResultLobby); }},
    {26, 0, Place::Result, []() -> NUiPane* { return PopUpTag(ePOPUP_TYPE::Result, kResultWorld); }},
};

class Steps : public StoryFiles {
protected:
    static constexpr float kHoleMargin = 10;

    // A step of a story of the test's own, alone in its script.
    void PlayStep(int kind, int arg) {
        Write("step.nscr",
              {{1, 0,
                fmt::format(R"({{"MsgID":"-1","BTNS":[{{"BtnType":"{}","BtnNextID":"-1","BtnMsgID":"{}"}}]}})", kind,
                            arg)}});
        g_pNScript->PlayScript("step.nscr", kOwnStory);
        RunFrames(2);
    }
    void EndStep() {
        g_pNScript->StopScript();
        RunUntilIdle();
    }

    static constexpr int kOwnStory = NScript::kFirstStoryId + 500;
};

class StepTargets : public Steps, public testing::WithParamInterface<Place> {
protected:
    // As the player gets there from the hub.
    void Reach(Place place) {
        switch (place) {
            case Place::Hub: break;
            case Place::HeroPage: OpenFromHub(LobbyScreen::Inven); break;
            case Place::ItemPage:
                OpenFromHub(LobbyScreen::Inven);
                Tap(kInvenItemsTab);
                Tap(kInvenFirstItemClass);
                Tap(Inven().GetItemUiBtnID(kRoyalSword));
                break;
            case Place::Potion:
                OpenFromHub(LobbyScreen::Inven);
                Tap(kInvenItemsTab);
                Tap(kInvenPotionClass);
                Tap(Inven().GetItemUiBtnID(kHealingBanner));
                break;
            case Place::EquippedItem:
                OpenFromHub(LobbyScreen::Inven);
                ChooseHero(kAldric);
                Tap(Inven().GetEquipItemBtn(0));
                break;
            case Place::WhereToFind:
                OpenFromHub(LobbyScreen::Inven);
                ChooseHero(kAldric);
                Tap(kInvenWhereToFind);
                ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::AskGoWorldMap));
                break;
            case Place::Evolve:
            case Place::EvolveCard:
                OpenFromHub(LobbyScreen::Inven);
                ChooseHero(kAldric);
                Tap(kInvenEvolve);
                ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::AskUpgradeHero));
                if (place == Place::Evolve) break;
                Tap(YesOf(ePOPUP_TYPE::AskUpgradeHero));
                ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::UpgradeResult); }));
                RunSeconds(1);
                break;
            case Place::Equip:
                OpenFromHub(LobbyScreen::Inven);
                ChooseHero(kAldric);
                Tap(kInvenItemsTab);
                Tap(kInvenFirstItemClass);
                Tap(Inven().GetItemUiBtnID(kRoyalSword));
                Tap(kInvenApply);
                ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::AskEquipItem));
                break;
            case Place::Enhance: ReachEnhance(); break;
            case Place::Gacha: OpenFromHub(LobbyScreen::Gotcha); break;
            case Place::Cave: OpenFromHub(LobbyScreen::Cave); break;
            case Place::CaveParty:
                OpenFromHub(LobbyScreen::Cave);
                Tap(Lobby().getUiGameCave()->GetCaveBtn(0));
                ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::Ready); }));
                break;
            case Place::HellGate: OpenFromHub(LobbyScreen::HellGate); break;
            case Place::SingleMode: OpenFromHub(LobbyScreen::SingleMode); break;
            case Place::WorldMap: OpenFromHub(LobbyScreen::WorldMap); break;
            case Place::City:
            case Place::StageParty:
                OpenFromHub(LobbyScreen::WorldMap);
                // The first touch of a city with its tax waiting collects it, and closes the city shown.
                Tap(WorldMap().GetCityUiBtn(1));
                if (!IsReadyShown()) Tap(WorldMap().GetCityUiBtn(1));
                ASSERT_TRUE(RunUntil(IsReadyShown));
                if (place == Place::City) break;
                Tap(WorldMap().GetReadyBatteBtn());
                ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::Ready); }));
                break;
            case Place::Defenders:
                OpenFromHub(LobbyScreen::WorldMap);
                Tap(WorldMap().getUiBtnDefender());
                ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::Defender); }));
                break;
            case Place::Invasion:
                OpenFromHub(LobbyScreen::WorldMap);
                Tap(WorldMap().GetCityInvadeSearchBtn());
                if (IsPopUpShown(ePOPUP_TYPE::AskInvadeSearch)) Tap(YesOf(ePOPUP_TYPE::AskInvadeSearch));
                ASSERT_TRUE(RunUntil([] { return IsVisible(WorldMap().getUiBtnGoInvade()); }));
                RunUntilIdle();
                break;
            case Place::ArenaParty:
            case Place::ArenaDefence:
                OpenFromHub(LobbyScreen::Arena);
                Tap(place == Place::ArenaParty ? kArenaOpponentsTab : kArenaDefenceTab);
                Tap(place == Place::ArenaParty ? kArenaSecondFight : kArenaDefenceButton);
                ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::Ready); }));
                break;
            case Place::WeekBattleParty:
                OpenFromHub(LobbyScreen::WeekBattle);
                Tap(kWeekBattleOfToday);
                ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::Ready); }));
                break;
            case Place::Battle: StartStage(1, {1, 2, 3, 4}); break;
            case Place::Result:
                StartStage(1, {1, 2, 3, 4});
                g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
                ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::Result); }));
                RunUntil([] { return g_pNIndicator->GetCount() == 0; });
                RunSeconds(8);
                break;
        }
        RunUntilIdle();
    }

    static bool IsReadyShown() {
        const NUiPane* ready = WorldMap().GetReadyBatteBtn();
        return ready && test::CanBeSeen(*ready);
    }

    void ChooseHero(int hero) {
        if (g_pNMyInfo->m_nSelectHeroNID != hero) Tap(Inven().GetHeroUiBtn(hero));
        RunUntilIdle();
    }

    // A sword at +4 and two rings to feed it, as the workbench asks to confirm.
    void ReachEnhance() {
        WithAccount([](server::Account& account) {
            account.AddItem({.nID = kWornSword, .nPlus = 4, .nCount = 1});
            account.AddItem({.nID = kRoyalRing, .nCount = 1});
            account.AddItem({.nID = kRoyalRing, .nCount = 1});
        });
        LogInAgain();
        OpenFromHub(LobbyScreen::Inven);
        Tap(kInvenItemsTab);
        Tap(kInvenFirstItemClass);
        Tap(CellOf(kWornSword, 4));
        Tap(kInvenEnhance);
        Tap(kInvenFirstItemClass + 3 * 2);
        for (int ring = 0; ring < 2; ++ring) Tap(CellOf(kRoyalRing, -1, ring));
        Tap(kInvenApply);
        ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::ItemEnhance));
    }
    // The list's cell of the `nth` item with that id and level.
    static NUiButton* CellOf(int itemId, int plus, int nth = 0) {
        for (int position = 0; NUiButton* cell = Inven().GetItemUiBtn(position); ++position) {
            const auto* list = Inven().getUiScrollItem();
            const stItemInfo* item =
                g_pNMyInfo->GetItemInfoSID(static_cast<const NUiScrollItemInfo*>(list)->GetBtnSID(cell));
            if (item && item->nID == itemId && (plus < 0 || item->nPlus == plus) && nth-- == 0) return cell;
        }
        ADD_FAILURE() << "no cell shows item " << itemId;
        return nullptr;
    }
};

// Each step is shown over its widget, on the screen or popup where the player meets it, and waits there.
TEST_P(StepTargets, EachStepHighlightsItsWidget) {
    LogIn(Preset::Veteran);
    Reach(GetParam());
    for (const Pointed& step : kPointed) {
        if (step.place != GetParam()) continue;
        SCOPED_TRACE(fmt::format("kind {} ({})", step.kind, step.arg));
        PlayStep(step.kind, step.arg);
        NUiPane* expected = step.widget();
        if (!expected) {
            EXPECT_FALSE(g_pNScript->GetIsPlayScript()) << "a step that can never be shown ends the lesson";
            RunUntilIdle();
            EXPECT_FALSE(IsPopUpShown(PopUp::Script));
            continue;
        }
        ASSERT_TRUE(g_pNScript->GetIsPlayScript());
        EXPECT_TRUE(test::CanBeSeen(*expected));
        NUiButton* frame = Dialogue()->getUiBtnUi();
        EXPECT_TRUE(IsVisible(frame));
        const engine::Rect want = expected->getWorldBoundingBox();
        const engine::Rect got = frame->getWorldBoundingBox();
        EXPECT_NEAR(got.midX(), want.midX(), 1);
        EXPECT_NEAR(got.midY(), want.midY(), 1);
        EXPECT_NEAR(got.size.width, want.size.width, 1);
        EXPECT_NEAR(got.size.height, want.size.height, 1);
        // The target shows through the darkening with a margin all round.
        auto* clip = dynamic_cast<NUiClipPane*>(Dialogue()->GetFindTagUi(kDarkening));
        ASSERT_TRUE(clip && clip->getStencil());
        const engine::Rect hole = clip->getStencil()->getBoundingBox();
        const engine::Vec2 holeOrigin = clip->convertToWorldSpace(hole.origin);
        EXPECT_NEAR(holeOrigin.x, want.minX() - kHoleMargin, 1);
        EXPECT_NEAR(holeOrigin.y, want.minY() - kHoleMargin, 1);
        EXPECT_NEAR(hole.size.width, want.size.width + 2 * kHoleMargin, 1);
        EXPECT_NEAR(hole.size.height, want.size.height + 2 * kHoleMargin, 1);
        const bool framed = expected->GetWidgetType() != eUI_WIDGET_TYPE::Button || step.kind == 57;
        EXPECT_EQ(Dialogue()->GetUiScriptBtn(step.kind, step.arg), framed ? frame : expected);
        EXPECT_TRUE(g_pNScript->GetIsPlayScript());
        EndStep();
    }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, StepTargets, testing::ValuesIn([] {
                             std::vector<Place> places;
                             for (int place = 0; place < std::ssize(kPlaceNames); ++place)
                                 places.push_back(static_cast<Place>(place));
                             return places;
                         }()),
                         [](const testing::TestParamInfo<Place>& info) {
                             return std::string(kPlaceNames[static_cast<int>(info.param)]);
                         });

// Each kind that can be shown has its row above.
TEST(StepTargetTable, CoversEveryKind) {
    for (int kind = 2; kind <= 67; ++kind) {
        EXPECT_TRUE(std::ranges::any_of(kPointed, [kind](const Pointed& step) { return step.kind == kind; })) << kind;
    }
}

// Until its popup opens or its scene runs, a step waits. One whose screen is not there, or whose popup must be open
// already, can never be shown and ends the lesson.
TEST_F(Steps, AStepWaitsForItsPopUpOrSceneAndEndsWithoutItsScreen) {
    LogIn(Preset::Veteran);
    const auto waits = [this](std::initializer_list<int> kinds) {
        for (const int kind : kinds) {
            PlayStep(kind, 0);
            EXPECT_TRUE(g_pNScript->GetIsPlayScript()) << kind;
            EXPECT_EQ(Dialogue()->GetUiScriptBtn(kind, 0), nullptr) << kind;
            EndStep();
        }
    };
    waits({5, 6, 25, 26, 27, 33, 41, 47, 48, 50, 51, 56, 17, 18, 19, 20, 21, 22, 23, 24, 34, 35});
    // None of these screens has been opened yet.
    for (const int kind : {16, 46, 49, 62, 59, 64, 65, 66}) {
        PlayStep(kind, 0);
        EXPECT_FALSE(g_pNScript->GetIsPlayScript()) << kind;
        RunUntilIdle();
        EXPECT_FALSE(IsPopUpShown(PopUp::Script)) << kind;
    }
    StartStage(1, {1, 2, 3, 4});
    waits({2, 3, 7, 8, 16});
}
// A script's numbers at the ends of their range neither overflow nor hold the script.
TEST_F(Steps, NumbersAtTheEndsOfTheirRangeAreTakenAsTheyCome) {
    using Limits = std::numeric_limits<int>;
    LogIn(Preset::Veteran);
    // An emotion after which no closing motion can follow.
    Write("emotion.nscr", {{1, 0, R"({"CharID":"1","MsgID":"16001","EMotID":"2147483647"})"},
                           {2, 0, R"({"CharID":"1","MsgID":"16011"})"}});
    g_pNScript->PlayScript("emotion.nscr", kOwnStory);
    ReadTalk();
    RunFrames(2);
    EXPECT_EQ(Message(), g_pNTblScript->GetString(16011));
    EndStep();

    StartStage(1, {1, 2, 3, 4});
    // A skill slot past the last ends the lesson; a walk to the left by the smallest number, to a point on the
    // hero's right, is done at once.
    for (const auto& [kind, arg] : {std::pair{23, Limits::max()}, std::pair{19, Limits::min()}}) {
        PlayStep(kind, arg);
        RunFrames(2);
        EXPECT_FALSE(g_pNScript->GetIsPlayScript()) << kind;
        RunUntilIdle();
    }
}

// The frame over a step's target is tapped as a button is: a finger that slides onto it from elsewhere does not do
// the step.
TEST_F(Steps, OnlyATouchThatWentDownOnTheFrameDoesTheStep) {
    LogIn(Preset::Veteran);
    OpenFromHub(LobbyScreen::WorldMap);
    // The tax button is framed even though it is a button.
    PlayStep(57, 0);
    const engine::Rect frame = Dialogue()->getUiBtnUi()->getWorldBoundingBox();
    PressAt({frame.midX() - 300, frame.midY()});
    RunFrames(1);
    MoveBy({300, 0});
    RunFrames(1);
    Release();
    RunFrames(3);
    EXPECT_TRUE(g_pNScript->GetIsPlayScript());

    Tap(Dialogue()->getUiBtnUi());
    EXPECT_FALSE(g_pNScript->GetIsPlayScript());
}

// A scene of the prologue that cannot be read shows its caption and goes on, after the pause or at a touch.
TEST_F(StoryFiles, APrologueSceneThatCannotBeReadIsPassedOver) {
    enum { kSceneButton = 7, kCaption = 6, kFirstCaption = 10001 };
    LogIn(Preset::Veteran);
    for (const char* scene : {"Prologue01.nani", "Prologue02.nani"}) {
        std::ofstream(m_Folder / scene, std::ios::binary) << "not an animation";
    }
    engine::FileUtils::instance().purgeCachedPaths();
    const auto caption = [] {
        NUiGamePopUpBase* prologue = g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::Opening);
        auto* text = prologue ? dynamic_cast<NUiText*>(prologue->GetFindTagUi(kCaption)) : nullptr;
        if (text && text->GetIsTyping()) text->SetEndTyping();
        return text ? text->GetText() : "";
    };
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Opening);
    RunSeconds(1);
    EXPECT_EQ(caption(), g_pNTblScript->GetString(kFirstCaption));
    Tap({g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::Opening), kSceneButton});
    EXPECT_EQ(caption(), g_pNTblScript->GetString(kFirstCaption + 1));
    RunSeconds(3.5f);
    EXPECT_EQ(caption(), g_pNTblScript->GetString(kFirstCaption + 2));
    Back();
    RunUntilIdle();
}
}  // namespace
