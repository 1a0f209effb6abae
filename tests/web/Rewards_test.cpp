/*
 * Checks how one reward entry of a server reply is applied to the player. A test builds the entry,
 * passes it with a reward type and a policy through Apply, and then looks at the player's fields,
 * the returned outcome and the popups. The type picks the members of the entry that are read. The
 * policy stands for the kind of reply and decides which types are known, what is revealed and how
 * soul stones are told.
 */
#include "net/web/Rewards.h"

#include "net/web/ReplyRecords.h"
#include "state/NGuildInfo.h"
#include "tests/support/WebTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = eREWARD_TYPE;

class Rewards : public test::WebTest {
protected:
    // The mission policy is the default because many of the tests are about the type of a reward
    // and not about the reply that brings it.
    static RewardOutcome Apply(Type type, const JsonBuilder& entry, const RewardPolicy& policy = kMissionRewards) {
        return ApplyReward(JsonView(entry.Object()), type, policy);
    }

    NMyInfo& me = *g_pNMyInfo;
};

// The entry carries all nine keys at once, each with 40, while the fields start at 7. The granted
// field has to read 40, which shows that the number is a new total: a sum would give 47. The other
// eight have to stay at 7.
TEST_F(Rewards, ACurrencyIsOverwrittenByItsOwnMemberOnly) {
    const std::tuple<Type, const char*, int*> cases[] = {
        {Type::Gold, "Gold", &me.m_nMoney},
        {Type::Cash, "Cash", &me.m_nCash},
        {Type::Stamina, "Stamina", &me.m_nStamina},
        {Type::PvPPoints, "Brave", &me.m_nPvPPoint},
        {Type::Honor, "Honor", &me.m_nHonor},
        {Type::Popularity, "Heart", &me.m_nPopular},
        {Type::GolemStones, "Stone", &me.m_nGolemStone},
        {Type::SoulStones, "SoulStone", &me.m_nSoulStoneCount},
        {Type::Cubes, "Cube", &me.m_nCube},
    };
    JsonBuilder entry;
    for (const auto& [type, key, field] : cases) entry.Set(key, 40);

    for (const auto& [granted, grantedKey, grantedField] : cases) {
        for (const auto& [type, key, field] : cases) *field = 7;
        Apply(granted, entry);
        for (const auto& [type, key, field] : cases) EXPECT_EQ(*field, type == granted ? 40 : 7) << grantedKey << key;
    }

    Apply(Type::CityShield, {{"DefenceSec", 90}});
    EXPECT_EQ(me.m_fCityShieldSec, 90);
}

// The numbers in the keys count from 1 and the arrays from 0: Skill3 lands in SkillInfo[2], IID5
// in the wing's slot, and op5_2 is the second option of that slot, the 7 in the middle of three.
TEST_F(Rewards, AHeroComesWithSkillsAndEquipment) {
    const JsonBuilder entry{{"nID", 3},    {"nGrade", 2},    {"Plus", 1},   {"nLevel", 9},
                            {"nPiece", 4}, {"Skill3", 8301}, {"Attr3", 12}, {"IID5", 6001},
                            {"IPlus5", 2}, {"IExp5", 30},    {"op5_2", 7},  {"val5_2", 55}};
    Apply(Type::Hero, entry);

    const stCharInfo* hero = me.GetCharInfoNID(3);
    ASSERT_TRUE(hero);
    EXPECT_THAT((std::array{hero->nGrade, hero->nPlus, hero->nLevel, hero->nPiece}), ElementsAre(2, 1, 9, 4));
    EXPECT_THAT(hero->SkillInfo[2], testing::FieldsAre(8301, 12));
    EXPECT_THAT(hero->EquipItem[EquipSlot::Wing],
                testing::FieldsAre(0, 6001, 2, 30, 0, ElementsAre(0, 7, 0), ElementsAre(0, 55, 0), false));
    // The same entry read as an enemy's hero keeps the item, its enhancement and its options, but
    // neither a serial nor experience.
    EXPECT_THAT(ReadEnemyHero(JsonView(entry.Object()), 77).EquipItem[EquipSlot::Wing],
                testing::FieldsAre(6001, 2, ElementsAre(0, 7, 0), ElementsAre(0, 55, 0)));
}

TEST_F(Rewards, ATicketTellsWhatItDrewAndRevealsItWhereThePolicySays) {
    const JsonBuilder item{{"SID", 50}, {"nID", 1015}, {"nCount", 1}, {"bNew", 1}};
    EXPECT_THAT(Apply(Type::ExtraItemTicket3, item), testing::FieldsAre(1015, 1, false));
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::ClassPieceOpen));
    // As a plain item the same entry is no draw, so the outcome names no item: -1 and a count of
    // 0.
    EXPECT_THAT(Apply(Type::Item, item), testing::FieldsAre(-1, 0, false));
    // Both entries carry serial 50, so the second one does not add another item.
    ASSERT_EQ(me.m_vecItemInfo.size(), 1u);
    EXPECT_TRUE(me.m_vecItemInfo[0].bNew);

    EXPECT_EQ(Apply(Type::AnyHeroTicket, {{"nID", 4}, {"nPiece", 10}}, kHellGateRewards).drawnCount, 10);
    // nPiece is the total after the draw. The hero held 10 from the line above, so 13 means that 3
    // were drawn.
    EXPECT_EQ(Apply(Type::ClassTicket1, {{"nID", 4}, {"nPiece", 13}}, kTreasureHuntRewards).drawnCount, 3);
    EXPECT_EQ(me.GetCharInfoNID(4)->nPiece, 13);
    EXPECT_THAT(TakePopUps(), IsEmpty());
}

// Each case starts with 10 soul stones. held is the count afterwards, announced tells whether a
// message opened, and reported is the outcome's paidSoulStones. A 0 shows the difference best:
// missions and mail store it, while the single mode and the treasure hunt keep the 10.
TEST_F(Rewards, EachReplyHasItsOwnWayWithSoulStones) {
    struct Case {
        const RewardPolicy& policy;
        Type type;
        int sent;
        int held;
        bool announced;
        bool reported;
    };
    const Case cases[] = {
        {kMissionRewards, Type::HeroPieces, 25, 25, true, false},
        {kMissionRewards, Type::Hero, 25, 25, false, false},
        {kMissionRewards, Type::ClassTicket2, 0, 0, false, false},
        {kMailRewards, Type::ClassTicket2, 25, 25, false, true},
        {kMailRewards, Type::HeroPieces, 0, 0, false, false},
        {kMailRewards, Type::SoulStones, 25, 25, false, false},
        {kMailRewards, Type::Hero, 25, 25, false, false},
        {kSingleModeRewards, Type::ClassTicket2, 0, 10, false, false},
        {kSingleModeRewards, Type::ClassTicket2, 25, 25, true, false},
        {kSingleModeRewards, Type::Hero, 25, 10, false, false},
        {kTreasureHuntRewards, Type::HeroPieces, 0, 10, false, false},
        {kTreasureHuntRewards, Type::AnyHeroTicket, 25, 25, false, false},
        {kTreasureHuntRewards, Type::SoulStones, 25, 25, true, false},
        {kHellGateRewards, Type::Hero, 25, 25, false, true},
        {kHellGateRewards, Type::SoulStones, 25, 25, false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases);
        me.m_nSoulStoneCount = 10;
        EXPECT_EQ(Apply(row.type, {{"nID", 2}, {"SoulStone", row.sent}}, row.policy).paidSoulStones, row.reported);
        EXPECT_EQ(me.m_nSoulStoneCount, row.held);
        EXPECT_EQ(Contains(TakePopUps(), ePOPUP_TYPE::Message), row.announced);
    }
    // One gain, 25 sent less 10 held. It is not a sum over the cases.
    EXPECT_EQ(me.m_nPieceSoulStoneGain, 15);
}

TEST_F(Rewards, ATypeThatTheReplyDoesNotKnowGrantsNothing) {
    // Holds the members that the refused types would read, so a type applied by mistake would show
    // in the checks below.
    const JsonBuilder entry{{"Gold", 5}, {"Cube", 5}, {"VIPLevel", 2}, {"SID", 1}, {"nID", 1015}};
    for (const Type type : {Type::Cubes, Type::VipLevelUp, Type::ExtraItemTicket1})
        Apply(type, entry, kSingleModeRewards);
    for (const Type type : {Type::None, static_cast<Type>(36)}) Apply(type, entry);
    // Gold is granted under the mission policy, so here it is the hell gate's policy that refuses
    // it.
    Apply(Type::Gold, entry, kHellGateRewards);

    EXPECT_THAT((std::array{me.m_nMoney, me.m_nCube, me.m_nVipLevel}), testing::Each(0));
    EXPECT_THAT(me.m_vecItemInfo, IsEmpty());
}

TEST_F(Rewards, AVipLevelRaisesEveryLimit) {
    const std::pair<const char*, const int*> limits[] = {
        {"Stamina", &me.m_nStamina},
        {"MaxStamina", &me.m_nMaxStamina},
        {"MaxItemSlot", &me.m_nItemMaxSlot},
        {"VipItemCount", &me.m_nVipItemSlot},
        {"PVPCount", &me.m_nPvPCount},
        {"MaxPVPCount", &me.m_nPvPMaxCount},
        {"ArenaCount", &g_pNGuildInfo->m_nArenaCount},
        {"MaxArenaCount", &g_pNGuildInfo->m_nArenaMaxCount},
        {"MaxStone", &me.m_nGolemMaxDayStone},
        {"RaidCount", &me.m_nRaidCount},
        {"MaxRaidCount", &me.m_nRaidMaxCount},
        {"WeekBattleCount", &me.m_nWeekBattleCount},
        {"MaxWeekBattleCount", &me.m_nWeekBattleMaxCount},
    };
    JsonBuilder entry{{"VIPLevel", 2}, {"VIPExp", 600}};
    // Every limit gets a number of its own, 11 to 23, so that two keys mixed up would be noticed.
    // The loop below counts through the same order again.
    for (int value = 10; const auto& [key, field] : limits) entry.Set(key, ++value);
    Apply(Type::VipLevelUp, entry);

    for (int value = 10; const auto& [key, field] : limits) EXPECT_EQ(*field, ++value) << key;
    EXPECT_EQ(me.m_nVipLevel, 2);
}

}  // namespace
