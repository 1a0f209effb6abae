/*
 * Checks the line-ups a player can hold: the party, the defence team, the guild battle's pairs of
 * hero and owner, the enemy list and the damage totals. Slots hold hero IDs, and 0 marks an empty
 * one. The stage's game mode is shared state that sets the limits for parties and enemies, so the
 * tests that depend on it choose the mode before they add anyone.
 */
#include "battle/stage/NStage.h"
#include "state/NGuildInfo.h"
#include "tests/state/PlayerFixture.h"

namespace {

using testing::ElementsAre;

class Teams : public PlayerFixture {};

TEST_F(Teams, TheGameModeDecidesThePartysSize) {
    for (const auto& [mode, size] :
         {std::pair{eGAME_MODE::World, 4}, {eGAME_MODE::GuildBattle, 5}, {eGAME_MODE::Raid, 6}}) {
        g_pNStage->SetGameMode(mode);
        // Nine heroes are offered, more than any of these modes takes. In a raid 1 to 6 get in:
        // slot 5 holds hero 6, and slot 6 is outside and reads as -1.
        for (int hero = 1; hero <= 9; ++hero) player.AddPartyNID(hero);

        EXPECT_EQ(player.GetPartyCount(), size);
        EXPECT_EQ(player.GetPartyIDFromIdx(size - 1), size);
        EXPECT_EQ(player.GetPartyIDFromIdx(size), -1);
    }
}

TEST_F(Teams, APartyClosesItsGapsAndADefenceTeamDoesNot) {
    for (const int hero : {5, 7, 9, 11}) {
        player.AddPartyNID(hero);
        player.AddDefender(hero);
    }

    // Taking 7 out of 5, 7, 9, 11 moves 9 and 11 forward in the party, but leaves slot 1 of the
    // defence team at 0.
    EXPECT_TRUE(player.DeletePartyNID(7));
    EXPECT_TRUE(player.DeleteDefender(7));
    EXPECT_THAT(player.m_nPartyNID, ElementsAre(5, 9, 11, 0, 0, 0));
    EXPECT_THAT(player.m_nDefender, ElementsAre(5, 0, 9, 11));

    EXPECT_FALSE(player.DeletePartyNID(7));
    // Slot 3 was emptied when the gap closed, so there is nothing to delete. Hero 5 is refused
    // below because it is already in.
    EXPECT_FALSE(player.DeletePartyNIDFromIdx(3));
    EXPECT_FALSE(player.DeleteDefenderFromIdx(1));
    EXPECT_FALSE(player.AddPartyNID(5));

    // A new defender takes the first empty slot, here 1. After that all four are taken and 15
    // finds no place.
    EXPECT_TRUE(player.AddDefender(13));
    EXPECT_FALSE(player.AddDefender(15));
    EXPECT_THAT(player.m_nDefender, ElementsAre(5, 13, 9, 11));
    EXPECT_EQ(player.GetDayPvpDefenderCount() + player.GetInvadeDefenderCount(), 0);
}

TEST_F(Teams, AGuildBattleSwapMovesHeroAndOwnerAndARetryUndoesIt) {
    g_pNStage->SetGameMode(eGAME_MODE::GuildBattle);
    player.m_nPartyNID = {1, 2, 3, 4, 5};
    g_pNGuildInfo->m_nPartyUID = {10, 20, 30, 40, 50};
    player.UpdatePartyBackUp();

    player.SwapParyIdx(0, 4);
    // Slot 5 lies outside a guild battle's five, as -1 and 7 do below, so only the swap of 0 and 4
    // has an effect.
    player.SwapParyIdx(0, 5);
    g_pNGuildInfo->SwapPartyMember(-1, 7);

    EXPECT_THAT(player.m_nPartyNID, ElementsAre(5, 2, 3, 4, 1, 0));
    EXPECT_THAT(g_pNGuildInfo->m_nPartyUID, ElementsAre(50, 20, 30, 40, 10));
    player.UpdatePartyFromBackUp();
    EXPECT_THAT(player.m_nPartyNID, ElementsAre(1, 2, 3, 4, 5, 0));
}

TEST_F(Teams, OnlyTheColosseumLimitsAnOpponentToOneHero) {
    g_pNStage->SetGameMode(eGAME_MODE::Arena);
    player.AddEnemyHeroInfo({.nUID = 8, .nID = 1});
    player.AddEnemyHeroInfo({.nUID = 8, .nID = 2});
    g_pNStage->SetGameMode(eGAME_MODE::Colloseum);
    player.AddEnemyHeroInfo({.nUID = 8, .nID = 3});

    EXPECT_THAT(Column(player.m_vecEnemyHeroInfo, &stHeroInfo::nID), ElementsAre(1, 2));
    EXPECT_EQ(player.GetEnemyHeroIdx(2), 1);
    // A hero that is not listed gives the list's size, 2, rather than -1.
    EXPECT_EQ(player.GetEnemyHeroIdx(3), 2);
}

TEST_F(Teams, AnEnemyListOfTheServerIsTakenToAThousandHeroes) {
    g_pNStage->SetGameMode(eGAME_MODE::GuildBattle);
    // The loop includes the limit itself, so it offers one enemy more than fits, each with its own
    // UID. The last one is dropped.
    for (int entry = 0; entry <= NMyInfo::kMaxEnemyHeroes; ++entry)
        player.AddEnemyHeroInfo({.nUID = entry + 1, .nID = 1});
    EXPECT_EQ(player.GetEnemyHeroInfoCount(), 1000);
}

TEST_F(Teams, DamageAddsUpForEnteredHeroesOnly) {
    player.AddMyPartyDamage(9);
    player.AddMyPartyDamage(4);
    player.SetMyPartyDamage(9, 30);
    // Entering hero 9 again does not reset its total: 30 + 12 = 42.
    player.AddMyPartyDamage(9);
    player.SetMyPartyDamage(9, 12);
    player.SetMyPartyDamage(5, 99);
    player.SetMyPartyDamage(4, INT_MAX);
    player.SetMyPartyDamage(4, INT_MAX);

    EXPECT_EQ(player.GetMyPartyDamage(9), 42);
    EXPECT_EQ(player.GetMyPartyDamage(4), INT_MAX) << "a total stops at an int's limit";
    EXPECT_EQ(player.GetMyPartyDamage(5), -1);
    // Positions follow the hero IDs, not the order of entry: 4 comes before 9. Past the end the ID
    // is 0.
    EXPECT_EQ(player.GetMyPartyIDMap(0), 4);
    EXPECT_EQ(player.GetMyPartyIDMap(2), 0);
}

}  // namespace
