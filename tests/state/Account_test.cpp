/*
 * Checks which parts of the player's state are forgotten, kept or worked out anew at the turning
 * points of an account: clearing it, leaving the lobby, and receiving VIP or package data. The
 * tests write fields and call methods directly on the fixture's player, then read the result back,
 * with no server involved. The last test stands apart from the fixture and covers the fixed-size
 * name field of a hero snapshot.
 */
#include "data/RewardTables.h"
#include "state/NGuildInfo.h"
#include "tests/state/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Account : public PlayerFixture {};

TEST_F(Account, ClearForgetsTheAccountButNotWhatTheNextLogInOverwrites) {
    player.m_nUID = 77;
    player.m_strNickName = "Ada";
    player.SetMoney(500, false);
    player.SetMaxStamina(60);
    player.m_nHonor = 9;
    player.AddCharInfo({.nID = 1});
    player.AddDefender(1);
    player.AddMailInfo({}, MailKind::Stamina);
    player.SetInvadeTargetInfo(5, 20, 3, "Rival");
    player.m_fEventShopRemainSec.fill(30);
    g_pNGuildInfo->m_bGuildMaster = true;

    player.Clear();

    EXPECT_EQ(player.m_nUID, 0);
    EXPECT_EQ(player.m_nMoney, 0);
    // The cleared value is one here, not zero.
    EXPECT_EQ(player.m_nMaxStamina, 1);
    EXPECT_THAT(player.m_vecCharInfo, IsEmpty());
    EXPECT_EQ(player.GetDefenderCount(), 0);
    EXPECT_FALSE(player.GetMailReward(MailKind::Both));
    // Minus one stands for no target, as zero is what a cleared account's own id becomes.
    EXPECT_EQ(player.m_nInvadeTargetUID, -1);
    EXPECT_THAT(player.m_nHellGateBattleFloorID, ElementsAre(1, -1));
    EXPECT_FALSE(g_pNGuildInfo->m_bGuildMaster);

    EXPECT_EQ(player.m_strNickName, "Ada");
    EXPECT_EQ(player.m_nHonor, 9);
    // All shops were filled with 30, so the two lines show that clearing resets the SoulStone time
    // and leaves the Guild time alone.
    EXPECT_EQ(player.m_fEventShopRemainSec[ShopKind::SoulStone], 0);
    EXPECT_EQ(player.m_fEventShopRemainSec[ShopKind::Guild], 30);
}

TEST_F(Account, LeavingTheLobbyKeepsWhatABattleNeeds) {
    player.AddCharInfo({.nID = 1});
    player.AddPartyNID(1);
    player.AddCaveInfo({.nID = 1});
    player.AddPvPRankInfo({});

    player.ClearOnlyLobbyInfo();

    EXPECT_EQ(player.GetCaveInfoID(1), nullptr);
    EXPECT_EQ(player.GetPvPRankInfo(0), nullptr);
    EXPECT_NE(player.GetCharInfoNID(1), nullptr);
    EXPECT_EQ(player.GetPartyCount(), 1);
}

TEST_F(Account, VipExperienceCountsFromTheLevelBelow) {
    FillChart<TblVip>(g_pNTblVip, {{.vipLevel = 0, .totalExp = 100}, {.vipLevel = 1, .totalExp = 300}});

    // The total of the level below is taken off the 500: level 1 gives 500 - 100 = 400 and level 2
    // gives 500 - 300 = 200. Level 0 has none below it and level 9 has no chart row below it, so
    // both keep the full 500.
    for (const auto& [level, within] : {std::pair{0, 500}, {1, 400}, {2, 200}, {9, 500}}) {
        player.InitVipLevel(level, 500);
        EXPECT_EQ(player.m_nVipExp, within) << "level " << level;
    }
}

TEST_F(Account, APackageCountIsEnteredOnceAndThenOnlySet) {
    // Setting a package that was never added does nothing, and adding one a second time keeps the
    // first count.
    player.SetBuyPackageCount(7, 1);
    EXPECT_EQ(player.GetBuyPackageCount(7), 0);
    player.AddBuyPackageCount(7, 2);
    player.AddBuyPackageCount(7, 5);
    EXPECT_EQ(player.GetBuyPackageCount(7), 2);
    player.SetBuyPackageCount(7, 3);
    EXPECT_EQ(player.GetBuyPackageCount(7), 3);
}

TEST(HeroSnapshot, ANickNameNeverLeavesItsField) {
    stHeroInfo hero;
    // Fills all 64 characters and leaves no terminator, so reading must stop at the end of the
    // field.
    hero.szNickName.fill('x');
    EXPECT_EQ(hero.GetNickName(), std::string(64, 'x'));

    hero.SetNickName(std::string(100, 'y'));
    // Writing keeps 63 characters, which leaves room for the terminator.
    EXPECT_EQ(hero.GetNickName(), std::string(63, 'y'));
}

}  // namespace
