// The damage ranking that ends a fight against another player's team, on hand-made damage tables.
#include <climits>

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "state/NMyInfo.h"
#include "tests/support/GameTest.h"
#include "ui/popups/battle/NUiGamePopUpDamage.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace test {
namespace {

// Widget tags of the popup's layout. Those named First belong to row 0 of a side; row r has the
// same tag plus r x kRowStep, so the enemy bar of row 4 is 34 + 40000 = 40034.
enum Tag {
    kMyPlate = 5,
    kFirstMyRow = 6,
    kFirstMyBar = 16,
    kFirstMyDamage = 20,
    kEnemyPlate = 23,
    kFirstEnemyRow = 24,
    kFirstEnemyBar = 34,
    kFirstEnemyDamage = 38,
    kTitle = 44,
    kResultIcon = 45,
    kResultLine = 46,
    kModeCaption = 50,
    kEventMark = 52,
};
// Ids into the game's text table. Expected strings are built through the same table, so rewording
// a text does not break a test.
enum Text {
    kLossAdvice = 10,
    kVictory = 11,
    kDefeat = 12,
    kHonour = 712,
    kGuildBattle = 1720,
    kPoints = 1723,
    kArena = 258,
    kDayPvP = 2015
};
// Far above the largest layout tag, 52, so the tags of copied rows cannot meet those of other
// widgets.
constexpr int kRowStep = 10000;
constexpr int kEventMarkGap = 15;

// Opens the ranking on a bare scene from damage tables that each test fills first. Tables, enemy
// records and events live in the shared g_pNMyInfo, so the constructor empties all four; leftovers
// would add rows or show the event mark.
class DamageRanking : public GameTest {
protected:
    DamageRanking() {
        OpenBareScene();
        g_pNMyInfo->m_mapMyPartyDamage.Clear();
        g_pNMyInfo->m_mapEnemyPartyDamage.Clear();
        g_pNMyInfo->m_vecEnemyHeroInfo.clear();
        g_pNMyInfo->m_vecEventInfo.clear();
    }

    // A hero is entered before damage is added, so one with 0 damage is in the table too and gets
    // its row.
    static void Fill(DamageTable& table, std::initializer_list<std::pair<int, int>> damages) {
        for (const auto& [heroId, damage] : damages) {
            table.Enter(heroId);
            table.AddDamage(heroId, damage);
        }
    }
    // These records are separate from the damage table. Without them the enemy plate stays hidden,
    // even if enemy damage is known.
    static void AddEnemies(std::initializer_list<int> heroIds) {
        for (const int heroId : heroIds) g_pNMyInfo->AddEnemyHeroInfo({.nID = heroId, .nGrade = 2});
    }

    NUiGamePopUpDamage* Open(eGAME_MODE mode, bool win, int value) {
        // The mode is set before the popup exists, so it holds from the popup's first moment. The
        // result may be null, which callers that use it check first.
        g_pNStage->SetGameMode(mode);
        auto* ranking = g_pNPopUpMgr->AddPopUp<NUiGamePopUpDamage>();
        if (ranking) ranking->PlayTitleAni(win, value);
        RunUntilIdle();
        return ranking;
    }
};

TEST_F(DamageRanking, TheResultLineTellsTheHonourOfAGuildBattleAndAdvisesOnlyAfterALadderLoss) {
    struct stCase {
        eGAME_MODE mode;
        bool win;
        int caption;
        // Empty for a hidden line; the icon beside it shows with it.
        std::string line;
    };
    // The value 12 goes to all six cases, but just the guild battles print it, and they do so
    // after a loss as well as after a win.
    const std::string honour = GameText(kHonour) + " +12" + GameText(kPoints);
    const stCase cases[] = {
        {eGAME_MODE::Arena, true, kArena, ""},
        {eGAME_MODE::Arena, false, kArena, GameText(kLossAdvice)},
        {eGAME_MODE::DayPvP, true, kDayPvP, ""},
        {eGAME_MODE::DayPvP, false, kDayPvP, GameText(kLossAdvice)},
        {eGAME_MODE::GuildBattle, true, kGuildBattle, honour},
        {eGAME_MODE::GuildBattle, false, kGuildBattle, honour},
    };
    Fill(g_pNMyInfo->m_mapMyPartyDamage, {{1, 50}});
    for (const stCase& result : cases) {
        SCOPED_TRACE(testing::Message() << GameText(result.caption) << (result.win ? " won" : " lost"));
        NUiGamePopUpDamage* ranking = Open(result.mode, result.win, 12);
        ASSERT_NE(ranking, nullptr);
        EXPECT_EQ(TextOf(kModeCaption), GameText(result.caption));
        EXPECT_EQ(IsShown(kResultLine), !result.line.empty());
        EXPECT_EQ(IsShown(kResultIcon), !result.line.empty());
        if (!result.line.empty()) {
            EXPECT_EQ(TextOf(kResultLine), result.line);
            const engine::Rect words = WidgetOf<NUiText>(kResultLine)->GetTextBoundingBoxWorld();
            // The icon is a band under the line, with the medal at its left.
            const engine::Node* medal = WidgetOf(kResultIcon)->getChildren().back();
            EXPECT_FALSE(medal->getWorldBoundingBox().intersects(words)) << "the medal is clear of it";
        }
        EXPECT_FALSE(IsShown(kEventMark)) << "no event runs";
        // Closes the popup and lets it finish, so that the tags looked up in the next round belong
        // to the next popup.
        ranking->SetUiVisible(false);
        RunUntilIdle();
    }
}

// The server's honour may have fallen since the fight began: the line tells the loss, never "+-".
TEST_F(DamageRanking, TheHonourLineTellsALossWithItsOwnSign) {
    struct stCase {
        int gained;
        const char* shown;
    };
    // A plus sign goes before zero and gains, while a loss brings its own minus. INT_MIN is the
    // edge case: its positive counterpart does not fit an int, so printing a minus and then the
    // negated value would overflow.
    const stCase cases[] = {{12, " +12"}, {0, " +0"}, {-12, " -12"}, {INT_MIN, " -2147483648"}};
    Fill(g_pNMyInfo->m_mapMyPartyDamage, {{1, 50}});
    for (const stCase& result : cases) {
        SCOPED_TRACE(result.gained);
        NUiGamePopUpDamage* ranking = Open(eGAME_MODE::GuildBattle, false, result.gained);
        ASSERT_NE(ranking, nullptr);
        EXPECT_EQ(TextOf(kResultLine), GameText(kHonour) + result.shown + GameText(kPoints));
        ranking->SetUiVisible(false);
        RunUntilIdle();
    }
}

TEST_F(DamageRanking, ALostFightIsTitledInTheLayoutsColourLikeAWon) {
    Fill(g_pNMyInfo->m_mapMyPartyDamage, {{1, 50}});
    std::optional<engine::Color3> layoutColour;
    for (const bool win : {true, false}) {
        NUiGamePopUpDamage* ranking = Open(eGAME_MODE::Arena, win, 0);
        ASSERT_NE(ranking, nullptr);
        EXPECT_EQ(TextOf(kTitle), GameText(win ? kVictory : kDefeat));
        const engine::Color3 colour = WidgetOf<NUiText>(kTitle)->GetFontColor();
        // The won title sets the reference in the first round, so the comparison that counts is
        // the lost one in the second.
        if (!layoutColour) layoutColour = colour;
        EXPECT_EQ(colour, *layoutColour) << (win ? "won" : "lost");
        ranking->SetUiVisible(false);
        RunUntilIdle();
    }
}

TEST_F(DamageRanking, ARunningGuildBattleEventMarksTheHonourBesideItsLine) {
    Fill(g_pNMyInfo->m_mapMyPartyDamage, {{1, 50}});
    // Another event is added first, so the mark has to depend on finding the guild battle's event
    // among several.
    g_pNMyInfo->AddEventInfo({.nID = GameEvent::GoldBonus});
    g_pNMyInfo->AddEventInfo({.nID = GameEvent::GuildBattleBonus, .nPer = 50});
    Open(eGAME_MODE::GuildBattle, true, 12);
    ASSERT_TRUE(IsShown(kEventMark));
    auto* line = WidgetOf<NUiText>(kResultLine);
    const NUiPane* mark = WidgetOf(kEventMark);
    EXPECT_FLOAT_EQ(mark->getPositionY(), line->getPositionY());
    // The line is placed by its middle: half the width of its words leads to their right edge, and
    // the gap follows from there.
    EXPECT_FLOAT_EQ(mark->getPositionX(),
                    line->getPositionX() + line->GetTextBoundingBox().size.width / 2 + kEventMarkGap);
}

TEST_F(DamageRanking, TheBestHeroOfEitherSideSetsTheScaleAndEachSideGetsARowAHero) {
    // Heroes stay in the order they were entered, not sorted by damage: 300 comes before 1200, and
    // hero 8 with 2400 is in the last enemy row.
    Fill(g_pNMyInfo->m_mapMyPartyDamage, {{1, 300}, {2, 1200}, {3, 0}});
    Fill(g_pNMyInfo->m_mapEnemyPartyDamage, {{4, 2400}, {5, 600}, {6, 0}, {7, 1}, {8, 2400}});
    AddEnemies({4, 5, 6, 7, 8});
    const NUiGamePopUpDamage* ranking = Open(eGAME_MODE::Arena, true, 0);
    ASSERT_NE(ranking, nullptr);
    ASSERT_EQ(ranking->GetMyPartyRows().size(), 3u);
    ASSERT_EQ(ranking->GetEnemyPartyRows().size(), 5u);
    EXPECT_EQ(ranking->GetHighestDamage(), 2400);

    const float myRow = WidgetOf(kFirstMyRow)->getContentSize().height;
    const float enemyRow = WidgetOf(kFirstEnemyRow)->getContentSize().height;
    EXPECT_FLOAT_EQ(WidgetOf(kMyPlate)->getContentSize().height, std::floor(3 * myRow));
    EXPECT_FLOAT_EQ(WidgetOf(kEnemyPlate)->getContentSize().height, std::floor(5 * enemyRow));
    EXPECT_TRUE(IsShown(kEnemyPlate));

    // The counts and the bars run for one and a half seconds.
    RunSeconds(1.6f);
    // Both sides are measured against the best hero of the fight, the enemy's 2400, so 300 fills
    // 300 / 2400 = 0.125 of a bar and 1200 fills half.
    const std::pair<int, float> mine[] = {{300, 0.125f}, {1200, 0.5f}, {0, 0}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(TextOf(kFirstMyDamage + row * kRowStep), NHelper::GetCommaString(mine[row].first)) << row;
        EXPECT_FLOAT_EQ(WidgetOf<NUiProgressBar>(kFirstMyBar + row * kRowStep)->GetRate(), mine[row].second) << row;
    }
    EXPECT_EQ(TextOf(kFirstEnemyDamage), "2,400");
    EXPECT_FLOAT_EQ(WidgetOf<NUiProgressBar>(kFirstEnemyBar)->GetRate(), 1);
    // The last enemy row ties with the first, and both bars are full.
    EXPECT_FLOAT_EQ(WidgetOf<NUiProgressBar>(kFirstEnemyBar + 4 * kRowStep)->GetRate(), 1);
}

TEST_F(DamageRanking, WithoutAnyDamageTheBarsShowTheirStartAtOnce) {
    Fill(g_pNMyInfo->m_mapMyPartyDamage, {{1, 0}, {2, 0}});
    Fill(g_pNMyInfo->m_mapEnemyPartyDamage, {{4, 0}});
    AddEnemies({4});
    const NUiGamePopUpDamage* ranking = Open(eGAME_MODE::DayPvP, false, 0);
    ASSERT_NE(ranking, nullptr);
    // With a best of 0 there is nothing to divide by, so the bars keep their tiny starting rates,
    // which differ between the two sides, instead of running.
    EXPECT_EQ(ranking->GetHighestDamage(), 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(WidgetOf<NUiProgressBar>(kFirstMyBar + kRowStep)->GetRate(), 0.0001f);
    EXPECT_FLOAT_EQ(WidgetOf<NUiProgressBar>(kFirstEnemyBar)->GetRate(), 0.00001f);
    // Long enough for a running count to have finished; the number must still read 0.
    RunSeconds(1.6f);
    EXPECT_EQ(TextOf(kFirstMyDamage), "0");
}

// Each row is a copy of the first, so a side with more heroes than a screen holds rows is not taken as it comes.
TEST_F(DamageRanking, ASideShowsAtMostAThousandRows) {
    // Heroes that the chart lacks, which have no portrait and ask for no file.
    for (int heroId = 1; heroId <= 1001; ++heroId) g_pNMyInfo->m_mapEnemyPartyDamage.Enter(heroId);
    const NUiGamePopUpDamage* ranking = Open(eGAME_MODE::Arena, true, 0);
    ASSERT_NE(ranking, nullptr);
    // One hero more than the limit was entered, so exactly one is dropped. The rows are counted
    // even though no enemy records were added.
    EXPECT_EQ(ranking->GetEnemyPartyRows().size(), 1000u);
}

TEST_F(DamageRanking, WithoutEnemyRecordsTheirPlateIsHidden) {
    Fill(g_pNMyInfo->m_mapMyPartyDamage, {{1, 10}});
    // Enemy damage is present but AddEnemies is not called, so the missing records alone hide the
    // plate.
    Fill(g_pNMyInfo->m_mapEnemyPartyDamage, {{4, 10}});
    Open(eGAME_MODE::Arena, true, 0);
    EXPECT_FALSE(IsShown(kEnemyPlate));
}

}  // namespace
}  // namespace test
