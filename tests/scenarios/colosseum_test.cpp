// The colosseum by touch: its screen, its popups, a match against the server's monsters, a match between two game
// processes, and links that are lost while the player waits.
#include "tests/scenarios/ColosseumSteps.h"

namespace {

using namespace colosseum_steps;

TEST_F(Colosseum, TheZonesShowWhichSuitThePlayerAndTheBattleButtonOnlyEntersOne) {
    OpenColosseum();
    Screenshot("colosseum");
    EXPECT_THAT(TextsInRows(kZoneLevel), ElementsAre("Lv.1~19", "Lv.20~39", "Lv.40~65"));
    // The battle button's word stands on the button itself, not on a plate of its own.
    constexpr int kBattleCaptionBack = 77;
    EXPECT_FALSE(WidgetOf(kBattleCaptionBack)->isVisible());
    // Level 30: only the second is open.
    EXPECT_EQ(FrameOf(kZonePlate), kLockedFrame);
    EXPECT_EQ(FrameOf(kZonePlate + kRowTagStep), kOpenFrame);
    EXPECT_TRUE(IsShown(kZoneLock));
    EXPECT_FALSE(IsShown(kZoneLock + kRowTagStep));

    Tap(kBattleButton);
    EXPECT_EQ(TextOf(kMessageText), "Tap a zone to choose it first.");
    Back();

    // A locked zone can be chosen, but the battle button does nothing there.
    Tap(kZoneButton + 2 * kRowTagStep);
    EXPECT_EQ(g_pNMyInfo->m_nSelectColloseumID, 3);
    EXPECT_TRUE(IsShown(kZoneSelection + 2 * kRowTagStep));
    EXPECT_FALSE(IsShown(kZoneSelection + kRowTagStep));
    EXPECT_EQ(WidgetOf<NUiText>(kZoneLevel + 2 * kRowTagStep)->GetFontColor(), (engine::Color3{250, 175, 136}));
    Tap(kBattleButton);
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::Ready));
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::Message));

    Tap(kZoneButton + kRowTagStep);
    EXPECT_EQ(WidgetOf<NUiText>(kZoneLevel + kRowTagStep)->GetFontColor(), (engine::Color3{255, 230, 132}));
    Screenshot("colosseum_zone_chosen");
    Tap(kBattleButton);
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::Ready));
    EXPECT_EQ(g_pNStage->GetGameMode(), eGAME_MODE::Colloseum);
}

TEST_F(Colosseum, TheTabsShowTheRankingTheRewardsAndTheRules) {
    OpenColosseum();
    EXPECT_THAT(TextOf(kTodayStones), testing::MatchesRegex("[0-9,]+/[0-9,]+"));

    Tap(kRankingTab);
    Screenshot("colosseum_ranking");
    EXPECT_TRUE(IsShown(kRankingPane));
    const std::vector<std::string> names = TextsInRows(kRankNick);
    EXPECT_GT(names.size(), 3u);
    EXPECT_THAT(TextsInRows(kRankKills), testing::Each(testing::EndsWith(" KO")));

    Tap(kRewardsTab);
    EXPECT_FALSE(IsShown(kRankingPane));
    EXPECT_EQ(TextsInRows(kRewardRank).front(), "1st");

    Tap(kRulesTab);
    EXPECT_TRUE(IsShown(kRulePane));
    EXPECT_FALSE(IsShown(kInfoPane));
    // The chosen right tab stands taller than the other, in the inventory look.
    EXPECT_EQ(WidgetOf(kRulesTab)->getContentSize().height, 52);
    EXPECT_EQ(WidgetOf(kInfoTab)->getContentSize().height, 42);
    Screenshot("colosseum_rules");
}

// The colosseum shop sells for golem stones, and the screen that the player returns to shows what is left.
// A place below the first is not on the ranking, the player's own or a row's: no number is shown for it.
TEST_F(Colosseum, APlaceBelowTheFirstShowsNoRank) {
    enum { kOwnRank = 39, kRankPlace = 35 };
    LogIn();
    Web().ReplaceReply(Id::GetColloseumRank, JsonBuilder{{"Rank", -1}, {"nKill", 3}}
                                                 .Append("LIST", {{"UID", 5}, {"Rank", 0}, {"Nick", "Far"}})
                                                 .Append("LIST", {{"UID", 6}, {"Rank", 3}, {"Nick", "Near"}}));
    OpenFromHub(LobbyScreen::Colloseum);
    Tap(kRankingTab);
    EXPECT_EQ(TextOf(kOwnRank), "");
    EXPECT_THAT(TextsInRows(kRankPlace), ElementsAre("", "3"));
}

TEST_F(Colosseum, StonesSpentInItsShopAreGoneFromTheScreen) {
    enum ShopTag { kFirstOfferBuy = 29 + 26, kConfirm = 15 };
    OpenColosseum();
    const int stones = g_pNMyInfo->m_nGolemStone;
    EXPECT_EQ(TextOf(kTotalStones), NHelper::GetCommaString(stones));
    Tap(kShopButton);
    Tap(kFirstOfferBuy);
    Tap(kConfirm);
    while (IsPopUpShown(ePOPUP_TYPE::Message)) Tap(kConfirm);
    ASSERT_LT(g_pNMyInfo->m_nGolemStone, stones);

    Back();
    RunUntilIdle();
    ASSERT_EQ(CurrentScreen(), LobbyScreen::Colloseum);
    EXPECT_EQ(TextOf(kTotalStones), NHelper::GetCommaString(g_pNMyInfo->m_nGolemStone));
}

// The zone list names the zones by their levels, and so does the log.
TEST_F(Colosseum, TheLogShowsEachBattleOnceAlsoWhenItIsAskedForAgain) {
    OpenColosseum();
    ASSERT_THAT(TextsInRows(kZoneLevel), ElementsAre("Lv.1~19", "Lv.20~39", "Lv.40~65"));
    Tap(kScoreButton);
    RunUntilIdle();
    Screenshot("colosseum_log");
    EXPECT_THAT(TextsInRows(kLogRoom), ElementsAre("Zone Lv.20~", "Zone Lv.1~"));
    EXPECT_THAT(TextsInRows(kLogKills), ElementsAre("Kills: 12", "Kills: 30"));
    EXPECT_FALSE(IsShown(kNewLog));

    // A second reply while the log is open is the same log.
    g_Http->SendGetColloseumLogReq();
    RunUntilIdle();
    EXPECT_EQ(g_pNPopUpMgr->GetPopUp<NUiGamePopUpColloseumScore>()->GetInfoCount(), 2);
    EXPECT_THAT(TextsInRows(kLogRoom), ElementsAre("Zone Lv.20~", "Zone Lv.1~"));
}

TEST_F(Colosseum, TheSortDropDownMarksTheOrderInUseAndSortsByTheKeyTapped) {
    OpenColosseum();
    Tap(kZoneButton + kRowTagStep);
    Tap(kBattleButton);
    g_pNMyInfo->m_nCharSortType = HeroSort::Attack;
    Tap(kSortButton);
    Screenshot("sort");
    EXPECT_THAT(TextsInRows(kKeyCaption), ElementsAre("Power", "Attack", "Defence", "HP", "Level"));
    EXPECT_TRUE(IsShown(kKeyMarker + kKeyTagStep));
    EXPECT_FALSE(IsShown(kKeyMarker));
    EXPECT_EQ(WidgetOf<NUiText>(kKeyCaption + kKeyTagStep)->GetFontColor(), (engine::Color3{250, 225, 128}));

    Tap(kKeyButton + 2 * kKeyTagStep);
    EXPECT_EQ(g_pNMyInfo->m_nCharSortType, HeroSort::Armor);
    // It folds up first.
    RunSeconds(1);
    EXPECT_FALSE(g_pNPopUpMgr->GetPopUp<NUiGamePopUpSort>());

    // The items' kind has four keys; the same popup, asked again, drops the fifth.
    g_pNMyInfo->m_nItemSortType = ItemSort::EnhanceLevel;
    auto* sort = g_pNPopUpMgr->AddPopUp<NUiGamePopUpSort>();
    sort->SetOpenType(NUiGamePopUpSort::Kind::Heroes);
    sort->SetOpenType(NUiGamePopUpSort::Kind::Items);
    RunUntilIdle();
    EXPECT_THAT(TextsInRows(kKeyCaption), ElementsAre("Grade", "Type", "Enhancement", "Newest"));
    EXPECT_TRUE(IsShown(kKeyMarker + 2 * kKeyTagStep));
    Tap(kKeyButton + 3 * kKeyTagStep);
    EXPECT_EQ(g_pNMyInfo->m_nItemSortType, ItemSort::New);
}

TEST_F(Colosseum, ThePvPChoiceSaysFromWhichLevelEachModeOpens) {
    LogIn();
    const struct {
        int level;
        int button;
        const char* message;
    } kCases[] = {{3, kArenaButton, "Arena opens at level 4."}, {9, kDayPvPButton, "Daily Arena opens at level 10."}};
    for (const auto& gate : kCases) {
        SCOPED_TRACE(gate.level);
        g_pNMyInfo->m_nUserLevel = gate.level;
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::SelectPvP);
        RunUntilIdle();
        EXPECT_TRUE(IsShown(kDayPvPLocked));
        EXPECT_TRUE(IsShown(kDayPvPLockNote));
        if (gate.level == 9) Screenshot("select_pvp");
        Tap(gate.button);
        EXPECT_EQ(TextOf(kMessageText), gate.message);
        Back();
        EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::SelectPvP));
        Back();
        RunUntilIdle();
    }
}

// Against the server's monsters alone: the player hits one, which the server takes the health from, and the
// countdown leads to the result.
TEST_F(Colosseum, OneWindowAloneFightsTheServersMonstersAndFinishesTheMatch) {
    EnterMatch();
    NObject_Character* slime = nullptr;
    RunUntilHeard([&] { return (slime = g_pNCharMgr->GetFindNIDMob(kFirstMonster)) != nullptr; });
    const int full = slime->GetCurHp();
    Screenshot("colosseum_battle");

    Approach([&] { return g_pNCharMgr->GetFindNIDMob(kFirstMonster); });
    AttackUntil([&] { return slime->GetCurHp() < full; });

    LeaveMatch();
    Screenshot("colosseum_result");

    // The field's result names no zone; the log holds the one the player entered.
    g_Http->SendGetColloseumLogReq();
    RunUntilIdle();
    EXPECT_THAT(TextsInRows(kLogRoom), ElementsAre("Zone Lv.20~", "Zone Lv.20~", "Zone Lv.1~"));
}

// The server's monsters do not wait where they came on: they walk up to the player, and stop before him.
TEST_F(Colosseum, TheServersMonstersWalkUpToAPlayerWhoStandsStill) {
    constexpr float kBeforeHim = 150;
    EnterMatch();
    NObject_Character* slime = nullptr;
    RunUntilHeard([&] { return (slime = g_pNCharMgr->GetFindNIDMob(kFirstMonster)) != nullptr; });
    const auto gap = [&slime] { return std::abs(slime->getPositionX() - Me()->getPositionX()); };
    // Away from it first, to the left end of the field.
    constexpr float kFieldsLeftEnd = 200;
    Press(kLeft);
    RunUntilHeard([] { return Me()->getPositionX() < kFieldsLeftEnd; });
    Release();
    ASSERT_GT(gap(), 2 * kBeforeHim);
    RunSeconds(8);
    Screenshot("colosseum_monsters_come");
    EXPECT_LE(gap(), kBeforeHim);
    EXPECT_EQ(slime->GetMotState(), MotionState::Stand);
    LeaveMatch();
}

// Alone against the server's monsters, which walk up to the player: each one felled is a kill, both come back once
// both have fallen, and the result counts the kills.
TEST_F(Colosseum, TheServersMonstersComeBackAndEachOneFelledIsAKill) {
    EnterMatch();
    const auto standing = [](int heroId) {
        NObject_Character* monster = g_pNCharMgr->GetFindNIDMob(heroId);
        return monster && !monster->IsDie() ? monster : nullptr;
    };
    const auto nearestStanding = [&standing] {
        NObject_Character* first = standing(kFirstMonster);
        NObject_Character* second = standing(kSecondMonster);
        if (!first || !second) return first ? first : second;
        const float me = Me()->getPositionX();
        return std::abs(first->getPositionX() - me) <= std::abs(second->getPositionX() - me) ? first : second;
    };
    RunUntilHeard([&] { return standing(kFirstMonster) && standing(kSecondMonster); });
    for (float fought = 0; nearestStanding() && !HasFailure(); fought += kStep) {
        ASSERT_LT(fought, 2 * kLinkPatience) << "they did not fall";
        Approach(nearestStanding);
        TryTap(kAttack);
        RunSeconds(kStep);
    }
    RunUntilHeard([&] { return standing(kFirstMonster) && standing(kSecondMonster); });
    RunUntilIdle();
    Screenshot("colosseum_monsters_back");

    LeaveMatch();
    EXPECT_EQ(TextOf(kResultKills), "2 KO");
}

// Two game processes enter one match of the field server from their screens. Each sees the other, the walk of the
// second reaches the first through the datagrams, and the first leaves through the countdown to the result.
TEST_F(Colosseum, TwoWindowsMeetInOneMatchAndSeeEachOtherMove) {
    EnterMatch();
    test::PeerProcess& peer = StartPeer("Colosseum.DISABLED_SecondWindowWalks");
    const auto rival = [] { return g_pNCharMgr->GetFindUIDChar(kPeerUid); };
    RunUntilHeard([&] { return rival() != nullptr; });
    const float start = rival()->getPositionX();
    RunUntilHeard([&] { return !rival() || rival()->getPositionX() > start + 50; });
    ASSERT_TRUE(rival());
    EXPECT_EQ(g_pNMyInfo->GetEnemyHeroInfoCount(), 1);

    LeaveMatch();
    RunUntilHeard([&] { return peer.HasEnded(); });
    EXPECT_EQ(peer.Wait(), 0);
}

// Started by the test above: walks to the right, and waits for the first player to leave.
TEST_F(Colosseum, DISABLED_SecondWindowWalks) {
    const std::optional<std::string> port = test::PeerProcess::Given(kFieldPortVariable);
    ASSERT_TRUE(port);
    m_Servers.WithRealm([&](server::Realm& realm) {
        realm.CreateAccount();
        realm.fieldPort = std::stoi(*port);
    });
    EnterMatch();
    const auto rival = [] { return g_pNCharMgr->GetFindUIDChar(server::Realm::kFirstUid); };
    RunUntilHeard([&] { return rival() != nullptr; });
    LongPress(kRight, 1.5f);
    RunUntilHeard([&] { return rival() == nullptr; });
    RunUntilIdle();
}

// Two game processes in one match of the field server. Each strikes the other until the other says that its own
// health fell, and then sees the health that the other reports; then the second kills the first, who rises again for
// stamina and leaves through the countdown to the result.
TEST_F(Colosseum, TwoWindowsFightEachOtherThroughDeathAndReviveToTheResult) {
    EnterMatch();
    test::PeerProcess& peer = StartPeer("Colosseum.DISABLED_SecondWindow");
    const auto rival = [] { return g_pNCharMgr->GetFindUIDChar(kPeerUid); };
    RunUntilHeard([&] { return rival() != nullptr; });
    Screenshot("colosseum_two_windows");

    StrikeUntil(rival, [&] { return peer.HasSaid(kStruck); });
    RunUntilReportedStruck(rival);
    RunUntilHeard([&] { return Me()->GetCurHp() < Me()->GetMaxHp(); });
    peer.Tell(kStruck);

    RunUntilHeard([] { return IsPopUpShown(ePOPUP_TYPE::AskColloseumRevive); });
    EXPECT_TRUE(Me()->IsDie());
    peer.Tell(kFallen);
    RunUntilIdle();
    Screenshot("colosseum_revive");
    Tap(kMessageRightButton);
    RunUntilHeard([] { return !Me()->IsDie(); });

    LeaveMatch();
    RunUntilHeard([&] { return peer.HasEnded(); });
    EXPECT_EQ(peer.Wait(), 0);
}

// Started by the test above, in a process of its own, against its field server.
TEST_F(Colosseum, DISABLED_SecondWindow) {
    const std::optional<std::string> port = test::PeerProcess::Given(kFieldPortVariable);
    ASSERT_TRUE(port);
    m_Servers.WithRealm([&](server::Realm& realm) {
        realm.CreateAccount();
        realm.fieldPort = std::stoi(*port);
    });
    EnterMatch();
    ASSERT_EQ(g_pNMyInfo->m_nUID, kPeerUid);
    const auto rival = [] { return g_pNCharMgr->GetFindUIDChar(server::Realm::kFirstUid); };
    RunUntilHeard([&] { return rival() != nullptr; });

    RunUntilHeard([&] { return Me()->GetCurHp() < Me()->GetMaxHp(); });
    test::PeerProcess::Say(kStruck);
    StrikeUntil(rival, [] { return test::PeerProcess::Heard(kStruck); });

    // The first falls on its own device, which the field server then tells this one.
    for (float fought = 0; rival() && !test::PeerProcess::Heard(kFallen) && !HasFailure(); fought += kStep) {
        ASSERT_LT(fought, 2 * kLinkPatience) << "the first player did not fall";
        Approach(rival);
        TryTap(kAttack);
        TryTap(kThirdSkill);
        RunSeconds(kStep);
    }
    RunUntilHeard([&] { return !rival() || !rival()->IsDie(); });
    RunUntilHeard([&] { return rival() == nullptr; });
    RunUntilIdle();
}

// The links that are lost while the busy indicator is up: a server that goes before it answers the connection,
// and one that goes while the result is awaited.
TEST_F(Colosseum, ALinkLostInEachWaitLeavesInputLive) {
    OpenColosseum();
    CDescriptor dying = server::BindLoopback(SOCK_STREAM);
    listen(dying.Get(), 1);
    m_Servers.WithRealm([&](server::Realm& realm) { realm.fieldPort = server::PortOf(dying); });
    Tap(kZoneButton + kRowTagStep);
    Tap(kBattleButton);
    Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kFighter));
    Tap(kGoBattleButton);
    RunUntilHeard([] { return g_pNIndicator->GetCount() > 0; });
    // The connection was queued, never accepted; closing the listener resets it.
    dying.Close();
    RunUntilHeard([] { return g_pNIndicator->GetCount() == 0; });
    RunUntilIdle();
    Tap(kRankingTab);
    EXPECT_TRUE(IsShown(kRankingPane));

    // The client tries again by itself, and finds the server that answers.
    m_Servers.WithRealm([&](server::Realm& realm) { realm.fieldPort = m_Servers.Field().Port(); });
    RunUntilScene(eSCENE_TYPE::Battle);
    m_Servers.HoldFieldResults(true);
    Tap(kPause);
    Tap(kLeave);
    RunUntilHeard([] { return g_pNIndicator->GetCount() > 0; });
    m_Servers.Field().DropLinks();
    RunUntilHeard([] { return IsPopUpShown(ePOPUP_TYPE::FieldDisconnected); });
    RunUntilIdle();
    Screenshot("colosseum_link_lost");
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    Tap(kMessageRightButton);
    RunUntilScene(eSCENE_TYPE::Lobby);
}

// The client makes a lost link again by itself, and when the party has no hero to send by then, the new link stays up
// in the lobby with no match asked for. A start after that still reaches the match.
TEST_F(Colosseum, AStartWhileALinkMadeAgainStaysUpStillReachesTheMatch) {
    OpenColosseum();
    Tap(kZoneButton + kRowTagStep);
    Tap(kBattleButton);
    Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kFighter));
    // The hero's record breaks the link on its way.
    m_Servers.Field().DropAtRandom(1, 0);
    Tap(kGoBattleButton);
    RunUntilHeard([] { return g_Tcp->IsReConnectPending(); });
    m_Servers.Field().DropAtRandom(0, 0);
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    Tap(kFirstMember);
    RunUntilHeard([] { return g_Tcp->IsLoggedIn(); });
    RunUntilIdle();
    ASSERT_TRUE(g_Tcp->IsConnected());

    Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kFighter));
    Tap(kGoBattleButton);
    RunUntilHeard([] { return g_GameUdp->IsStarted(); });
    RunUntilScene(eSCENE_TYPE::Battle);
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

}  // namespace

namespace {

// The invasion log is a list of the same kind as the colosseum's: its attacks first, then its defences.
class InvasionLog : public test::Scenario {};

TEST_F(InvasionLog, DefencesShowTheGoldLostAndAnswerWithARevenge) {
    enum Tag { kReMatch = 16, kState = 22, kGold = 24 };
    LogIn();
    g_pNMyInfo->ClearInvadeLogInfo();
    for (int i = 0; i < 5; ++i) {
        const bool defence = i >= 2;
        g_pNMyInfo->AddInvadeLogInfo({.nAUID = 500 + i,
                                      .nDUID = g_pNMyInfo->m_nUID,
                                      .nLootGold = i == 2 ? 0 : 1500,
                                      .nType = defence ? InvadeLogType::Defense : InvadeLogType::Attack,
                                      .nTimeMin = 30,
                                      .nUserLevel = 12,
                                      .strNick = "Raider",
                                      .bWin = i % 2 == 0});
    }
    g_pNPopUpMgr->AddPopUp<NUiGamePopUpInvadeLog>()->UpdateInfo();
    RunUntilIdle();
    Screenshot("invasion_log");
    // Four rows fit in the view.
    EXPECT_THAT(TextsInRows(kGold), testing::ElementsAreArray({"1,500", "1,500", "0", "-1,500"}));
    EXPECT_THAT(TextsInRows(kState), testing::ElementsAreArray({"Victory", "Defeat", "Defended", "Raided"}));
    for (int row = 0; row < 4; ++row) EXPECT_EQ(IsShown(kReMatch + row * kRowTagStep), row >= 2) << row;

    TakeRequests();
    Tap(kReMatch + 3 * kRowTagStep);
    EXPECT_EQ(LastRequest(Id::GetTargetMap).Int("TUID"), 503);
}

}  // namespace
