// Whole battles, fought by the AI.
#include <fmt/format.h>

#include <map>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NObject_Item.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "core/NHelper.h"
#include "core/Random.h"
#include "desktop/JavaPart.h"
#include "state/NGuildInfo.h"
#include "tests/support/BattleScenario.h"

namespace {

using State = eGAME_STATE;
using testing::ElementsAre;

// Plays whole battles with the AI in control and checks how they run and end. The tests share one
// fixture: each logs in, starts a battle with a request or by loading the scene directly, runs
// frames until a condition holds, then compares the report sent to the server with the state of
// the stage. A test that must see every battle frame puts a function into m_Watch, which
// BeforeFrame calls. The battles work on global managers, so a test that fights several goes back
// to the lobby in between, except where leaving in mid-fight is its subject.
enum City { kGreenhollow = 1, kMillbrook = 2, kOakenshade = 3, kThornwood = 5, kSmugglersDen = 102 };
// Of the sample buff chart.
constexpr int kAttackUpBuff = 10;
// Greenhollow's boss.
enum Monster { kOgre = 123 };
// Widgets read once the battle is won: one shows the gold dropped, the other how many entries
// GetDropItems holds.
enum Tag { kGoldText = 159, kBoxText = 163 };

// Hero ids. MeetNovices builds one opponent, and the guild battle one mercenary, for each entry,
// so a longer or shorter list resizes those fights too.
const std::vector<int> kParty = {1, 2, 3, 4};

class Stage : public test::BattleScenario {
protected:
    void BeforeFrame() override {
        // The scene is tested first, so a watcher may use the battle's managers freely, and
        // loading or lobby frames leave nothing in its records.
        if (m_Watch && g_pNStage->GetSceneType() == eSCENE_TYPE::Battle) m_Watch();
    }

    void RunUntilMelee() {
        // A combo of three is taken as the sign that blows are landing. A combo still standing
        // from earlier satisfies the wait as well.
        constexpr int kBusyCombo = 3;
        RunUntil([] { return g_pNStage->GetComboCount() >= kBusyCombo; }, 60);
    }

    void StartArena() {
        PrepareBattle(eGAME_MODE::Arena, kParty);
        // The list of opponents must have arrived before its first entry is read below, hence the
        // wait for idle after this request.
        g_Http->SendGetPvPTargetReq();
        RunUntilIdle();
        // The index selected here and the one whose nUID is sent must name the same opponent.
        g_pNMyInfo->m_nSelectPvPEnemy = 0;
        g_Http->SendPvPStartReq(g_pNMyInfo->GetPvPEnmeyInfoIdx(0)->nUID);
        RunUntilScene(eSCENE_TYPE::Battle);
    }

    // Without asking the server.
    void Enter(eGAME_MODE mode) {
        PrepareBattle(mode, kParty);
        // No start request goes out, so the caller must already have set what the mode needs: the
        // map id, the hell gate floor, the opponents or the mercenaries.
        g_pNStage->GoLoadScene();
        RunUntilScene(eSCENE_TYPE::Battle);
    }

    // Where everybody stood in each frame, and how they fared.
    std::vector<std::string> RecordStage(std::uint32_t seed) {
        std::vector<std::string> frames;
        m_Watch = [&] {
            // One string per frame, even when nobody is on the field, so two records of different
            // length also count as different battles.
            std::string& frame = frames.emplace_back();
            for (const NObject_Character* c : g_pNCharMgr->GetCharList()) {
                frame +=
                    fmt::format("{}:{},{},{} ", c->GetHeroID(), c->getPositionX(), c->getPositionY(), c->GetCurHp());
            }
        };
        PrepareBattle(eGAME_MODE::World, kParty);
        g_pNStage->SetMapID(kGreenhollow);
        g_Http->SendGameStartReq(kGreenhollow);
        RunUntilScene(eSCENE_TYPE::Loading);
        // Seeded only once loading has begun, so random numbers drawn in the lobby, which may
        // differ between a first and a second run, do not shift the sequence the battle draws
        // from.
        SeedRandom(seed);
        RunUntilScene(eSCENE_TYPE::Battle);
        RunSeconds(15);
        // The watcher holds a reference to the local `frames`, so it has to go before this method
        // returns.
        m_Watch = nullptr;
        ReturnToLobby();
        return frames;
    }

    std::function<void()> m_Watch;
};

TEST_F(Stage, TwoZonesEndInOneResultWhoseGoldIsTheCoinsDropped) {
    LogIn();
    StartStage(kGreenhollow, kParty);
    // Taken after the stage has started and compared once the report is out: both zones and the
    // boss must get by without reading a file.
    const std::size_t filesRead = engine::FileUtils::instance().readCount();

    std::vector<State> states;
    std::map<int, int> coinsByTag;
    m_Watch = [&] {
        // Only changes are kept: Go, Go, Fighting, Fighting is stored as Go, Fighting.
        if (states.empty() || states.back() != g_pNStage->GetGameState()) states.push_back(g_pNStage->GetGameState());
        for (int i = 0; const NObject_Item* item = g_pNItemMgr->GetItemIdx(i); ++i) {
            // An item lies there for many frames, but emplace ignores a tag it already has. A coin
            // of 30 gold seen in 40 frames adds 30 to the sum, not 1200.
            coinsByTag.emplace(item->getTag(), item->GetGold());
        }
    };
    Screenshot("stage_start");
    RunUntilMelee();
    Screenshot("stage_fight");
    RunUntil([] { return g_pNCharMgr->GetFindNIDMob(kOgre) != nullptr; }, 120);
    RunUntilMelee();
    Screenshot("stage_boss");
    const JsonView report = FightUntilReport(Id::GameResult);
    EXPECT_EQ(engine::FileUtils::instance().readCount(), filesRead);

    int dropped = 0;
    for (const auto& [tag, gold] : coinsByTag) dropped += gold;
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(report.Int("Gold"), dropped);
    EXPECT_TRUE(report.Flag("bClear"));
    // One pair of Go and Fighting for each of the two zones, then the win.
    EXPECT_THAT(states, ElementsAre(State::Go, State::Fighting, State::Go, State::Fighting, State::Win));

    RunSeconds(5);
    Screenshot("stage_won");
    // Five seconds on, there is still just one report, so showing the result did not send it
    // again.
    EXPECT_EQ(std::ranges::count(TakeRequests(), Id::GameResult), 1);
    EXPECT_EQ(TextOf(kGoldText), std::to_string(dropped));
    EXPECT_EQ(TextOf(kBoxText), std::to_string(g_pNStage->GetDropItems().size()));
}

TEST_F(Stage, FourFightFourUntilOneSideHasFallen) {
    LogIn();
    StartArena();
    EXPECT_EQ(g_pNStage->GetGameState(), State::Fighting);
    EXPECT_EQ(g_pNCharMgr->GetMonsterLiveCount(), 4);
    RunSeconds(2);
    RunUntilMelee();
    Screenshot("stage_arena");

    // The winner is left open; the checks below only ask that the report agrees with who still
    // stands. A fight stopped with both sides alive would fail: `won` would be false while
    // GetFindLiveChar still finds a hero.
    const bool won = FightUntilReport(Id::PvPResult).Flag("bWin");

    EXPECT_GT(g_pNStage->GetClearTime(), 0);
    EXPECT_EQ(won, g_pNCharMgr->GetMonsterLiveCount() == 0);
    EXPECT_EQ(won, g_pNCharMgr->GetFindLiveChar() != nullptr);
    for (const int heroId : kParty) EXPECT_GT(g_pNMyInfo->GetMyPartyDamage(heroId), 0) << heroId;
}

TEST_F(Stage, TheSameSeedGivesTheSameBattle) {
    LogIn();
    const std::vector<std::string> first = RecordStage(5);
    // Compared inside EXPECT_TRUE, so a failure does not print the long records.
    EXPECT_TRUE(RecordStage(5) == first);
    // Another seed must give another battle; otherwise the check above would also pass for a
    // record that never changes.
    EXPECT_FALSE(RecordStage(6) == first);
}

void WatchTree(const engine::Node& parent, std::map<const engine::Node*, engine::Lifetime>& nodes) {
    for (const engine::Node* child : parent.getChildren()) {
        // The map manager itself is not tracked, though its children are. An address can be used
        // again by a new node after the old one has gone; insert_or_assign then replaces the ended
        // lifetime, where emplace would leave the new node unwatched.
        if (child != g_pNMapMgr) nodes.insert_or_assign(child, engine::Lifetime(child));
        WatchTree(*child, nodes);
    }
}

// A change of server in mid-fight goes back to the title, which clears the charts as it is made, while the battle
// still fades out: its fighters, whose buffs point into the charts, must be gone before the charts are.
TEST_F(Stage, AFightLeftForTheTitleLetsItsBuffsGoBeforeTheCharts) {
    LogIn();
    StartStage(kOakenshade, kParty);
    RunUntilMelee();
    // Gives every fighter a buff, so that there is one to let go of when the charts are cleared.
    for (NObject_Character* fighter : g_pNCharMgr->GetCharList()) fighter->GetBuffs().InitAddBuff(kAttackUpBuff);
    g_pNStage->GoTitleScene();
    RunUntilScene(eSCENE_TYPE::Title);
    EXPECT_TRUE(g_pNCharMgr->GetCharList().empty());
}

TEST_F(Stage, ThreeBattlesLeaveNothingBehind) {
    LogIn(Preset::Veteran, test::kTabletScreen);
    std::map<const engine::Node*, engine::Lifetime> nodes;
    m_Watch = [&, frame = 0]() mutable {
        // Walks the tree in frames 0, 10, 20 and so on. The counter lives in the stored lambda and
        // runs on through all three battles.
        if (frame++ % 10 == 0) WatchTree(*g_pNStage, nodes);
    };

    // The first is left in mid-fight for a retry, in slow motion and with its result still to be asked for.
    StartStage(kOakenshade, kParty);
    RunUntilMelee();
    Screenshot("stage_forest_tablet");
    g_pNStage->GetCamera().SetTimeScale(0.5f);
    g_pNStage->SetGameState(State::Defeat);
    g_Http->SendGameStartReq(kThornwood);
    g_pNStage->SetMapID(kThornwood);
    RunUntilScene(eSCENE_TYPE::Loading);
    // The half speed set in the abandoned fight must not carry over into the next one.
    EXPECT_EQ(engine::Director::instance().getScheduler().getTimeScale(), 1);
    EXPECT_FALSE(g_pNStage->GetDropItems().empty());
    RunUntilScene(eSCENE_TYPE::Battle);

    RunUntilMelee();
    Screenshot("stage_ruins_tablet");
    // The defeat was set just before the retry, and its report must not be sent late from the
    // second battle.
    EXPECT_EQ(std::ranges::count(TakeRequests(), Id::GameResult), 0);
    FightUntilReport(Id::GameResult);
    ReturnToLobby();

    StartArena();
    RunUntilMelee();
    ReturnToLobby();

    // Shows that the watcher did collect nodes; with an empty map the next check would pass
    // without testing anything.
    EXPECT_GT(nodes.size(), 1000u);
    EXPECT_EQ(std::ranges::count_if(nodes, [](const auto& node) { return !node.second.isOver(); }), 0);
}

TEST_F(Stage, TheHellGateTheSingleModeAndTheWeekBattleCanBeWon) {
    LogIn();
    PrepareBattle(eGAME_MODE::SingleMode, kParty);
    g_pNMyInfo->m_nSingleModeChapter = 1;
    g_pNMyInfo->m_nSingleModeStage = 3;
    g_Http->SendSingleModeStartReq(103);
    RunUntilScene(eSCENE_TYPE::Battle);
    EXPECT_EQ(FightUntilReport(Id::SingleModeResult).Int("nStar"), 3);
    // Zones count from 0, so this is the third.
    EXPECT_EQ(g_pNZoneMgr->GetCurZoneIdx(), 2);
    ReturnToLobby();

    PrepareBattle(eGAME_MODE::HellGate, kParty);
    g_Http->SendGetHellTableReq();
    g_Http->SendHellInfoReq();
    // The replies have to be in before the floor is looked up, and the selection has to be set
    // before the start request reads it back.
    RunUntilIdle();
    g_pNMyInfo->SetSelectHellGateID(g_pNMyInfo->GetHellGateBattleFloorID(HellGateLevel::Normal));
    g_Http->SendHellStartReq(g_pNMyInfo->GetSelectHellGateID(HellGateLevel::Normal));
    RunUntilScene(eSCENE_TYPE::Battle);
    RunUntilMelee();
    Screenshot("stage_hell_gate");
    EXPECT_TRUE(FightUntilReport(Id::HellResult).Flag("bClear"));
    ReturnToLobby();

    PrepareBattle(eGAME_MODE::WeekBattle, kParty);
    g_pNMyInfo->m_nWeekBattleNID = 14;
    g_Http->SendWeekBattleStartReq(g_pNMyInfo->m_nWeekBattleNID);
    RunUntilScene(eSCENE_TYPE::Battle);
    FightUntilReport(Id::WeekBattleResult);
    EXPECT_TRUE(g_pNStage->IsWin());
}

TEST_F(Stage, TheVeteranWinsEachKindOfCityWithinAMinute) {
    constexpr float kMinute = 60;
    LogIn();
    for (const int cityId : {kMillbrook, kOakenshade, kSmugglersDen}) {
        SCOPED_TRACE(cityId);
        g_pNStage->SetMapID(cityId);
        Enter(eGAME_MODE::World);
        RunUntil([] { return g_pNStage->IsGameOver(); }, kMinute);
        EXPECT_TRUE(FightUntilReport(Id::GameResult).Flag("bClear"));
        ReturnToLobby();
    }
}

// Adds to the enemy list without clearing it. Each battle against other players calls it for
// itself shortly before it starts.
void MeetNovices() {
    constexpr int kOpponent = 777;
    for (const int heroId : kParty) {
        stHeroInfo hero;
        NHelper::ConvertCharInfoToHeroInfo(NHelper::GetDefaultCharInfo(heroId, 1), hero, kOpponent, 0, "Robin");
        g_pNMyInfo->AddEnemyHeroInfo(hero);
    }
}

TEST_F(Stage, HellTheGuildBattleAndTheDayPvPEndInTheirOwnRequests) {
    LogIn();
    Ask(&Http::SendGetHellGateHellTableReq);
    g_pNMyInfo->m_nSelectHellGateID[HellGateLevel::Hell] = 1;
    Enter(eGAME_MODE::HellGateHell);
    EXPECT_TRUE(FightUntilReport(Id::HellGateHellResult).Flag("bClear"));
    ReturnToLobby();

    MeetNovices();
    Enter(eGAME_MODE::DayPvP);
    EXPECT_TRUE(FightUntilReport(Id::DayPvPResult).Flag("bWin"));
    ReturnToLobby();

    // The first mercenary is the player's own. A guild's damage is counted by lender.
    MeetNovices();
    // Lenders get consecutive ids from the player's own: with 500 they are 500 to 503. The id
    // rises only after both lists have taken it, so mercenary and party entry match. The damage
    // checked at the end, under m_nUID + 1, is that of the second hero.
    for (int uid = g_pNMyInfo->m_nUID; const int heroId : kParty) {
        g_pNGuildInfo->AddMercenaryList({.nUID = uid, .CharInfo = *g_pNMyInfo->GetCharInfoNID(heroId)});
        g_pNGuildInfo->AddPartyUID(uid++);
    }
    Enter(eGAME_MODE::GuildBattle);
    RunUntilMelee();
    Screenshot("stage_guild");
    EXPECT_TRUE(FightUntilReport(Id::GuildBattleResult).Flag("bWin"));
    EXPECT_GT(g_pNMyInfo->GetMyPartyDamage(g_pNMyInfo->m_nUID + 1), 0);
}

// The busy spinner that the Java part shows while a scene fades in is a ring of dots, lit whatever the fade, and not
// a dark square over the art.
TEST_F(Stage, TheSpinnerOverTheLoadingScreenIsARingOfDotsThatDarkensNothingAroundThem) {
    const desktop::JavaPart java;
    LogIn();
    PrepareBattle(eGAME_MODE::World, {kParty.front()});
    g_pNStage->SetMapID(1);
    g_Http->SendGameStartReq(1);
    ASSERT_TRUE(RunUntil([&] { return g_pNStage->GetSceneType() == eSCENE_TYPE::Loading && java.IsSpinnerShown(); }));
    // Once the hub has faded out and the sky of the loading art is behind the spinner.
    RunSeconds(0.6f);
    ASSERT_TRUE(java.IsSpinnerShown());
    const engine::Image shot = Screenshot("loading_spinner");

    // The sum of three channels, so the limits below are on that scale: 30 is about 10 a channel.
    const auto brightness = [&](engine::Vec2 at) {
        const engine::Color4 pixel = shot.getPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return pixel.r + pixel.g + pixel.b;
    };
    const engine::Vec2 centre(shot.getWidth() / 2.0f, shot.getHeight() / 2.0f);
    // Beside the ring and in its middle the art looks as it does a little further out on the same row.
    for (const engine::Vec2 offset : {engine::Vec2(-44, -44), engine::Vec2(44, 44), engine::Vec2(0, 0)}) {
        const engine::Vec2 at = centre + offset;
        // Moves 20 pixels away from the centre. The middle point, with offset 0, moves to the
        // right and stays inside the ring, whose dots are sampled at radius 30.
        const engine::Vec2 further(at.x + (offset.x < 0 ? -20.0f : 20.0f), at.y);
        EXPECT_NEAR(brightness(at), brightness(further), 30) << offset.x << ", " << offset.y;
    }
    // One of its dots is lit white.
    int brightest = 0;
    for (int dot = 0; dot < 12; ++dot) {
        // Twelve dots, 30 degrees apart: dot 0 is sampled at (0, 30) from the centre, dot 3 at
        // (30, 0).
        const float turn = 2 * engine::kPi * dot / 12.0f;
        brightest = std::max(brightest, brightness(centre + engine::Vec2(std::sin(turn), std::cos(turn)) * 30.0f));
    }
    // Above 690 in all, so the channels of the brightest dot average more than 230.
    EXPECT_GT(brightest, 3 * 230);
    RunUntilIdle();
}

}  // namespace
