// The boss raid, played by touch against the stand-in raid lobby and raid battle servers: the room list, a room with
// a password, the room phase, both bosses, the result and the way back.
#include "battle/ui/NUiGameNickName.h"
#include "core/DesignSize.h"
#include "engine/render/Sprite.h"
#include "net/realtime/NChatTCP.h"
#include "tests/scenarios/RaidSteps.h"

namespace {

using namespace raid_steps;

// The flag and the name under a player's hero.
enum NamePlateTag { kNameFlag = 1, kNameText = 3 };

// From the flag's left to the name's right.
std::pair<float, float> NamePlate(const NObject_Character& hero) {
    NUiGameNickName* tag = hero.getUiGameNickName();
    return {tag->GetFindTagUi(kNameFlag)->getWorldBoundingBox().minX(),
            tag->GetFindTagUi(kNameText)->getWorldBoundingBox().maxX()};
}

TEST_F(Raid, TheLobbyShowsTheBossAndMakesARoomWithAPassword) {
    OpenRaidLobby();
    EXPECT_EQ(g_pNRaidInfo->m_nSelectRaidID, kGolemRaid);
    Screenshot("raid_rooms_empty");

    MakeRoom("Stonebreakers", "1234");
    EXPECT_TRUE(g_pNRaidInfo->m_bHost);
    EXPECT_EQ(g_pNRaidInfo->m_strRoomPassword, "1234");
    Screenshot("raid_room_golem");
}

// A new room's password field starts with the hint that a password is optional, in the quiet letters of a hint and
// not in those of the name that the player may type.
TEST_F(Raid, TheRoomPasswordsHintIsNotDrawnAsTypedText) {
    enum MakeTag { kNameText = 20, kPasswordCaption = 21, kPasswordText = 24 };
    OpenRaidLobby();
    Tap(kMakeButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::RaidRoom));
    Screenshot("raid_make_room_empty");
    EXPECT_EQ(TextOf(kPasswordText), TextOf(kPasswordCaption));
    const engine::Color3 hint = WidgetOf<NUiText>(kPasswordText)->GetFontColor();
    EXPECT_NE(hint, WidgetOf<NUiText>(kNameText)->GetFontColor());
    EXPECT_EQ(hint, WidgetOf<NUiText>(kPasswordCaption)->GetFontColor());
}

// The first visit connects to the raid lobby, and the rooms that come are those of the boss that the screen shows.
TEST_F(Raid, TheFirstVisitListsTheRoomsOfTheBossShown) {
    OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(kGolemRaid, "");
    OpenRaidLobby();
    EXPECT_EQ(RaidScreen()->GetSelectBoss(), 0);
    EXPECT_TRUE(IsShown(kFirstRoom));
    EXPECT_EQ(TextOf(kFirstRoomTitle), "RivalRoom");
}

// Leaving the screen closes the link, so no notice tells it of the rooms made or closed meanwhile: each later visit
// shows the list that it asked for.
TEST_F(Raid, ALaterVisitListsTheRoomsOpenNowAndNotThoseOfTheLastVisit) {
    const auto visitAgain = [this] {
        Back();
        ASSERT_EQ(CurrentScreen(), LobbyScreen::Hub);
        OpenFromHub(LobbyScreen::Raid);
        RunUntilHeard([this] { return RaidScreen()->GetIsOpened(); });
        RunUntilIdle();
    };
    OpenRaidLobby();
    ASSERT_FALSE(IsShown(kFirstRoom));

    OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(kGolemRaid, "");
    visitAgain();
    Screenshot("raid_rooms_later_visit");
    ASSERT_TRUE(IsShown(kFirstRoom));
    EXPECT_EQ(TextOf(kFirstRoomTitle), "RivalRoom");

    other.Leave();
    visitAgain();
    EXPECT_FALSE(IsShown(kFirstRoom));
}

// The grade of a member comes from another player's device, and any number shows a member all the same.
TEST_F(Raid, AMemberWithAGradeBeyondEveryIconIsListedInTheRoom) {
    OtherMember other(m_Servers.RaidLobby().Port(), INT_MAX);
    other.Create(kGolemRaid, "");
    OpenRaidLobby();

    Tap(kFirstRoom);
    RunUntilHeard([this] { return IsShown(kMemberPage); });

    EXPECT_EQ(TextOf(kFirstMemberName), "Rival");
}

// A hero that this device's charts do not know, a newer one say, leaves out the portrait and the card, not the player.
TEST_F(Raid, AMemberWithAHeroUnknownHereIsListedInTheRoom) {
    constexpr int kNewerHero = 999;
    OtherMember other(m_Servers.RaidLobby().Port(), 3, kNewerHero);
    other.Create(kGolemRaid, "");
    OpenRaidLobby();

    Tap(kFirstRoom);
    RunUntilHeard([this] { return IsShown(kMemberPage); });

    EXPECT_EQ(TextOf(kFirstMemberName), "Rival");
    Tap(kFirstMember);
    EXPECT_FALSE(IsPopUpShown(PopUp::CharInfo));
}

// The boss goes on with its motion when the player reads the rules and comes back; only another boss starts it again.
TEST_F(Raid, TheBossShownKeepsItsMotionAcrossTheRulesPage) {
    OpenRaidLobby();
    const auto motion = [this] {
        for (const auto& child : WidgetOf(kBossModelPane)->getChildren()) {
            if (const auto* boss = dynamic_cast<const NObject*>(child.get())) return boss->GetAniZtAction();
        }
        return static_cast<NZtAniAction*>(nullptr);
    };
    ASSERT_TRUE(motion());
    // Well into its loop, and far enough from its end that the taps below do not wrap it round.
    RunUntil([&] { return motion()->GetCurActionFrame() == 20; });

    Tap(kRulesTab);
    Tap(kBossPageTab);

    EXPECT_GT(motion()->GetCurActionFrame(), 20);
}

// Another player's new room redraws the list; the room picked is still the one that the start button joins, until the
// player turns back to the boss.
TEST_F(Raid, ThePickedRoomKeepsItsMarkWhenAnotherRoomIsMade) {
    OtherMember first(m_Servers.RaidLobby().Port());
    first.Create(kGolemRaid, "");
    OpenRaidLobby();
    Tap(kFirstRoom);
    RunUntilHeard([this] { return IsShown(kMemberPage); });
    ASSERT_TRUE(IsShown(kFirstRoomMark));

    OtherMember second(m_Servers.RaidLobby().Port());
    second.Create(kGolemRaid, "");
    RunUntilHeard([this] { return IsShown(kFirstRoom + kRoomRowStep); });

    EXPECT_TRUE(IsShown(kMemberPage));
    EXPECT_TRUE(IsShown(kFirstRoomMark));
    EXPECT_FALSE(IsShown(kFirstRoomMark + kRoomRowStep));

    // Back on the boss page the start button makes a quick join, and no room is marked.
    Tap(kBossPageTab);
    EXPECT_FALSE(IsShown(kMemberPage));
    EXPECT_FALSE(IsShown(kFirstRoomMark));
}

TEST_F(Raid, ThePageStaysWithinTheRoomsAfterABossSwitchOrAShorterList) {
    OpenRaidLobby();
    // The rooms below are the test's own: no answer of the server replaces them.
    g_RaidLobbyTcp->DisConnect();
    constexpr int kGolemRooms = 11;
    constexpr int kDoctorRooms = 6;
    for (int number = 1; number <= kGolemRooms + kDoctorRooms; ++number) {
        g_pNRaidInfo->AddRoomInfo({.nRoomID = number,
                                   .strTitle = "Room" + std::to_string(number),
                                   .nRaidID = number <= kGolemRooms ? kGolemRaid : kDoctorRaid});
    }
    RaidScreen()->UpdateList();
    const auto pageNumbers = [this] {
        std::vector<std::string> numbers;
        for (int i = 0; i < NUiGameRaid::kPageButtons; ++i) {
            const int tag = kFirstPageNumber + kPageTagStep * i;
            if (IsShown(kFirstPageButton + kPageTagStep * i)) numbers.push_back(TextOf(tag));
        }
        return numbers;
    };

    Tap(kFirstPageButton + 2 * kPageTagStep);
    EXPECT_EQ(RaidScreen()->GetCurPage(), 2);
    EXPECT_EQ(TextOf(kFirstRoomTitle), "Room11");

    // The Doctor's six rooms fill two pages: the third is gone, and the second is shown instead.
    Tap(kSecondBossTab);
    EXPECT_EQ(RaidScreen()->GetCurPage(), 1);
    EXPECT_EQ(pageNumbers(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(TextOf(kFirstRoomTitle), "Room17");
    Screenshot("raid_rooms_pages");

    // Three of them are taken away, as the server's notices would: one page is left.
    for (int number = 15; number <= 17; ++number) g_pNRaidInfo->DelRoomInfo(number);
    RaidScreen()->UpdateList();
    EXPECT_EQ(RaidScreen()->GetCurPage(), 0);
    EXPECT_EQ(pageNumbers(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(TextOf(kFirstRoomTitle), "Room12");
}

TEST_F(Raid, DoneChecksTheTextsThatWereNeverConfirmed) {
    OpenRaidLobby();
    Tap(kMakeButton);
    Tap(kPasswordField);
    TypeUnconfirmed("12a");
    Tap(kDone);
    ASSERT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_EQ(TextOf(kMessage), GameText(1137));
    Tap(kConfirm);
    EXPECT_TRUE(IsPopUpShown(PopUp::RaidRoom));
    EXPECT_FALSE(IsPopUpShown(PopUp::Ready));
    EXPECT_TRUE(IsShown(kOpenMark));

    Tap(kTitleField);
    TypeUnconfirmed("Stone\U0001F600");
    Tap(kDone);
    ASSERT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_EQ(TextOf(kMessage), GameText(1137));
    Screenshot("raid_room_name_refused");
    Tap(kConfirm);
    EXPECT_FALSE(IsPopUpShown(PopUp::Ready));

    // Without a number the server is asked anyway, and finds no room.
    Tap(kClose);
    Tap(kSearchButton);
    Tap(kDone);
    RunUntilHeard([] { return IsPopUpShown(PopUp::Message); });
    EXPECT_EQ(TextOf(kMessage), GameText(1895));
    Tap(kConfirm);
}

TEST_F(Raid, ALostLobbyLinkSaysSoAndLetsTheIndicatorGo) {
    OpenRaidLobby();
    g_RaidLobbyTcp->SendGetRoomReq(kGolemRaid);
    m_Servers.RaidLobby().DropLinks();
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidDisconnected); });
    EXPECT_FALSE(g_RaidLobbyTcp->IsConnected());
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    RunUntilIdle();
    Tap(kConfirm);
}

TEST_F(Raid, APlayerAloneBeatsTheGolemAndGoesBackToTheRaidLobby) {
    OpenRaidLobby();
    MakeRoom("Solo", "");
    StartRaid();
    auto* golem = WaitForBoss<NObject_Char_Boss_Golem>();
    ASSERT_NE(golem, nullptr);
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kRoar);
    // The camera gets there during the roar.
    RunSeconds(1);
    Screenshot("raid_golem");
    WaitForBattle();
    WaitForPhase(*golem, NObject_Character_Boss::kPhaseIdle);

    golem->SetCurHp(0);
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
    auto* result = g_pNPopUpMgr->GetPopUp<NUiGamePopUpRaidResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsWin());
    EXPECT_EQ(result->GetShownRowCount(), 1);
    RunUntilIdle();
    Screenshot("raid_result");

    Back();
    RunUntilHeard([this] {
        return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby && RaidScreen() && RaidScreen()->isVisible();
    });
    EXPECT_FALSE(g_RaidGameTcp->IsConnected());
}

// Where the Golem's figure begins on the hero's side: the parts of it that a blow can meet.
float GolemsFront(NObject_Char_Boss_Golem& golem) {
    float front = golem.getWorldBoundingBox().maxX();
    for (const char* layer : {"right_hand", "left_arm", "torso", "head"}) {
        front = std::min(front, golem.GetAniZtAction()->GetLayerSprite(layer)->getWorldBoundingBox().minX());
    }
    return front;
}

struct Shape {
    const char* name;
    engine::Size screen;
};
class RaidShapes : public Raid, public testing::WithParamInterface<Shape> {};

// When the battle begins and the camera is back on the players, the Golem stands on the screen already, in front of
// them, and not out of sight at the far end of the hall.
TEST_P(RaidShapes, TheGolemStandsInSightOfThePlayersWhenTheBattleBegins) {
    UseShape(GetParam().screen);
    auto* golem = FightGolemAlone("InSight");
    ASSERT_NE(golem, nullptr);
    RunSeconds(1);
    Screenshot(std::string("raid_battle_begins_") + GetParam().name);
    const engine::Rect screen({}, engine::Director::instance().getVisibleSize());
    EXPECT_TRUE(screen.intersects(g_pNCharMgr->getMainPlayer()->getWorldBoundingBox()));
    EXPECT_TRUE(screen.intersects(golem->GetAniZtAction()->GetLayerSprite("torso")->getWorldBoundingBox()));
}

// A button of the fight that is pressed as the boss falls lands on the result, whose one button leaves the raid: it
// meets none of them.
TEST_P(RaidShapes, TheResultsButtonStandsClearOfTheButtonsOfTheFight) {
    UseShape(GetParam().screen);
    auto* golem = FightGolemAlone("Clear");
    ASSERT_NE(golem, nullptr);
    golem->SetCurHp(0);
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
    RunUntilIdle();
    Screenshot(std::string("raid_result_") + GetParam().name);
    constexpr int kBattleButtons[] = {kLeftButton, kRightButton, kAttackButton, kJumpButton, kHealthPotion,
                                      kManaPotion, kFirstSkill,  kSecondSkill,  kThirdSkill};
    const engine::Rect leave = WidgetOf(kLobbyButton)->getWorldBoundingBox();
    for (const int button : kBattleButtons) {
        EXPECT_FALSE(leave.intersects(WidgetOf(button)->getWorldBoundingBox())) << button;
    }
}

// The Golem's blows shove a hero who stands at its front, but not out of the sword's reach: a player who stands his
// ground and keeps tapping the sword goes on landing blows, whichever of them he has just taken.
TEST_P(RaidShapes, AHeroShovedByTheGolemStillReachesItWithTheSword) {
    UseShape(GetParam().screen);
    auto* golem = FightGolemAlone("Shove");
    ASSERT_NE(golem, nullptr);
    NObject_Character* hero = g_pNCharMgr->getMainPlayer();
    // Only the blows dealt here shove him, each from the front; whatever the Golem had decided already comes first.
    KeepFromThinking(*golem);
    const auto atRest = [&] {
        return golem->GetPhaseState() == NObject_Character_Boss::kPhaseIdle && !golem->IsWaitingForServer() &&
               golem->GetHeldUID() == 0 && hero->GetMotState() <= MotionState::Run && hero->GetJumpCount() == 0;
    };
    ASSERT_TRUE(RunUntil(atRest));
    ASSERT_LT(hero->getPositionX(), golem->getPositionX());

    // Measured once, while both stand, and on the ground that they stand on: on the screen the camera moves the
    // figures about, and the box of a figure in a motion reaches further or less far.
    const engine::Node& ground = *hero->getParent();
    const auto onTheGround = [&](float x) { return ground.convertToNodeSpace({x, 0}).x; };
    const float halfFigure = onTheGround(hero->getWorldBoundingBox().maxX()) - hero->getPositionX();
    const float golemsHalf = golem->getPositionX() - onTheGround(GolemsFront(*golem));
    const auto meetTheFront = [&] {
        hero->setPositionX(golem->getPositionX() - golemsHalf - halfFigure);
        RunFrames(1);
    };
    // The punches come by the phase alone; the crush comes after a grab.
    const auto deal = [&](int phase) {
        if (phase == NObject_Char_Boss_Golem::kCrush) {
            g_RaidGameTcp->SendGolemSpecialTarget(golem->GetHeroID(), hero->GetUID());
        } else {
            g_RaidGameTcp->SendMobPhase(golem->GetHeroID(), ToInt(Facing::Left), golem->getPosition(), phase, -1);
        }
        WaitForPhase(*golem, phase);
    };
    const struct {
        const char* blow;
        int phase;
    } blows[] = {
        {"Triple Slam", NObject_Char_Boss_Golem::kThreeHits},
        {"Stone Fist", NObject_Char_Boss_Golem::kPunch},
        {"Crush", NObject_Char_Boss_Golem::kCrush},
    };
    for (const auto& [blow, phase] : blows) {
        SCOPED_TRACE(blow);
        // A hero may dodge a blow; the Golem deals it again until it lands.
        for (int tries = 0, heroHp = hero->GetCurHp(); hero->GetCurHp() == heroHp; ++tries) {
            ASSERT_LT(tries, 5) << "the blow never landed";
            meetTheFront();
            deal(phase);
            // Back on his feet after the blow, the boss at rest again.
            ASSERT_TRUE(RunUntil(atRest));
        }
        if (phase == NObject_Char_Boss_Golem::kPunch) Screenshot(std::string("raid_golem_shoved_") + GetParam().name);
        // He keeps tapping as a player does, a tap that comes while he still reels from the blow being lost.
        const int golemHp = golem->GetCurHp();
        const float gap = golem->getPositionX() - hero->getPositionX();
        for (int taps = 0; taps < 4 && golem->GetCurHp() == golemHp; ++taps) {
            Tap(kAttackButton);
            RunSeconds(0.5f);
        }
        EXPECT_LT(golem->GetCurHp(), golemHp) << "struck at " << gap;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RaidShapes,
                         testing::Values(Shape{"phone", kDesignSize}, Shape{"wide", {1560, 720}},
                                         Shape{"tablet", test::kTabletScreen}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// The blow reaches as far from the hero's middle as the skill says; the Golem's front is drawn within that reach, so
// a hero whose figure meets the front of the Golem strikes it.
TEST_F(Raid, AHeroWhoMeetsTheGolemsFrontStrikesIt) {
    auto* golem = FightGolemAlone("Reach");
    ASSERT_NE(golem, nullptr);
    const float front = GolemsFront(*golem);
    NObject_Character* hero = g_pNCharMgr->getMainPlayer();
    ASSERT_LT(hero->getPositionX(), golem->getPositionX());
    hero->setPositionX(hero->getPositionX() + front - hero->getWorldBoundingBox().maxX());
    RunFrames(1);
    Screenshot("raid_golem_met");
    const int full = golem->GetCurHp();
    Tap(kAttackButton);
    RunSeconds(0.6f);
    EXPECT_LT(golem->GetCurHp(), full);
}

// A raid goes on behind its menu, so the menu's heading does not tell the player that the battle waits for him.
TEST_F(Raid, TheMenuOverTheRaidDoesNotSayThatTheFightWaits) {
    enum { kHostMenuHeading = 343 };
    ASSERT_NE(FightGolemAlone("Menu"), nullptr);
    Tap(kPauseButton);
    ASSERT_TRUE(IsShown(kHostLeaveButton));
    const float clock = g_pNStage->GetClearTime();
    RunSeconds(1);
    EXPECT_NE(g_pNStage->GetClearTime(), clock) << "the raid's clock runs on behind the menu";
    EXPECT_THAT(TextOf(kHostMenuHeading), testing::Not(testing::HasSubstr("ause")));
    Screenshot("raid_menu");
    Tap(kResumeButton);
}

// The crush heals the Golem by ten times what it costs the player, so it must cost little: a player alone, whom nobody
// frees from the hand, would otherwise see each crush give back more than their blows take away until the next one.
TEST_F(Raid, TheGolemsCrushCostsAPlayerAloneLittleAndHealsItLittle) {
    auto* golem = FightGolemAlone("Alone");
    ASSERT_NE(golem, nullptr);
    NObject_Character* player = g_pNCharMgr->getMainPlayer();
    // Worn down already, so that the heal has room.
    golem->SetCurHp(golem->GetMaxHp() * 3 / 5);
    const int golemBefore = golem->GetCurHp();
    const int playerBefore = player->GetCurHp();

    g_RaidGameTcp->SendGolemSpecialTarget(golem->GetHeroID(), player->GetUID());
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kCrush);
    RunUntilHeard([&] { return golem->GetHeldUID() == 0 && golem->GetCurHp() != golemBefore; });
    RunFrames(1);
    EXPECT_GT(golem->GetCurHp(), golemBefore);
    EXPECT_LT(golem->GetCurHp() - golemBefore, golem->GetMaxHp() / 30);
    EXPECT_LT(playerBefore - player->GetCurHp(), player->GetMaxHp() / 15);
    // The camera has come back from the hand to the player.
    RunSeconds(2);
    Screenshot("raid_golem_crushed");
}

// The host asks for the idle phase once the grab's motion is over; a catch that it reported before then, but that comes
// back only after that, is still in hand when the idle phase comes. The Golem keeps holding him, and crushes and lets
// go of him as ever, instead of walking about with the player stuck in its hand.
TEST_F(Raid, AGrabReportedAsTheGrabEndsEndsInTheCrush) {
    auto* golem = FightGolemAlone("Late");
    ASSERT_NE(golem, nullptr);
    NObject_Character* player = g_pNCharMgr->getMainPlayer();
    const engine::Node* ground = player->getParent();

    g_RaidGameTcp->SendGolemSpecialTarget(golem->GetHeroID(), player->GetUID());
    g_RaidGameTcp->SendMobPhase(golem->GetHeroID(), ToInt(Facing::Left), golem->getPosition(),
                                NObject_Character_Boss::kPhaseIdle, -1);
    RunUntilHeard([&] { return golem->GetHeldUID() == player->GetUID(); });
    RunFrames(2);
    EXPECT_EQ(golem->GetPhaseState(), NObject_Char_Boss_Golem::kHold);
    RunUntil([&] { return golem->GetHeldUID() == 0; }, 6);
    EXPECT_EQ(player->getParent(), ground);
}

TEST_F(Raid, AStunBreaksTheGolemsGripAndThePlayerLandsWhereTheyWere) {
    auto* golem = FightGolemAlone("Grip");
    ASSERT_NE(golem, nullptr);
    NObject_Character* player = g_pNCharMgr->getMainPlayer();
    const engine::Vec2 before = player->getPosition();
    engine::Node* ground = player->getParent();

    g_RaidGameTcp->SendGolemSpecialTarget(golem->GetHeroID(), player->GetUID());
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kHold);
    EXPECT_EQ(golem->GetHeldUID(), player->GetUID());
    EXPECT_NE(player->getParent(), ground);
    Screenshot("raid_golem_grab");

    golem->GetBuffs().InitAddBuff(kStunBuff);
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kGrabBroken);
    RunUntilHeard([&] { return golem->GetHeldUID() == 0; });
    EXPECT_EQ(player->getParent(), ground);
    // Back where it was caught; the crush that it escaped still pushes it a little.
    EXPECT_NEAR(player->getPositionX(), before.x, 30);
    RunUntilHeard([&] { return player->GetBuffs().GetBuff(kFreedBuff) != nullptr; });

    // It got over the blow, and walks again.
    const float landed = player->getPositionX();
    Press(kLeftButton);
    RunUntil([&] { return player->getPositionX() < landed - 50; }, 5);
    Release();
}

TEST_F(Raid, TheMemberHearsEveryPhaseThatTheHostsDoctorPlays) {
    OpenRaidLobby();
    Tap(kSecondBossTab);
    RunUntilIdle();
    MakeRoom("Duo", "");
    OtherMember other(m_Servers.RaidLobby().Port());
    StartWithAReadyMember(other);
    if (HasFatalFailure()) return;
    auto* doctor = WaitForBoss<NObject_Char_Boss_Doctor>();
    ASSERT_NE(doctor, nullptr);
    WaitForBattle();

    // The host's boss plays only what the server echoes, so the member hears each phase that the host plays.
    std::set<int> played;
    std::vector<int> heard;
    for (int frame = 0; heard.size() < 6 && frame < 4000 && !HasFailure(); ++frame) {
        RunFrames(1);
        played.insert(doctor->GetPhaseState());
        for (const int phase : other.HeardPhases()) heard.push_back(phase);
    }
    RunFrames(2);
    played.insert(doctor->GetPhaseState());
    ASSERT_GE(heard.size(), 6u);
    // Idling and walking may last less than a frame; every attack lasts its whole action.
    for (const int phase : heard) {
        if (phase == NObject_Character_Boss::kPhaseIdle || phase == NObject_Character_Boss::kPhaseWalk) continue;
        EXPECT_TRUE(played.contains(phase)) << "phase " << phase;
    }
}

TEST_F(Raid, TheDoctorsTimeRunsOutInAFinalBarrage) {
    OpenRaidLobby();
    Tap(kSecondBossTab);
    RunUntilIdle();
    EXPECT_EQ(g_pNRaidInfo->m_nSelectRaidID, kDoctorRaid);
    MakeRoom("Lab", "");
    StartRaid();
    auto* doctor = WaitForBoss<NObject_Char_Boss_Doctor>();
    ASSERT_NE(doctor, nullptr);
    WaitForBattle();
    WaitForPhase(*doctor, NObject_Character_Boss::kPhaseIdle);
    Screenshot("raid_doctor");

    g_pNCharMgr->ProcRaidTimeEnd();
    WaitForPhase(*doctor, NObject_Char_Boss_Doctor::kFinalAttack);
    RunUntilHeard([&] { return doctor->GetBarrageCount() > 0; });
    Screenshot("raid_doctor_final");
}

TEST_F(Raid, ALockedRoomTakesTheRightPasswordAndItsHostHandsOverOnLeaving) {
    OpenRaidLobby();
    OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(kGolemRaid, "4321");
    ShowRoomList();
    EXPECT_EQ(TextOf(kFirstRoomTitle), "RivalRoom");
    EXPECT_TRUE(IsShown(kFirstRoomLock));
    Screenshot("raid_rooms");

    Tap(kFirstRoom);
    RunUntilHeard([this] { return IsShown(kMemberPage); });
    EXPECT_EQ(TextOf(kFirstMemberName), "Rival");
    Tap(kStartButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::RaidRoom));
    Tap(kEnterField);
    Type("1111");
    Tap(kDone);
    PickHeroAndGo();
    RunUntilHeard([] { return IsPopUpShown(PopUp::Message); });
    EXPECT_EQ(TextOf(kMessage), GameText(1886));
    Tap(kConfirm);

    Tap(kStartButton);
    Tap(kEnterField);
    Type("4321");
    Tap(kDone);
    PickHeroAndGo();
    EnterBattleScene();
    RunUntilHeard([] { return PartySize() == 2; });
    EXPECT_FALSE(g_pNRaidInfo->m_bHost);
    Screenshot("raid_room_member");

    other.Leave();
    RunUntilHeard([] { return g_pNRaidInfo->m_bHost; });
    EXPECT_EQ(PartySize(), 1);

    OtherMember second(m_Servers.RaidLobby().Port());
    EXPECT_EQ(second.Join(g_pNRaidInfo->m_nRoomID + 1, "4321"), stJoinRoomAck::kOk);
    RunUntilHeard([] { return PartySize() == 2; });
    RunSeconds(0.5f);
    Screenshot("raid_room_host_joined");
    Tap(kPauseButton);
    Screenshot("raid_pause_host");
    Tap(kResumeButton);
    g_RaidGameTcp->SendKickReq(kOtherUID);
    EXPECT_EQ(second.AwaitKick(), kOtherUID);
    RunUntilHeard([] { return PartySize() == 1; });
}

// Every device puts its own hero on one spot of the waiting room: a member who comes in is given another, away from
// the host's.
TEST_F(Raid, AMemberWhoComesInStandsApartFromTheHost) {
    OpenRaidLobby();
    OtherMember host(m_Servers.RaidLobby().Port());
    host.Create(kGolemRaid, kPairPassword);
    JoinLockedRoom(kPairPassword);
    EnterBattleScene();
    RunUntilHeard([] { return PartySize() == 2; });
    RunFrames(2);
    Screenshot("raid_room_newcomer");
    const NObject_Character& me = *g_pNCharMgr->getMainPlayer();
    const engine::Rect figure = me.getWorldBoundingBox();
    EXPECT_GE(std::abs(me.getPositionX() - NZoneMgr::kStartPos.x), (figure.maxX() - figure.minX()) / 2);
    // Far enough apart that the flags and names under their feet do not meet, however long a name is.
    const NObject_Character* other = g_pNCharMgr->GetFindUIDChar(kOtherUID);
    ASSERT_NE(other, nullptr);
    const auto [myLeft, myRight] = NamePlate(me);
    const auto [otherLeft, otherRight] = NamePlate(*other);
    EXPECT_TRUE(myRight <= otherLeft || otherRight <= myLeft)
        << myLeft << ".." << myRight << " against " << otherLeft << ".." << otherRight;
}

// The host's device puts the party on its start spots when the fight begins; the heroes stand far enough apart there
// that the names under their feet do not meet.
TEST_F(Raid, ThePartyStartsTheFightOnSpotsApart) {
    OpenRaidLobby();
    MakeRoom("Apart", "");
    OtherMember other(m_Servers.RaidLobby().Port());
    StartWithAReadyMember(other);
    if (HasFatalFailure()) return;
    ASSERT_NE(WaitForBoss<NObject_Char_Boss_Golem>(), nullptr);
    WaitForBattle();
    RunFrames(2);
    Screenshot("raid_party_starts");
    const NObject_Character* otherHero = g_pNCharMgr->GetFindUIDChar(kOtherUID);
    ASSERT_NE(otherHero, nullptr);
    const auto [myLeft, myRight] = NamePlate(*g_pNCharMgr->getMainPlayer());
    const auto [otherLeft, otherRight] = NamePlate(*otherHero);
    EXPECT_TRUE(myRight <= otherLeft || otherRight <= myLeft)
        << myLeft << ".." << myRight << " against " << otherLeft << ".." << otherRight;
}

// A quick join knows no password: the one of the player's last room is not sent to the room that the server picked.
TEST_F(Raid, AQuickJoinEntersAnOpenRoomWhateverPasswordThePlayerLastUsed) {
    OpenRaidLobby();
    OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(kGolemRaid, "");
    ShowRoomList();
    g_pNRaidInfo->m_strRoomPassword = "1234";

    Tap(kStartButton);
    PickHeroAndGo();
    EnterBattleScene();
    RunUntilHeard([] { return PartySize() == 2; });
    EXPECT_FALSE(g_pNRaidInfo->m_bHost);
    EXPECT_EQ(g_pNRaidInfo->m_strRoomPassword, "") << "an open room's, which the pause menu shows";
}

TEST_F(Raid, TheGolemsTimeRunsOutAndTheRaidEndsInTheResult) {
    auto* golem = FightGolemAlone("Late");
    ASSERT_NE(golem, nullptr);

    // Worn down already, so that the first meteor ends it.
    NObject_Character* player = g_pNCharMgr->getMainPlayer();
    player->SetCurHp(1);
    g_pNCharMgr->ProcRaidTimeEnd();
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kWindUp);
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kFinalAttack);
    Screenshot("raid_golem_final");
    RunUntilHeard([&] { return player->IsDie(); });
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
    auto* result = g_pNPopUpMgr->GetPopUp<NUiGamePopUpRaidResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsWin());
    RunUntilIdle();
    Screenshot("raid_result_lost");

    Tap(kLobbyButton);
    RunUntilHeard([this] {
        return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby && RaidScreen() && RaidScreen()->isVisible();
    });
    EXPECT_FALSE(g_RaidGameTcp->IsConnected());
}

TEST_F(Raid, AKickedPlayerIsToldSoAndLeavesTheRoom) {
    OpenRaidLobby();
    OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(kGolemRaid, "55");
    JoinLockedRoom("55");
    EnterBattleScene();
    RunUntilHeard([] { return PartySize() == 2; });

    other.Kick(g_pNMyInfo->m_nUID);
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidRoomClosed); });
    EXPECT_FALSE(g_RaidGameTcp->IsConnected());
    EXPECT_TRUE(g_pNRaidInfo->m_vecRaidPartyInfo.empty());
    RunUntilIdle();
    Screenshot("raid_kicked");
    Tap(kConfirm);
    RunUntilHeard([this] {
        return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby && RaidScreen() && RaidScreen()->isVisible();
    });
}

TEST_F(Raid, ARoomThatItsLastPlayerLeavesInBattleLeavesEveryRoomList) {
    OpenRaidLobby();
    OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(kGolemRaid, "");
    ShowRoomList();

    other.Leave();
    RunUntilHeard([this] { return !IsShown(kFirstRoom); });
}

// The call names the room and its boss. A boss that this device's charts do not know, a newer one say, leaves the
// line without its words, and a tap on it still leads into the room.
TEST_F(Raid, ACallForHelpAgainstABossUnknownHereLeadsIntoItsRoom) {
    constexpr int kNewerBoss = 999;
    OtherMember other(m_Servers.RaidLobby().Port());
    const int room = other.Create(kGolemRaid, "");
    LogIn(Preset::Veteran);
    TapOnHub(kHubChatButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Chat));
    g_pNChatInfo->AddChat({.eType = ChatType::RaidCall,
                           .strName = "Rival",
                           .strMsg = WriteChatNews(ChatType::RaidCall, std::array{room, kNewerBoss}),
                           .nUID = kOtherUID});
    TakeRequests();

    Tap(kChatUserButton);
    RunUntilHeard([] { return IsPopUpShown(PopUp::Ready); });
    ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
    EXPECT_EQ(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetReadyType(), ReadyType::RaidEnterRoom);
    EXPECT_EQ(g_pNRaidInfo->m_nRoomID, room - 1);
    EXPECT_THAT(TakeRequests(), testing::Not(testing::Contains(Id::GetFriendInfo)));
}

// The raid lobby is asked for again while its two panels still slide out, and it comes back whole: once by the room
// list that the raid shop's back brings, with one finger resting on the back bar while a second leaves for the shop,
// and once straight after the hub.
TEST_F(Raid, TheRaidLobbyAskedForAgainWhileItsPanelsSlideOutIsShown) {
    constexpr int kFramesApart = 3;
    const std::function<void()> ways[] = {
        [this] { TapAsASecondFingerTaps(kHubBackBar, kShopButton); },
        [this] {
            screens::Switchboard().SetLobbyUiVisible(LobbyScreen::Hub);
            RunFrames(kFramesApart);
            screens::Switchboard().SetLobbyUiVisible(LobbyScreen::Raid);
        },
    };
    OpenRaidLobby();
    // The shop is made on its first visit; from then on it shows at once, as the panels begin to slide.
    Tap(kShopButton);
    RunUntil([] { return CurrentScreen() == LobbyScreen::EventShop; });
    Back();
    RunUntilHeard([this] { return CurrentScreen() == LobbyScreen::Raid && RaidScreen()->GetIsOpened(); });
    RunUntilIdle();

    for (int way = 0; way < static_cast<int>(std::size(ways)); ++way) {
        SCOPED_TRACE(way);
        ways[way]();
        RunSeconds(2);
        EXPECT_EQ(CurrentScreen(), LobbyScreen::Raid);
        ASSERT_TRUE(RaidScreen()->getParent() && RaidScreen()->isVisible());
        EXPECT_TRUE(IsShown(kMakeButton));
        EXPECT_TRUE(IsShown(kStartButton));
    }
    Screenshot("raid_back_as_it_closed");

    Back();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    EXPECT_FALSE(IsPopUpShown(PopUp::AskQuit));
}

// ---- Two players, each in a game process of its own ----
//
// The first hosts the room, its boss and the servers; the second joins by touch. At each step the one who waits for
// the other blocks on the pipe between them without running frames: its game time stands still while the other
// catches up, so that each sees every step of the other, however loaded the machine. Whoever goes on first has
// already dealt with the step, and the servers with its messages, so the other's frames only wait for its own game.
// While the second strikes, the two go frame by frame, as two devices side by side would: the first replays each
// blow as it comes instead of a whole flurry in one frame.

class RaidPair : public Raid {
protected:
    using Peer = test::PeerProcess;

    // What the two tell each other, in this order.
    static constexpr char kReady[] = "ready";        // second: in the room, ready
    static constexpr char kStarted[] = "started";    // first: the spawn has begun
    static constexpr char kSpawned[] = "spawned";    // second: its boss has made its entrance
    static constexpr char kFight[] = "fight";        // first: the battle is on
    static constexpr char kNear[] = "near";          // second: it stands by the boss
    static constexpr char kStrike[] = "strike";      // first: hit it
    static constexpr char kStruck[] = "struck";      // second: its blows are done
    static constexpr char kHp[] = "hp";              // first: the boss's HP, hp=N
    static constexpr char kSameHp[] = "same hp";     // second: it shows the same
    static constexpr char kMissiles[] = "missiles";  // first: the barrage is over, missiles=N
    static constexpr char kFallen[] = "fallen";      // first: the boss has fallen
    static constexpr char kGaveUp[] = "gave up";     // second: it has given up, and sees its result
    static constexpr char kGone[] = "gone";          // first: the second's hero has left the fight
    // The Golem's grab: first, second, first, second.
    static constexpr char kGrabbed[] = "grabbed", kHeld[] = "held", kReleased[] = "released", kLanded[] = "landed";

    static constexpr float kStrikeReach = 60;
    static constexpr int kBlows = 2;

    static NObject_Character* Me() { return g_pNCharMgr->getMainPlayer(); }
    // Found again each time: the boss goes away with the battle.
    template <class Boss = NObject_Character_Boss>
    static Boss* TheBoss() {
        return FindBoss<Boss>();
    }
    static float BesideTheBoss() { return TheBoss()->getPositionX() - kStrikeReach; }
    static float MiddleOfTheHall() { return g_pNMapMgr->getContentSize().width / 2 - kStrikeReach; }

    // ---- The first player ----

    // Makes the room, has the second join it, and plays into the battle. Returns the second's uid.
    int HostWith(Peer& peer, int raidId) {
        if (raidId == kDoctorRaid) Tap(kSecondBossTab);
        MakeRoom("Pair", kPairPassword);
        if (!peer.AwaitSaid(kReady)) return 0;
        RunUntilHeard([] { return PartySize() == 2 && g_pNRaidInfo->m_vecRaidPartyInfo.back().bReady; });
        const int memberUid = g_pNRaidInfo->m_vecRaidPartyInfo.back().HeroInfo.nUID;
        StartRaid();
        RunUntilHeard([] { return g_pNStage->GetGameState() == eGAME_STATE::RaidWaiting; });
        peer.Tell(kStarted);
        RunUntilHeard([] { return TheBoss() && TheBoss()->GetPhaseState() == NObject_Character_Boss::kPhaseIdle; });
        if (!peer.AwaitSaid(kSpawned)) return 0;
        WaitForBattle();
        return memberUid;
    }

    // The second walks up to `x` while the first stands still; the first has walked to the other side of it already.
    // Their boss thinks again only from the first's next frame on.
    void MeetAt(Peer& peer, float x) {
        peer.Tell(kFight);
        ASSERT_TRUE(peer.AwaitSaid(kNear));
        Me()->setPosition({x + 2 * kStrikeReach, Me()->getPositionY()});
    }

    // The first strikes alone, then the second, frame by frame with the first; then the second shows the HP that
    // the first has.
    void StrikeTogether(Peer& peer) {
        Strike(true);
        peer.Tell(kStrike);
        for (int frame = 1;; ++frame) {
            const std::string word = peer.AwaitSaidAny({StepOf(frame), kStruck});
            ASSERT_FALSE(word.empty()) << "the second player has gone";
            if (word == kStruck) break;
            RunFrames(1);
            peer.Tell(StepOf(frame, true));
        }
        RunSeconds(0.5f);
        NObject_Character_Boss* boss = TheBoss();
        ASSERT_NE(boss, nullptr);
        EXPECT_LT(boss->GetCurHp(), boss->GetMaxHp());
        peer.Tell(std::string(kHp) + "=" + std::to_string(boss->GetCurHp()));
        ASSERT_TRUE(peer.AwaitSaid(kSameHp));
    }

    // Each side sees the boss in that phase before the first goes on.
    void HostPhase(Peer& peer, int phase) {
        RunUntil([&] { return m_Seen.contains(phase); });
        peer.Tell(PhaseWord(phase));
        ASSERT_TRUE(peer.AwaitSaid(SeenWord(phase)));
    }

    // The boss falls on the first's word; both end on the result, where both have their share.
    void EndTogether(Peer& peer) {
        TheBoss()->SetCurHp(0);
        RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
        peer.Tell(kFallen);
        auto* result = g_pNPopUpMgr->GetPopUp<NUiGamePopUpRaidResult>();
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->IsWin());
        EXPECT_EQ(result->GetShownRowCount(), 2);
        for (const std::string& share : TextsInRows(kResultShare)) EXPECT_NE(share, "0.0%");
        RunUntilIdle();
        Screenshot("raid_result_pair");
        EXPECT_EQ(peer.Wait(), 0);
    }

    // ---- The second player ----

    // The first's room, by touch, into the battle.
    void JoinHost(int raidId) {
        const std::optional<std::string> port = Peer::Given(kLobbyPortVariable);
        ASSERT_TRUE(port);
        m_Servers.WithRealm([&](server::Realm& realm) {
            realm.CreateAccount();
            realm.raidLobbyPort = std::stoi(*port);
        });
        OpenRaidLobby();
        if (raidId == kDoctorRaid) Tap(kSecondBossTab);
        JoinLockedRoom(kPairPassword, raidId);
        EnterBattleScene();
        // The room's other member comes through the first's process, which may be slower than this one.
        AwaitPeer([] { return PartySize() == 2; });
        EXPECT_FALSE(g_pNRaidInfo->m_bHost);
        Tap(kReadyButton);
        Peer::Say(kReady);
        ASSERT_TRUE(Peer::AwaitHeard(kStarted));
        RunUntil([] { return TheBoss() && TheBoss()->GetPhaseState() == NObject_Character_Boss::kPhaseIdle; });
        Peer::Say(kSpawned);
    }

    void JoinAt(float x) {
        ASSERT_TRUE(Peer::AwaitHeard(kFight));
        RunUntil([] { return g_pNStage->GetGameState() >= eGAME_STATE::StageTitle; });
        WalkTo(x);
        Peer::Say(kNear);
    }

    void JoinStrike() {
        ASSERT_TRUE(Peer::AwaitHeard(kStrike));
        m_nStep = 0;
        m_bStepping = true;
        Strike();
        m_bStepping = false;
        Peer::Say(kStruck);
        const std::optional<std::string> hp = Peer::AwaitHeardValue(kHp);
        ASSERT_TRUE(hp);
        const int expected = std::stoi(*hp);
        RunUntil([&] { return TheBoss() && TheBoss()->GetCurHp() == expected; }, 5);
        Peer::Say(kSameHp);
    }

    void JoinPhase(int phase) {
        ASSERT_TRUE(Peer::AwaitHeard(PhaseWord(phase)));
        RunUntil([&] { return m_Seen.contains(phase); }, 5);
        Peer::Say(SeenWord(phase));
    }

    void JoinEnd() {
        ASSERT_TRUE(Peer::AwaitHeard(kFallen));
        RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
        auto* result = g_pNPopUpMgr->GetPopUp<NUiGamePopUpRaidResult>();
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->IsWin());
        RunUntilIdle();
        Screenshot("raid_result_member");
    }

    // ---- Both ----

    // By touch, until there.
    void WalkTo(float x) {
        constexpr float kClose = 12;
        Press(Me()->getPositionX() < x ? kRightButton : kLeftButton);
        RunUntil([x] { return !Me() || std::abs(Me()->getPositionX() - x) < kClose; }, 15);
        Release();
        RunUntilIdle();
    }

    // From one side of the boss, facing it, a few blows. The first strikes from the right, the second from the left.
    void Strike(bool fromRight = false) {
        ASSERT_TRUE(TheBoss() && Me());
        WalkTo(TheBoss()->getPositionX() + (fromRight ? kStrikeReach : -kStrikeReach));
        if (Me()->IsFacingLeft() != fromRight) {
            Press(fromRight ? kLeftButton : kRightButton);
            RunFrames(1);
            Release();
        }
        for (int blow = 0; blow < kBlows; ++blow) {
            TryTap(kAttackButton);
            RunSeconds(0.5f);
        }
    }

    static std::string StepOf(int frame, bool first = false) {
        return (first ? "first " : "second ") + std::to_string(frame);
    }
    static std::string PhaseWord(int phase) { return "phase " + std::to_string(phase); }
    static std::string SeenWord(int phase) { return "saw " + std::to_string(phase); }

    // The phases that the boss has been in at the end of a frame, and the Doctor's barrage missiles seen so far.
    std::set<int> m_Seen;
    std::set<int> m_Missiles;
    // The second, while it strikes: a frame once the first has run the one before.
    bool m_bStepping = false;
    int m_nStep = 0;

    void BeforeFrame() override {
        Raid::BeforeFrame();
        if (m_bStepping) {
            if (m_nStep > 0) {
                Peer::Say(StepOf(m_nStep));
                Peer::AwaitHeard(StepOf(m_nStep, true));
            }
            ++m_nStep;
        }
        const auto* boss = TheBoss();
        if (!boss) return;
        m_Seen.insert(boss->GetPhaseState());
        for (const NObject_Effect* effect : g_pNEffectMgr->GetEffects()) {
            if (effect->GetEffectType() == EffectType::ByAction && effect->GetID() == boss->GetSkillID(1))
                m_Missiles.insert(effect->getTag());
        }
    }
};

// The Golem grabs the second player, a stun on the first's device breaks its grip, both strike it while it is down,
// and both end on the result.
TEST_F(RaidPair, TwoPlayersInTwoProcessesSeeTheSameGolemToItsEnd) {
    OpenRaidLobby();
    Peer peer("RaidPair.DISABLED_SecondPlayerAgainstTheGolem",
              {{kLobbyPortVariable, std::to_string(m_Servers.RaidLobby().Port())}});
    const int memberUid = HostWith(peer, kGolemRaid);
    ASSERT_GT(memberUid, 0);
    auto* golem = TheBoss<NObject_Char_Boss_Golem>();
    ASSERT_NE(golem, nullptr);
    MeetAt(peer, BesideTheBoss());

    // Its echo comes before the boss can think again.
    g_RaidGameTcp->SendGolemSpecialTarget(golem->GetHeroID(), memberUid);
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kHold);
    EXPECT_EQ(golem->GetHeldUID(), memberUid);
    peer.Tell(kGrabbed);
    ASSERT_TRUE(peer.AwaitSaid(kHeld));

    golem->GetBuffs().InitAddBuff(kStunBuff);
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kGrabBroken);
    RunUntilHeard([&] { return golem->GetHeldUID() == 0; });
    peer.Tell(kReleased);
    ASSERT_TRUE(peer.AwaitSaid(kLanded));

    StrikeTogether(peer);
    EndTogether(peer);
}

TEST_F(RaidPair, DISABLED_SecondPlayerAgainstTheGolem) {
    JoinHost(kGolemRaid);
    JoinAt(BesideTheBoss());
    ASSERT_TRUE(Peer::AwaitHeard(kGrabbed));
    RunUntil([] { return TheBoss<NObject_Char_Boss_Golem>()->GetHeldUID() == Me()->GetUID(); });
    engine::Node* hand = Me()->getParent();
    EXPECT_NE(hand, g_pNMapMgr->GetCharNode());
    Peer::Say(kHeld);

    ASSERT_TRUE(Peer::AwaitHeard(kReleased));
    RunUntil([] { return TheBoss<NObject_Char_Boss_Golem>()->GetHeldUID() == 0; });
    EXPECT_EQ(Me()->getParent(), g_pNMapMgr->GetCharNode());
    Peer::Say(kLanded);

    JoinStrike();
    JoinEnd();
    for (const int phase :
         std::initializer_list<int>{NObject_Char_Boss_Golem::kRoar, NObject_Char_Boss_Golem::kHold,
                                    NObject_Char_Boss_Golem::kGrabBroken, NObject_Character_Boss::kPhaseDeath}) {
        EXPECT_TRUE(m_Seen.contains(phase)) << "phase " << phase;
    }
}

// The Doctor flies to the middle and charges, both strike it there, its barrage falls on both sides alike, and it
// falls.
TEST_F(RaidPair, TwoPlayersInTwoProcessesSeeTheSameDoctorsBarrage) {
    OpenRaidLobby();
    Peer peer("RaidPair.DISABLED_SecondPlayerAgainstTheDoctor",
              {{kLobbyPortVariable, std::to_string(m_Servers.RaidLobby().Port())}});
    ASSERT_GT(HostWith(peer, kDoctorRaid), 0);
    auto* doctor = TheBoss<NObject_Char_Boss_Doctor>();
    ASSERT_NE(doctor, nullptr);
    MeetAt(peer, MiddleOfTheHall());

    // As an HP threshold would have it; it comes back before the boss can think again.
    doctor->SendPhaseReq(NObject_Char_Boss_Doctor::kSpecialBegin);
    for (const int phase : {NObject_Char_Boss_Doctor::kSpecialBegin, NObject_Char_Boss_Doctor::kFlyToMiddle,
                            NObject_Char_Boss_Doctor::kCharge}) {
        HostPhase(peer, phase);
    }
    StrikeTogether(peer);
    HostPhase(peer, NObject_Char_Boss_Doctor::kBarrage);
    RunUntil([&] { return std::ssize(m_Missiles) >= NObject_Char_Boss_Doctor::kBarrageMissiles / 2; });
    // Halfway down.
    RunFrames(8);
    Screenshot("raid_doctor_barrage");
    RunUntil([&] { return std::ssize(m_Missiles) == NObject_Char_Boss_Doctor::kBarrageMissiles; });
    peer.Tell(std::string(kMissiles) + "=" + std::to_string(m_Missiles.size()));
    EndTogether(peer);
}

// A member who gives up is out of the fight for the others at once, while they go on against the boss; they need not
// wait for the member to leave the result.
TEST_F(RaidPair, AMemberWhoGivesUpLeavesTheFightOfTheOthers) {
    OpenRaidLobby();
    Peer peer("RaidPair.DISABLED_SecondPlayerGivesUp",
              {{kLobbyPortVariable, std::to_string(m_Servers.RaidLobby().Port())}});
    const int memberUid = HostWith(peer, kGolemRaid);
    ASSERT_GT(memberUid, 0);
    ASSERT_NE(g_pNCharMgr->GetFindUIDChar(memberUid), nullptr);
    // The member has dealt three quarters of the blows before he gives up.
    g_RaidGameTcp->SendMobDamage(TheBoss()->GetHeroID(), 3000, memberUid);
    g_RaidGameTcp->SendMobDamage(TheBoss()->GetHeroID(), 1000, Me()->GetUID());
    RunSeconds(0.5f);
    peer.Tell(kFight);
    ASSERT_TRUE(peer.AwaitSaid(kGaveUp));

    RunUntilHeard([&] { return g_pNCharMgr->GetFindUIDChar(memberUid) == nullptr; });
    const stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoUID(memberUid);
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(member->bOut);
    EXPECT_TRUE(g_pNRaidInfo->m_bHost);
    RunSeconds(1);
    EXPECT_EQ(g_pNCharMgr->GetFindUIDChar(memberUid), nullptr);
    ASSERT_NE(TheBoss(), nullptr);
    EXPECT_FALSE(IsPopUpShown(PopUp::RaidResult)) << "the fight goes on";
    EXPECT_FALSE(IsShown(kLeaderReadyEdge)) << "the room's marks are over";
    Screenshot("raid_member_gave_up");
    peer.Tell(kGone);
    EXPECT_EQ(peer.Wait(), 0);

    // His blows still count in the share of the one who stayed.
    Tap(kPauseButton);
    Tap(kHostLeaveButton);
    Tap(kConfirm);
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
    const stRaidResutInfo* first = g_pNRaidInfo->GetResultInfoIdx(0);
    const stRaidResutInfo* second = g_pNRaidInfo->GetResultInfoIdx(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->nUID, memberUid) << "the best first";
    EXPECT_EQ(first->nDamage, 75);
    EXPECT_EQ(second->nUID, Me()->GetUID());
    EXPECT_EQ(second->nDamage, 25);
    RunSeconds(1);
    Screenshot("raid_result_after_a_member_left");
}

TEST_F(RaidPair, DISABLED_SecondPlayerGivesUp) {
    JoinHost(kGolemRaid);
    ASSERT_TRUE(Peer::AwaitHeard(kFight));
    RunUntil([] { return g_pNStage->GetGameState() >= eGAME_STATE::StageTitle; });
    Tap(kPauseButton);
    Tap(kGuestLeaveButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::AskGiveUpBattle));
    Tap(kConfirm);
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
    auto* result = g_pNPopUpMgr->GetPopUp<NUiGamePopUpRaidResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsWin());
    Peer::Say(kGaveUp);
    // Still in the room, on the result, while the first looks.
    ASSERT_TRUE(Peer::AwaitHeard(kGone));
    EXPECT_TRUE(g_RaidGameTcp->IsConnected());
}

// The host who gives up hands the room to the member, whose boss goes on fighting.
TEST_F(RaidPair, AHostWhoGivesUpHandsTheBossToTheMemberWhoStays) {
    OpenRaidLobby();
    Peer peer("RaidPair.DISABLED_SecondPlayerStaysWhenTheHostGivesUp",
              {{kLobbyPortVariable, std::to_string(m_Servers.RaidLobby().Port())}});
    ASSERT_GT(HostWith(peer, kGolemRaid), 0);
    peer.Tell(kFight);
    ASSERT_TRUE(peer.AwaitSaid(kNear));
    Tap(kPauseButton);
    Tap(kHostLeaveButton);
    Tap(kConfirm);
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
    peer.Tell(kGaveUp);
    EXPECT_EQ(peer.Wait(), 0);
}

TEST_F(RaidPair, DISABLED_SecondPlayerStaysWhenTheHostGivesUp) {
    JoinHost(kGolemRaid);
    const auto host = std::ranges::find_if(g_pNRaidInfo->m_vecRaidPartyInfo, &stRaidPartyInfo::bHost);
    ASSERT_NE(host, g_pNRaidInfo->m_vecRaidPartyInfo.end());
    const int hostUid = host->HeroInfo.nUID;
    ASSERT_NE(hostUid, g_pNMyInfo->m_nUID);
    JoinAt(BesideTheBoss());
    ASSERT_TRUE(Peer::AwaitHeard(kGaveUp));
    RunUntilHeard([&] { return g_pNRaidInfo->m_bHost && !g_pNCharMgr->GetFindUIDChar(hostUid); });
    ASSERT_NE(g_pNRaidInfo->GetRaidPartyInfoUID(hostUid), nullptr);
    EXPECT_TRUE(g_pNRaidInfo->GetRaidPartyInfoUID(hostUid)->bOut);
    // The boss thinks on this device now, and turns on the one player left.
    m_Seen.clear();
    RunUntil(
        [this] {
            return std::ranges::any_of(m_Seen, [](int phase) { return phase != NObject_Character_Boss::kPhaseIdle; });
        },
        15);
    Screenshot("raid_host_gave_up");
}

TEST_F(RaidPair, DISABLED_SecondPlayerAgainstTheDoctor) {
    JoinHost(kDoctorRaid);
    JoinAt(MiddleOfTheHall());
    for (const int phase : {NObject_Char_Boss_Doctor::kSpecialBegin, NObject_Char_Boss_Doctor::kFlyToMiddle,
                            NObject_Char_Boss_Doctor::kCharge}) {
        JoinPhase(phase);
    }
    JoinStrike();
    JoinPhase(NObject_Char_Boss_Doctor::kBarrage);
    const std::optional<std::string> missiles = Peer::AwaitHeardValue(kMissiles);
    ASSERT_TRUE(missiles);
    RunUntil([&] { return std::ssize(m_Missiles) == std::stoi(*missiles); }, 5);
    Screenshot("raid_doctor_barrage_member");
    JoinEnd();
}

}  // namespace

namespace {

// A line too long for the raid's chat area shrinks into it: the sender and the label, at its left end, stay in sight.
TEST_F(Raid, ALongChatLineInARoomShowsWholeInsideTheChatArea) {
    enum ChatTag { kChatButton = 168, kRaidChatView = 238, kLineLabel = 242, kLineMessage = 244 };
    enum ChatPopUpTag { kTypeArea = 42, kSendButton = 44, kClosePopUp = 47 };
    const std::string line = "who wants to take the golem on with me tonight? bring potions, it hits hard";
    OpenRaidLobby();
    MakeRoom("Stonebreakers", "");
    RunUntilHeard([] { return g_ChatTcp->IsLoggedIn(); });
    Tap(kChatButton);
    Tap(kTypeArea);
    Type(line);
    Tap(kSendButton);
    RunUntilHeard([&] {
        const int count = g_pNChatInfo->GetChannelChatRaidModeCount();
        const stChatInfo* newest = count > 0 ? g_pNChatInfo->GetRaidModeChannelChat(count - 1) : nullptr;
        return newest && newest->strMsg == line;
    });
    Tap(kClosePopUp);
    RunSeconds(0.5f);
    Screenshot("raid_long_chat_line");

    const engine::Rect area = WidgetOf(kRaidChatView)->getWorldBoundingBox();
    const std::vector<NUiPane*> messages = test::ShownCopiesOf(*WidgetOf(kLineMessage));
    const auto shown =
        std::ranges::find_if(messages, [&](NUiPane* text) { return static_cast<NUiText*>(text)->GetText() == line; });
    ASSERT_NE(shown, messages.end());
    const auto* message = static_cast<NUiText*>(*shown);
    const auto* label = WidgetOf<NUiText>(message->getTag() - kLineMessage + kLineLabel);
    EXPECT_GE(label->GetTextBoundingBoxWorld().minX(), area.minX());
    EXPECT_LE(message->GetTextBoundingBoxWorld().maxX(), area.maxX());
}

}  // namespace
