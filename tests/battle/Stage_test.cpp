// The stage's states and clocks, its waves, and its services to the rest of the game.
#include "battle/stage/BattleFiles.h"
#include "core/NGameConfig.h"
#include "engine/io/Audio.h"
#include "tests/battle/StageFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kUnknownResult = 99;

using Battle = test::StageTest;

TEST_F(Battle, EachModeHasItsClockItsPotionsAndItsFiles) {
    // The file lookups take no arguments, so the map and the week battle must be set before the
    // rows run.
    g_pNStage->SetMapID(101);
    g_pNMyInfo->m_nWeekBattleNID = 11;
    const struct {
        Mode mode;
        int seconds;
        bool potions, skills;
        std::string zones, map;
    } cases[] = {
        {Mode::World, 120, true, true, "vault.nzone", "ruins.nmap"},
        {Mode::Arena, 90, false, false, "zonepvp_01.nzone", "hellgate Map01.nmap"},
        {Mode::Colloseum, 60, true, true, "Colopvp01.nzone", "Coloseum Map.nmap"},
        {Mode::HellGateHell, 120, false, true, "", "hellgate Map01.nmap"},
        {Mode::Invade, 90, true, true, "zonepvp_01.nzone", "ruins.nmap"},
        {Mode::SingleMode, 240, true, true, "", ""},
        {Mode::Raid, 300, true, true, "Colopvp01.nzone", ""},
        {Mode::WeekBattle, 90, true, true, "WeekBattle01.nzone", "forest.nmap"},
        {Mode{11}, 60, false, false, "", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(ToInt(row.mode));
        g_pNStage->SetGameMode(row.mode);
        EXPECT_EQ(g_pNStage->GetModeClearTime(), row.seconds);
        EXPECT_EQ(g_pNStage->GetCanUsePotionMode(), row.potions);
        EXPECT_EQ(g_pNStage->GetCanUseSkillMode(), row.skills);
        EXPECT_EQ(GetBattleZoneFile(), row.zones);
        EXPECT_EQ(GetBattleMapFile(), row.map);
    }
}

// A wave's delay counts toward the one after it: the first wave of two comes at once, its delay of
// 1 brings the single monster, and the third, behind a delay of 0, waits until the field is clear.
TEST_F(Battle, WavesComeAfterTheirDelayOrOnAClearFieldAndAClearedZoneAddsTime) {
    g_pNStage->SetGameMode(Mode::World);
    Boost(Leader(), StatType::Defence, 100'000);
    AddZone({Wave(2, 1), Wave(1), Wave(3)});
    AddZone({Wave(1)});
    Start();
    EXPECT_EQ(g_pNStage->GetGameState(), State::Go);
    // 3000, the middle of the second zone, which spans 2000 to 4000.
    EXPECT_EQ(g_pNZoneMgr->GetNextGoalPosX(), kZoneWidth * 1.5f);

    WalkTo(kTriggerX);
    EXPECT_EQ(g_pNStage->GetGameState(), State::Fighting);
    EXPECT_EQ(g_pNCharMgr->GetMonsterLiveCount(), 2);
    RunSeconds(4);
    EXPECT_EQ(g_pNCharMgr->GetMonsterLiveCount(), 3);
    KillMonsters();
    // These three are the third wave, which came up as the first three monsters fell.
    EXPECT_EQ(g_pNCharMgr->GetMonsterLiveCount(), 3);
    KillMonsters();
    EXPECT_EQ(g_pNStage->GetGameState(), State::Go);
    // The World stage of the next test, which has no zones, is lost after about 60 seconds, so
    // more than 100 left here after several seconds of fighting points to time added by the
    // cleared zone.
    EXPECT_GT(g_pNStage->GetClearTime(), 100);

    WalkTo(kZoneWidth + kTriggerX);
    KillMonsters();
    EXPECT_EQ(g_pNStage->GetGameState(), State::Win);
    EXPECT_EQ(g_pNCharMgr->getMainPlayer()->GetMotState(), MotionState::Victory);
}

TEST_F(Battle, RunningOutOfTimeLosesAndAsksForTheResultOnceTwoSecondsLater) {
    g_pNStage->SetGameMode(Mode::World);
    Web().ReplaceReply(Id::GameResult, {{"Result", kUnknownResult}});
    Leader();
    Start();
    // A hundred seconds would use up the whole clock, so the stage survives only if paused time is
    // not counted. The two updates after the pause add up to 60.1 seconds, just past the limit.
    g_pNStage->SetPause(true, true);
    g_pNStage->Update(100);
    g_pNStage->SetPause(false, true);
    g_pNStage->Update(59.9f);
    EXPECT_FALSE(g_pNStage->IsGameOver());
    g_pNStage->Update(0.2f);
    EXPECT_EQ(g_pNStage->GetGameState(), State::Lose);

    // A second end, this time claiming a win, must neither replace the loss nor send another
    // request.
    g_pNStage->SetGameOver(true, true);
    RunSeconds(1.9f);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    RunSeconds(5);
    EXPECT_FALSE(LastRequest(Id::GameResult).Flag("bClear"));
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::GameResult));
}

TEST_F(Battle, SingleModeStarsAreForWinningForSpeedAndForLosingNobody) {
    Leader();
    const struct {
        bool win;
        float secondsSpent;
        int secondHero, stars;
    } cases[] = {{true, 180, 0, 3}, {true, 180.1f, 0, 2}, {true, 180.1f, kDummy, 1}, {false, 1, 0, 0}};
    // Single mode allows 240 seconds; 180 still earn the star for speed and 180.1 do not. A second
    // hero who is named in the party but was not put in the field counts as lost, which leaves one
    // star for the win.
    for (const auto& row : cases) {
        g_pNMyInfo->m_nPartyNID = {kKnight, row.secondHero};
        Web().ReplaceReply(Id::SingleModeResult, {{"Result", kUnknownResult}});
        g_pNStage->SetGameOver(false, false);
        g_pNStage->SetGameState(State::Start);
        g_pNStage->Update(row.secondsSpent);
        g_pNStage->SetGameOver(true, row.win);
        RunSeconds(2.2f);
        EXPECT_EQ(LastRequest(Id::SingleModeResult).Int("nStar"), row.stars);
    }
}

TEST_F(Battle, AnEnemyTeamLinesUpAtTheFarEndAndAnEmptyOneHasLost) {
    g_pNStage->SetGameMode(Mode::Arena);
    Leader();
    AddZone({});
    for (const int heroId : {1, 2, 3, 4}) {
        g_pNMyInfo->AddEnemyHeroInfo({.nUID = 50, .nID = heroId, .nLevel = 1});
        // Must precede Start, which creates the monsters that are on the preload list.
        NZoneMgr::PreLoadMob(heroId);
    }
    Start();
    EXPECT_EQ(g_pNStage->GetGameState(), State::Fighting);
    std::vector<Vec2> places;
    for (const int heroId : {1, 2, 3, 4}) places.push_back(g_pNCharMgr->GetFindNIDMob(heroId)->getPosition());
    EXPECT_THAT(places, ElementsAre(Vec2(1600, 210), Vec2(1700, 250), Vec2(1800, 210), Vec2(1900, 270)));
    EXPECT_EQ(g_pNCharMgr->GetFindNIDMob(4)->GetUID(), 50);

    g_pNMyInfo->ClearEnemyHeroList();
    g_pNStage->SetGameState(State::Start);
    EXPECT_EQ(g_pNStage->GetGameState(), State::Win);
}

TEST_F(Battle, ARaidWaitsForItsServerNeverPausesAndRunsOnAfterItsEnd) {
    g_pNStage->SetGameMode(Mode::Raid);
    Start();
    EXPECT_EQ(g_pNStage->GetGameState(), State::Start);
    // Start leaves a raid in its first state, where the World and Arena tests have already gone on
    // to Go or Fighting; StageTitle is what opens the fight.
    g_pNStage->SetGameState(State::StageTitle);
    EXPECT_EQ(g_pNStage->GetGameState(), State::Fighting);

    g_pNStage->SetPause(true, true);
    EXPECT_FALSE(g_pNStage->IsPaused());
    g_pNStage->SetGameState(State::AllEnemiesDead);
    EXPECT_FALSE(g_pNStage->IsGameOver());
    EXPECT_TRUE(g_pNStage->isScheduled(&NStage::OnGameOverTick));
}

TEST_F(Battle, AFallenPlayerIsOfferedToRiseInTheColosseum) {
    g_pNStage->SetGameMode(Mode::Colloseum);
    g_pNMyInfo->m_nStamina = 2;
    NObject_Character* player = Leader();
    // Turned left beforehand so that the last check can tell a kept direction from one reset to
    // the right.
    player->SetDir(Facing::Left, false);
    player->SetCurHp(0);
    g_pNStage->SetGameState(State::Defeat);
    RunSeconds(3);
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::AskColloseumRevive));

    g_pNStage->SetGameRevive(kOwnUid, 0, 0);
    EXPECT_FALSE(g_pNStage->IsGameOver());
    EXPECT_EQ(g_pNStage->GetGameState(), State::Fighting);
    EXPECT_EQ(player->GetCurHp(), player->GetMaxHp());
    EXPECT_TRUE(player->IsFacingLeft());
}

TEST_F(Battle, ASoundIsNotRepeatedWithinATenthOfASecond) {
    std::vector<std::string> played;
    engine::Audio::instance().setPlayListener([&](const std::string& file) { played.push_back(file); });
    g_pNGameConfig->SetFXOnOff(false);
    // Muted, this call must not start the tenth of a second, or the next Coin would be dropped
    // too.
    g_pNStage->PlayEffectSound("Coin");
    g_pNGameConfig->SetFXOnOff(true);

    g_pNStage->PlayEffectSound("Coin");
    g_pNStage->PlayEffectSound("FX_JUMP");
    // At 99 ms Coin is still held back, at 101 ms it plays. The limit is kept per sound, since
    // FX_JUMP plays right after Coin.
    AdvanceClock(99ms);
    g_pNStage->PlayEffectSound("Coin");
    AdvanceClock(2ms);
    g_pNStage->PlayEffectSound("Coin");
    // The listener refers to the local vector and the audio object outlives the test, so it has to
    // go.
    engine::Audio::instance().setPlayListener({});

    EXPECT_THAT(played, ElementsAre("Coin.ogg", "FX_JUMP.ogg", "Coin.ogg"));
}

TEST_F(Battle, PreloadingAnActionQueuesWhatItNamesOnce) {
    for (const char* name : {"slime.nact", "", "slime.nact"}) g_pNStage->AddPreLoadFile(name);
    EXPECT_EQ(g_pNStage->GetPreLoadFileCount(), 1);

    int loaded = 0;
    while (g_pNStage->PreLoadFileIdx(loaded)) ++loaded;

    // Loading the one queued action adds the files it names to the queue, which is why the index
    // can pass 1.
    EXPECT_GT(loaded, 1);
    EXPECT_NE(g_pNStage->GetPreLoadNaniInfo("ch_101.nani"), nullptr);
}

}  // namespace
