/*
 * Checks what the player, guild and raid state keep of mail, friends, rankings, lent mercenaries
 * and raid parties. The tests feed entries in through the Add calls, run one operation and then
 * read the counts or the stored vectors. Where order matters, Column picks one field of every
 * entry, so that ElementsAre compares contents and order at once. The guild and raid objects are
 * globals that the fixture only refers to.
 */
#include "data/HeroTables.h"
#include "data/ModeTables.h"
#include "state/NGuildInfo.h"
#include "state/NRaidInfo.h"
#include "tests/state/PlayerFixture.h"

namespace {

using testing::ElementsAre;

class Social : public PlayerFixture {
protected:
    NGuildInfo& guild = *g_pNGuildInfo;
    NRaidInfo& raid = *g_pNRaidInfo;
};

TEST_F(Social, TheTwoMailboxesAreCountedTogetherButEditedApart) {
    player.AddMailInfo({.nIndex = 3}, MailKind::Present);
    player.AddMailInfo({.nIndex = 3}, MailKind::Stamina);
    // Both serves for counting, not for storing: this mail lands in neither box, so the count is 1
    // + 1 = 2, and a lookup by position under Both finds nothing.
    player.AddMailInfo({.nIndex = 4}, MailKind::Both);
    EXPECT_EQ(player.GetMailCountForType(MailKind::Both), 2);
    EXPECT_EQ(player.GetMailInfoIdx(0, MailKind::Both), nullptr);

    // Index 3 exists in both boxes. Only the one named here loses its mail.
    player.DeleteMailInfo(3, MailKind::Stamina);

    EXPECT_TRUE(player.GetMailReward(MailKind::Present));
    EXPECT_FALSE(player.GetMailReward(MailKind::Stamina));
}

TEST_F(Social, FriendsTheServerLacksAreDroppedOnlyAfterItRefusedThem) {
    for (const char* id : {"A", "D", "E"}) player.AddFBFriendInfo({.strSocialID = id});
    const std::vector<stFriendInfo> registered = {{.nUID = 8, .strSocialID = "B"},
                                                  {.nUID = 7, .nLevel = 12, .strSocialID = "A"}};

    // With false, a match by social ID fills in UID and level, while D and E stay with UID 0. B is
    // no friend of the player and is not added.
    player.CompareFBList(registered, false);
    EXPECT_THAT(Column(player.m_vecFBFriendInfo, &stFriendInfo::nUID), ElementsAre(7, 0, 0));
    EXPECT_EQ(player.GetFBFriendInfoUID(7)->nLevel, 12);

    // With true, the same list also removes the friends it does not contain, D and E.
    player.CompareFBList(registered, true);
    EXPECT_THAT(Column(player.m_vecFBFriendInfo, &stFriendInfo::strSocialID), ElementsAre("A"));
}

TEST_F(Social, OnlyTheGuildBattleRankingListsAGuildTwice) {
    for (const int rank : {1, 2}) {
        guild.AddGuildRankListInfo({.nGuildID = 5, .nRank = rank});
        guild.AddGuildBattleRankListInfo({.nGuildID = 5, .nRank = rank});
    }

    EXPECT_THAT(Column(guild.m_vecGuildRankListInfo, &stGuildListInfo::nRank), ElementsAre(1));
    EXPECT_THAT(Column(guild.m_vecGuildBattleRankListInfo, &stGuildListInfo::nRank), ElementsAre(1, 2));
}

TEST_F(Social, ThePlayerLendsOneMercenaryAtATime) {
    FillChart<TblHero>(g_pNTblHero, {{.heroId = 1, .heroClass = 0}, {.heroId = 2, .heroClass = 3}});
    player.m_nUID = 77;
    player.m_strNickName = "Ada";
    guild.AddMercenaryList({.nUID = 5, .CharInfo = {.nID = 99}});

    guild.SetMyMercenaryInfo({.nID = 1});
    // The second call replaces the first. Hero 1 is gone, so class 0 counts 0, and the total of 2
    // is player 5's mercenary plus hero 2.
    guild.SetMyMercenaryInfo({.nID = 2});

    EXPECT_EQ(guild.GetMercenaryListUID(77)->strNick, "Ada");
    EXPECT_EQ(guild.GetGuildMercenaryCountWithClass(kAnyHeroClass), 2);
    EXPECT_EQ(guild.GetGuildMercenaryCountWithClass(0), 0);
    EXPECT_EQ(guild.GetGuildMercenaryIdxWithClass(0, 3), guild.GetMyMercenaryInfo());

    guild.ClearMyMercenaryInfo();
    EXPECT_THAT(Column(guild.m_vecMercenaryList, &stGuildMercenaryList::nUID), ElementsAre(5));
}

TEST_F(Social, ANewRaidHostIsReadyButNotYetBattleReady) {
    player.m_nUID = 2;
    raid.AddRaidPartyInfo({.HeroInfo = {.nUID = 1}, .bHost = true, .bReady = true, .bBattleReady = true});
    raid.AddRaidPartyInfo({.HeroInfo = {.nUID = 2}});

    // The player is member 2, so the player's own host flag rises too. Becoming host makes the
    // member ready, but battle readiness stays as it was, false.
    raid.SetChangeHost(2);

    EXPECT_TRUE(raid.m_bHost);
    EXPECT_THAT(Column(raid.m_vecRaidPartyInfo, &stRaidPartyInfo::bHost), ElementsAre(false, true));
    EXPECT_THAT(Column(raid.m_vecRaidPartyInfo, &stRaidPartyInfo::bReady), ElementsAre(true, true));
    EXPECT_FALSE(raid.GetIsAllPartyBattleReady());
    // Member 1, who stays behind, was battle ready from the start.
    raid.DelRaidPartyInfo(2);
    EXPECT_TRUE(raid.GetIsAllPartyBattleReady());
}

TEST_F(Social, ARaidHasItsBossAndItsOwnRooms) {
    FillChart<TblBossRaid>(g_pNTblBossRaid, {{.raidId = 1, .bossHeroId = 900}});
    // Room 3 comes twice and the later raid ID wins: raid 1 has rooms 1 and 3, raid 2 only room 2.
    for (const auto& [room, raidId] : {std::pair{1, 1}, {2, 2}, {3, 2}, {3, 1}}) {
        raid.AddRoomInfo({.nRoomID = room, .nRaidID = raidId});
    }

    EXPECT_EQ(raid.GetRoomInfoCount(1), 2);
    EXPECT_EQ(raid.GetRoomInfoCount(2), 1);
    raid.SetSelectRaidID(1);
    EXPECT_EQ(raid.m_nRaidBossID, 900);
    raid.SetSelectRaidID(-1);
    EXPECT_EQ(raid.m_nRaidBossID, 0);
}

}  // namespace
