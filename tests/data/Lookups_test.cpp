/*
 * Fills the game's global tables with a few rows and checks the lookups built on them: texts and
 * names, counts and ranges of rows, and party buffs. SetRows replaces what a table held, so a test
 * states the data it needs and may refill or clear halfway. What a lookup gives for an absent key
 * differs from table to table, and the tests fix that too.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/MissionTables.h"
#include "data/ModeTables.h"
#include "data/NTblPartyBuff.h"
#include "data/TextTables.h"
#include "data/WorldTables.h"
#include "engine/io/Diagnostics.h"
#include "tests/support/SampleCharts.h"

namespace {
using test::SetRows;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Texts : public testing::Test {
protected:
    Texts() {
        // The listener holds this, so the destructor has to take it away before the fixture is
        // gone.
        engine::SetDiagnosticListener(
            [this](const engine::Diagnostic& report) { m_Reports.push_back(report.subject); });
    }
    ~Texts() override { engine::SetDiagnosticListener({}); }

    std::vector<std::string> m_Reports;
};

TEST_F(Texts, AreOnlyFormattedWhenGivenValues) {
    SetRows(g_pNTblString, {{1, "%s has %d%%"}, {2, ""}});

    EXPECT_EQ(GameText(1, "Lyra", 40), "Lyra has 40%");
    // Without values the text is not treated as a format, so %s and %% stay as they are.
    EXPECT_EQ(GameText(1), "%s has %d%%");
    EXPECT_EQ(GameText(2), "");
    EXPECT_THAT(m_Reports, IsEmpty());
}

TEST_F(Texts, AMissingIdShowsItselfAndIsReported) {
    SetRows(g_pNTblString, {{1, "one"}});
    g_pNTblTitleString->Clear();

    EXPECT_EQ(GameText(-1), "StringTable Invalid Index : -1");
    EXPECT_EQ(TitleText(70000, 5), "NTblTitleStringTable Invalid Index : 70000");
    EXPECT_THAT(m_Reports, testing::SizeIs(2));
}

TEST_F(Texts, ANameIsReportedOnlyWhenARowPointsAtNothing) {
    // A nameId of -1 means no name, and hero 4 has no row: both give an empty name without a
    // report. Row 1 of the names would catch a lookup by heroId.
    SetRows(g_pNTblHero, {{.heroId = 1, .nameId = 70}, {.heroId = 2, .nameId = -1}, {.heroId = 3, .nameId = 71}});
    SetRows(g_pNTblHeroName, {{1, "wrong"}, {70, "Aldric"}});

    EXPECT_EQ(HeroName(1), "Aldric");
    for (const int heroId : {2, 3, 4}) EXPECT_EQ(HeroName(heroId), "");
    EXPECT_THAT(m_Reports, ElementsAre("hero name 71"));
}

TEST(Lookups, CityCountsFollowARefill) {
    SetRows(g_pNTblMap, {{1}, {2}, {3, 0, CityKind::Special}, {4, 0, CityKind{2}}});
    EXPECT_EQ(g_pNTblMap->GetNormalCityCount(), 2);
    EXPECT_EQ(g_pNTblMap->GetSpecialCityCount(), 1);

    SetRows(g_pNTblMap, {{1}});
    EXPECT_EQ(g_pNTblMap->GetNormalCityCount(), 1);
    EXPECT_EQ(g_pNTblMap->GetSpecialCityCount(), 0);
}

TEST(Lookups, CavesAndFlagsByArea) {
    // The caves store the area plus one: area 6 finds the two rows with 7, from index 1. Area 0
    // has none and gives a start of -1, whereas 7 and -1 give 0.
    SetRows(g_pNTblCave, {{1, 0, 2}, {2, 0, 7}, {3, 0, 7}});
    const auto caves = [](int area) {
        return std::pair(g_pNTblCave->GetCaveStartIdx(area), g_pNTblCave->GetCaveCount(area));
    };
    EXPECT_THAT(caves(6), Pair(1, 2));
    EXPECT_THAT(caves(0), Pair(-1, 0));
    EXPECT_THAT(caves(7), Pair(0, 0));
    EXPECT_THAT(caves(-1), Pair(0, 0));
    g_pNTblCave->Clear();
    EXPECT_THAT(caves(6), Pair(-1, 0));

    SetRows(g_pNTblFlag, {{1, "", 0}, {2, "", 3}, {3, "", 3}});
    // Flags store the area itself, and an area without flags starts at 0 instead of -1.
    EXPECT_EQ(g_pNTblFlag->GetAreaStartIdx(3), 1);
    EXPECT_EQ(g_pNTblFlag->GetAreaCount(3), 2);
    EXPECT_EQ(g_pNTblFlag->GetAreaStartIdx(1), 0);
}

TEST(Lookups, AMissionIsSoughtInItsOwnBlockOnly) {
    using enum MissionList;
    using enum MissionSubType;
    // Missions of one list have to stand together: row 4 is counted as a daily one but not found,
    // as other rows lie between.
    SetRows(g_pNTblMission, {{1, 0, 0, Daily, Gacha},
                             {2, 0, 0, Achievement, Gacha},
                             {3, 0, 0, Achievement, Gacha},
                             {4, 0, 0, Daily, SkillUp}});

    EXPECT_EQ(g_pNTblMission->GetDayCount(), 2);
    EXPECT_EQ(g_pNTblMission->GetRecordAccrue(Gacha)->missionId, 2);
    EXPECT_EQ(g_pNTblMission->GetRecordDay(SkillUp), nullptr) << "it stands apart from its block";
    EXPECT_EQ(g_pNTblMission->GetRecordWeek(Gacha), nullptr);

    g_pNTblMission->Clear();
    EXPECT_EQ(g_pNTblMission->GetRecordAccrue(Gacha), nullptr);
}

TEST(Lookups, WeekBattlesByDayAndTipsByKind) {
    SetRows(g_pNTblWeekBattle, {{10, 2}, {11, 3}, {12, 2}});
    // The second argument counts from 0 within the day: rows 10 and 12 belong to day 2, so 1 gives
    // 12.
    EXPECT_EQ(g_pNTblWeekBattle->GetRecordTypeIdx(2, 1)->weekBattleId, 12);
    EXPECT_EQ(g_pNTblWeekBattle->GetRecordTypeIdx(2, 2), nullptr);

    SetRows(g_pNTblLoadTip, {{1, TipKind::Other}, {2, TipKind::Arena}, {3, TipKind::Other}, {4, TipKind::Arena}});
    // First and last index, both included. The Other tip at index 2 lies inside, so a caller still
    // has to check the kind. For a kind without tips the first exceeds the last, and a loop from
    // one to the other does nothing.
    EXPECT_THAT(g_pNTblLoadTip->GetRange(TipKind::Arena), testing::FieldsAre(1, 3));
    EXPECT_THAT(g_pNTblLoadTip->GetRange(TipKind::HellGate), testing::FieldsAre(INT_MAX, -1));
}

TblPartyBuff Set(int id, int group, int grade, std::array<int, 4> members, PartyBuffMatch by = PartyBuffMatch::HeroId) {
    return {.partyBuffId = id, .needGrade = grade, .setGroup = group, .matchBy = by, .member = members};
}

// For heroes 11 (class 0, grade 3), 12 (class 1, grade 3) and 13 (class 1, grade 0): "hero:set", with "?" when the set
// is not complete.
std::vector<std::string> PartyBuffs(bool all) {
    NTblPartyBuff::BuffsByHero buffs;
    g_pNTblPartyBuff->GetApplyPartyBuff({11, 12, 13, -1, -1}, {0, 1, 1, -1, -1}, {3, 3, 0, 0, 0}, buffs, all);
    std::vector<std::string> found;
    for (const auto& [heroId, sets] : buffs) {
        for (const auto& set : sets) {
            found.push_back(FormatText("%d:%d%s", heroId, set.row->partyBuffId, set.complete ? "" : "?"));
        }
    }
    return found;
}

TEST(PartyBuff, NeedsEveryMemberAtTheGradeUnlessAllAreAskedFor) {
    // Set 1 lacks hero 14. Set 2 has its heroes, but 13 is at grade 0 and 2 is needed, so it shows
    // up only when all are asked for. Set 3 names class 1 twice, yet of heroes 12 and 13 it is
    // listed for 12 alone. Set 4 has no members and set 5 another way to match, and neither
    // appears.
    SetRows(g_pNTblPartyBuff, {Set(1, 1, 2, {11, 14, -1, -1}), Set(2, 2, 2, {11, 13, -1, -1}),
                               Set(3, 3, 0, {-1, 1, 1, 0}, PartyBuffMatch::HeroClass), Set(4, 4, 0, {-1, -1, -1, -1}),
                               Set(5, 5, 0, {11, -1, -1, -1}, PartyBuffMatch{2})});

    EXPECT_THAT(PartyBuffs(false), ElementsAre("11:3", "12:3"));
    EXPECT_THAT(PartyBuffs(true), ElementsAre("11:1?", "11:2", "11:3", "12:3", "13:2"));
}

TEST(PartyBuff, OnlyTheHighestGradeOfAGroupStays) {
    constexpr std::array kPair = {11, 12, -1, -1};
    // Sets 2 and 3 tie at grade 3, and the earlier one stays. Asked for all, four sets times two
    // heroes give 8.
    SetRows(g_pNTblPartyBuff, {Set(1, 7, 1, kPair), Set(2, 7, 3, kPair), Set(3, 7, 3, kPair), Set(4, 7, 2, kPair)});

    EXPECT_THAT(PartyBuffs(false), ElementsAre("11:2", "12:2"));
    EXPECT_THAT(PartyBuffs(true), testing::SizeIs(8));
}

}  // namespace
