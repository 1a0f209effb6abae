// Friends, guilds and the guild battle.
#include "data/RewardTables.h"
#include "sandbox/server/model/Guilds.h"
#include "state/NGuildInfo.h"
#include "tests/support/WebTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Keeps the list's order, so callers choose whether order counts: ElementsAre checks it,
// UnorderedElementsAre does not.
template <class Record>
std::vector<int> UidsOf(const std::vector<Record>& records) {
    std::vector<int> uids;
    for (const Record& record : records) uids.push_back(record.nUID);
    return uids;
}

class Social : public test::WebTest {
protected:
    // GoogleTest builds a new fixture for each test, so each starts from its own log-in. The
    // references below are bound before this body runs, so the log-in must fill the existing
    // objects and not replace them.
    Social() { LogIn(); }

    NMyInfo& me = *g_pNMyInfo;
    NGuildInfo& guild = *g_pNGuildInfo;
};

// The expectations run twice: first on the lists as the client changed them itself, then after
// SendFriendList has fetched the server's. A client update that differs from the server's outcome
// fails in one of the passes.
TEST_F(Social, TheFriendListsChangeAsTheServersNextOnesHaveThem) {
    Ask(&Http::SendAgreeFriendOrderReq, 5, true);
    Ask(&Http::SendAgreeFriendOrderReq, 12, false);
    Ask(&Http::SendDeleteFriendReq, 2);
    Ask(&Http::SendRequestAddFriendReq, 3);
    Ask(&Http::SendSendStaminaReq, 1);

    for (const bool reloaded : {false, true}) {
        if (reloaded) Ask(&Http::SendFriendList);
        EXPECT_THAT(UidsOf(me.m_vecGameFriendInfo), UnorderedElementsAre(1, 4, 5, 7, 9));
        EXPECT_THAT(me.m_vecAgreeFriendInfo, IsEmpty());
        EXPECT_EQ(me.GetRecommendFriendInfoUID(3), nullptr);
        // Here nSend is -1 once stamina has been sent and 1 while it can still be sent. Friend 5,
        // accepted above, stays at 1 until SendSendAllStaminaReq.
        EXPECT_EQ(me.GetGameFriendInfoUID(1)->nSend, -1);
        EXPECT_EQ(me.GetGameFriendInfoUID(5)->nSend, 1);
    }
    Ask(&Http::SendSendAllStaminaReq);
    EXPECT_EQ(me.GetGameFriendInfoUID(5)->nSend, -1);
    EXPECT_THAT(TakePopUps(), IsEmpty());
}

TEST_F(Social, SocialFriendsAreRegisteredAndTheHighestRewardStepCounts) {
    me.AddFBFriendInfo({.strSocialID = "abc"});
    Ask(&Http::SendGetFBFriendReq, false);
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::GetFBFriend, Id::AddFBFriend, Id::GetFBFriend));
    EXPECT_GT(me.m_vecFBFriendInfo.at(0).nUID, 0);
    EXPECT_NE(g_pNTblFBReward->GetRecordOrder(6), nullptr);

    // Two flags are set and the count is 3, so it follows the highest step reached and not the
    // number of flags.
    Receive(Id::GetFBFriend, {{"bAfterAdd", true}, {"b1", true}, {"b20", true}});
    EXPECT_EQ(me.m_nFBRewardCount, 3);
}

TEST_F(Social, AGuildIsFoundedRunHandedOverAndLeft) {
    Ask(&Http::SendSecedeGuildReq);
    const int gold = me.m_nMoney;
    // The name holds a %d, which would be mangled if the text were used as a printf format. It
    // must come back unchanged.
    Ask(&Http::SendCreateGuildReq, 3, false, "50%d off");
    EXPECT_EQ(me.m_nMoney, gold - 50'000);
    EXPECT_TRUE(guild.m_bGuild && guild.m_bGuildMaster);
    ASSERT_THAT(UidsOf(guild.m_vecReceiveRequestInfo), ElementsAre(14, 15, 16));

    // The edit moves the mark from 3 to 4 and leaves the name alone. Applicants 14 and 15 are
    // accepted, 16 is refused and 15 is expelled, so the founder and 14 remain: 1 + 2 - 1 = 2
    // members. The hand-over comes last because it ends the player's time as master.
    Ask(&Http::SendEditGuildReq, 4, true, "Hello");
    Ask(&Http::SendGuildMgrRequestOrderReq, 14, true);
    Ask(&Http::SendGuildMgrRequestOrderReq, 15, true);
    Ask(&Http::SendGuildMgrRequestOrderReq, 16, false);
    Ask(&Http::SendKickGuildMemberReq, 15);
    Ask(&Http::SendChangeGuildMasterReq, 14);
    for (const bool reloaded : {false, true}) {
        if (reloaded) Ask(&Http::SendGetMyGuildInfoReq);
        EXPECT_EQ(std::tuple(guild.m_strName, guild.m_strNotice, guild.m_nMark), std::tuple("50%d off", "Hello", 4));
        // Without the guild screen only the server's word on the guild sets its count.
        if (reloaded) {
            EXPECT_EQ(guild.m_nMemberCount, 2);
        }
        ASSERT_THAT(UidsOf(guild.m_vecMyGuildMemberInfo), UnorderedElementsAre(me.m_nUID, 14));
        EXPECT_TRUE(guild.GetMyGuildMemberInfoID(14)->bMaster);
        EXPECT_FALSE(guild.m_bGuildMaster);
        EXPECT_THAT(guild.m_vecReceiveRequestInfo, IsEmpty());
    }

    Ask(&Http::SendSecedeGuildReq);
    EXPECT_FALSE(guild.m_bGuild);
    EXPECT_THAT(guild.m_vecMercenaryList, IsEmpty());
    EXPECT_EQ(guild.m_vecRecommendGuildListInfo.size(), 4u);
}

TEST_F(Social, AnAcceptedOrExpelledMemberLeavesTheCountAloneWithoutTheGuildScreen) {
    constexpr int kApplicant = 14;
    constexpr int kMember = 57;
    guild.m_nMemberCount = 9;
    guild.AddMyGuildMembetInfo({.nUID = kMember});
    Receive(Id::GuildMgrRequestOrder, {{"Result", 1}, {"DestUID", kApplicant}, {"UID", kApplicant}});
    ASSERT_NE(guild.GetMyGuildMemberInfoID(kApplicant), nullptr);
    // Checked after each reply: if one added 1 and the other took 1 away, the count would go 9,
    // 10, 9, and a check at the end alone would miss it.
    EXPECT_EQ(guild.m_nMemberCount, 9);
    Receive(Id::KickGuildMember, {{"Result", 1}, {"DestUID", kMember}});
    ASSERT_EQ(guild.GetMyGuildMemberInfoID(kMember), nullptr);
    EXPECT_EQ(guild.m_nMemberCount, 9);
}

// Guild 2 keeps the application waiting, while guild 3 takes the player at once. The client then
// sends CancelRequest for guild 2 without being asked.
TEST_F(Social, JoiningAnOpenGuildWithdrawsTheOtherApplications) {
    constexpr int kClosedGuild = 2;
    constexpr int kOpenGuild = 3;
    Ask(&Http::SendSecedeGuildReq);
    Ask(&Http::SendJoinGuildReq, kClosedGuild);
    EXPECT_NE(guild.GetGuildRequestStateInfoID(kClosedGuild), nullptr);
    EXPECT_EQ(guild.GetRecommendGuildListInfoID(kClosedGuild), nullptr);

    Ask(&Http::SendJoinGuildReq, kOpenGuild);
    EXPECT_EQ(LastRequest(Id::CancelRequest).Int("GuildID"), kClosedGuild);
    EXPECT_THAT(guild.m_vecGuildRequestStateInfo, IsEmpty());
    EXPECT_EQ(guild.m_nGuildID, kOpenGuild);
}

TEST_F(Social, TheOwnGuildsListsAreReadAsFarAsTheyGo) {
    // Set by hand so that the false below must come from the reply, where nPos 1 belongs to member
    // 57 and not to the player's entry.
    guild.m_bGuildMaster = true;
    JsonBuilder reply{{"GuildID", 8}};
    reply.Append("LIST", {{"UID", me.m_nUID}}).Append("LIST", {{"UID", 57}, {"nPos", 1}});
    reply.Append("HEROLIST", {{"UID", -57}, {"nID", 3}}).Append("USEHEROLIST", {{"FID", 57}, {"nCount", 1}});
    Receive(Id::GetMyGuildInfo, reply);
    EXPECT_FALSE(guild.m_bGuildMaster) << "another member is the master now";
    EXPECT_EQ(guild.GetMercenaryListUID(57), nullptr) << "the list before it is missing";

    // Append changes the builder in place, so the earlier lists are sent again along with
    // SENDLIST. HEROLIST names its lender as -57, and the record must end up under 57.
    Receive(Id::GetMyGuildInfo, reply.Append("SENDLIST", {{"GID", 57}}));
    ASSERT_THAT(UidsOf(guild.m_vecMercenaryList), ElementsAre(57));
    EXPECT_EQ(guild.m_vecMercenaryList[0].nUseCount, 1);
    EXPECT_TRUE(guild.GetIsSendStaminaGuild(57));

    // GuildID 0 means no guild, and it outweighs the member entries that the reply still carries.
    Receive(Id::GetMyGuildInfo, reply.Set("GuildID", 0));
    EXPECT_FALSE(guild.m_bGuild);
    EXPECT_THAT(guild.m_vecMyGuildMemberInfo, IsEmpty());
}

TEST_F(Social, AGuildBattleNamesOnlyTheLendersAndPaysHonor) {
    Ask(&Http::SendRegisterMercenaryReq, 2);
    for (const int uid : {4, me.m_nUID, 7}) guild.AddPartyUID(uid);
    Ask(&Http::SendGuildBattleStartReq);
    const JsonView request = LastRequest(Id::GuildBattleStart);
    // The player's own uid is left out and the lenders close up, so 4, own, 7 becomes FID1 = 4 and
    // FID2 = 7. FID3 is sent as 0; if it were absent, the default -1 would show.
    EXPECT_THAT((std::array{request.Int("FID1"), request.Int("FID2"), request.Int("FID3", -1)}), ElementsAre(4, 7, 0));
    EXPECT_EQ(guild.m_strEnemyName, "Ironpact");
    EXPECT_EQ(me.GetEnemyHeroInfoCount(), 5);

    // The result shows the honour gained as points, and the guild's score grows by as many.
    const auto score = [this] { return WithAccount([](server::Account& account) { return GuildOf(account)->score; }); };
    const auto finish = [&](bool won, int honorGained) {
        SCOPED_TRACE(won);
        const int honor = me.m_nHonor;
        const int before = score();
        Ask(&Http::SendGuildBattleResultReq, won);
        EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::Damage));
        EXPECT_EQ(me.m_nHonor, honor + honorGained);
        EXPECT_EQ(score() - before, honorGained);
    };
    finish(true, 100);
    EXPECT_EQ(guild.m_nWin, 1);

    Ask(&Http::SendGetMyGuildInfoReq);
    EXPECT_EQ(guild.GetMercenaryListUID(4)->nUseCount, 1);
    EXPECT_EQ(guild.GetMyMercenaryInfo()->nID, 2);

    Ask(&Http::SendGuildBattleStartReq);
    finish(false, 20);
    EXPECT_EQ(guild.m_nLose, 1);
}

}  // namespace
