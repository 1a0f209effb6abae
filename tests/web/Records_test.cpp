// The records that many replies share, with their numbers at the limits that a server can send.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/ReplyRecords.h"

namespace {

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

struct CountField {
    const char* key;
    int (*read)(const JsonView& row);
    // What the lowest and the highest numbers read as.
    int lowest = 0;
    int highest = kHighest;
};

// Each is a count, level, grade or experience, which nothing shows or spends below 0. An enhancement is left as it
// comes: an item below +0 is the server's to send.
constexpr CountField kCountFields[] = {
    {"nLevel", [](const JsonView& row) { return ReadHero(row).nLevel; }},
    {"nGrade", [](const JsonView& row) { return ReadHero(row).nGrade; }, kPieceOnlyGrade, kMaxHeroGrade},
    {"nExp", [](const JsonView& row) { return ReadHero(row).nExp; }},
    {"nPiece", [](const JsonView& row) { return ReadHero(row).nPiece; }},
    {"IExp2", [](const JsonView& row) { return ReadWornItem(row, EquipSlot::Accessory).nExp; }},
    {"nExp", [](const JsonView& row) { return ReadItem(row).nExp; }},
    {"nCount", [](const JsonView& row) { return ReadItem(row).nCount; }},
    {"HLevel3", [](const JsonView& row) { return ReadTeamPortraits(row)[2].nLevel; }},
    {"HGrade1", [](const JsonView& row) { return ReadTeamPortraits(row)[0].nGrade; }, kPieceOnlyGrade, kMaxHeroGrade},
    {"nLevel", [](const JsonView& row) { return ReadCity(row).nLevel; }},
    {"BattleCount", [](const JsonView& row) { return ReadCity(row).nBattleCount; }},
    {"nTax", [](const JsonView& row) { return ReadCity(row).nTax; }},
    {"nCount", [](const JsonView& row) { return ReadCity(row).nCount; }},
    {"nLev", [](const JsonView& row) { return ReadGuild(row).nLevel; }},
    {"MaxUser", [](const JsonView& row) { return ReadGuild(row).nMaxUser; }},
    {"nCount", [](const JsonView& row) { return ReadGuild(row).nCount; }},
    {"nExp", [](const JsonView& row) { return ReadGuild(row).nExp; }},
    {"UserLev", [](const JsonView& row) { return ReadGuildMember(row).nUserLevel; }},
};

// A grade lies between a hero of pieces only and the highest grade.
TEST(Records, ACountBelowNoneReadsAsNoneAndTheHighestStays) {
    for (const CountField& field : kCountFields) {
        const std::pair<int, int> sentAndRead[] = {
            {kLowest, field.lowest}, {-1, std::max(-1, field.lowest)}, {0, 0}, {3, 3}, {kHighest, field.highest}};
        for (const auto& [sent, read] : sentAndRead) {
            const JsonBuilder row{{field.key, sent}};
            EXPECT_EQ(field.read(JsonView(row.Object())), read) << field.key << " sent as " << sent;
        }
    }
}

}  // namespace
