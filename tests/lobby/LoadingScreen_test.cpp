/*
 * Shows the loading screen in a bare scene and reads its texts back by tag. What it displays comes
 * from shared state: the stage's mode, the tip table, and the guild's and player's lists. The
 * tests fill or clear these before the fixture's Open sets the mode, shows the screen and then
 * gives it its type. For a guild battle each side is a column of entries whose tags repeat at a
 * fixed step.
 */
#include "battle/stage/NStage.h"
#include "data/ModeTables.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "tests/support/GameTest.h"
#include "ui/lobby/NUiGameLoad.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using testing::ElementsAre;

enum Tag { kPercent = 6, kTip = 12, kTitle = 20, kOwnLevel = 34, kEnemyName = 41, kEnemyLevel = 47 };
constexpr int kEntryTagStep = 1000;

class LoadingScreen : public test::GameTest {
protected:
    NUiGameLoad* Open(eGAME_MODE mode, NUiGameLoad::eLOAD_TYPE type = NUiGameLoad::eLOAD_TYPE::Normal) {
        OpenBareScene();
        // The mode is set before the screen is shown, so the screen finds it already in place.
        g_pNStage->SetGameMode(mode);
        auto* screen = ShowScreen<NUiGameLoad>();
        screen->SetType(type);
        return screen;
    }
};

TEST_F(LoadingScreen, ShowsItsProgressAndATipForTheMode) {
    Open(eGAME_MODE::DayPvP)->SetRate(0.5f, 7);
    Screenshot("loading");

    EXPECT_EQ(TextOf(kPercent), "50%");
    EXPECT_EQ(TextOf(kTitle), "Loading..");
    // Any tip of the mode's kind may be picked, so the text is looked for among all arena tips.
    std::vector<std::string> arenaTips;
    for (const TblLoadTip& tip : *g_pNTblLoadTip) {
        if (tip.tipKind == TipKind::Arena) arenaTips.push_back(LoadTipText(tip.tipId));
    }
    EXPECT_THAT(arenaTips, testing::Contains(TextOf(kTip)));
}

TEST_F(LoadingScreen, DoesWithoutTips) {
    g_pNTblLoadTip->Clear();
    Open(eGAME_MODE::World);
    EXPECT_EQ(TextOf(kTip), "");
}

TEST_F(LoadingScreen, LinesUpBothGuilds) {
    g_pNStage->SetGameMode(eGAME_MODE::GuildBattle);
    g_pNGuildInfo->m_strName = "Ember Guard";
    g_pNGuildInfo->m_strEnemyName = "Night Owls";
    for (int member = 1; member <= 3; ++member) {
        stGuildMercenaryList mercenary;
        mercenary.nUID = member;
        mercenary.CharInfo.nID = member;
        mercenary.CharInfo.nLevel = 10 + member;
        // The second has withdrawn its hero.
        if (member != 2) g_pNGuildInfo->AddMercenaryList(mercenary);
        // All three members join the party, but only two have a mercenary. The second therefore
        // keeps its row, with an empty level between 11 and 13.
        g_pNGuildInfo->AddPartyUID(member);
        g_pNMyInfo->AddPartyNID(member);
    }
    for (int heroId = 4; heroId <= 8; ++heroId) {
        stHeroInfo enemy{};
        enemy.nID = heroId;
        enemy.nLevel = heroId;
        g_pNMyInfo->AddEnemyHeroInfo(enemy);
    }

    Open(eGAME_MODE::GuildBattle, NUiGameLoad::eLOAD_TYPE::GuildBattle);
    Screenshot("loading_guild_battle");

    EXPECT_EQ(TextOf(kEnemyName), "Night Owls");
    EXPECT_THAT(TextsInRows(kOwnLevel), ElementsAre("Lv. 11", "", "Lv. 13"));
    EXPECT_THAT(TextsInRows(kEnemyLevel), ElementsAre("Lv. 4", "Lv. 5", "Lv. 6", "Lv. 7", "Lv. 8"));
}

// Each entry is a copy of the first, so the server's list of enemy heroes is not taken as it comes.
TEST_F(LoadingScreen, LinesUpAtMostAThousandEnemyHeroes) {
    for (int entry = 0; entry < 1001; ++entry) g_pNMyInfo->AddEnemyHeroInfo({.nID = 4, .nLevel = 1});
    const NUiGameLoad* screen = Open(eGAME_MODE::GuildBattle, NUiGameLoad::eLOAD_TYPE::GuildBattle);
    // An entry's tag is the first one's plus 1000 for each step, so the thousandth level is at 47
    // + 999 * 1000 = 999047. The 1001st hero must have no widget.
    EXPECT_NE(screen->GetFindTagUi(kEnemyLevel + 999 * kEntryTagStep), nullptr);
    EXPECT_EQ(screen->GetFindTagUi(kEnemyLevel + 1000 * kEntryTagStep), nullptr);
}

}  // namespace
